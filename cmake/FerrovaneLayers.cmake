# Every folder of the tree is a layer, included as "layer/header.h". A target
# sees a layer's headers only through the layer's own include folder, which
# holds nothing but that layer, so code that includes a layer it does not link
# fails to compile instead of quietly reaching across.
# `folder` is the layer's folder in the tree; it is included by its last
# name (tests/reference as "reference/...").
function(ferrovane_layer_includes target folder)
  get_filename_component(layer ${folder} NAME)
  set(root ${PROJECT_BINARY_DIR}/layers/${layer})
  set(link ${root}/${layer})
  if(NOT IS_SYMLINK ${link})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} RESULT failed SYMBOLIC)
    if(failed)
      # Where symbolic links cannot be made, a copy of the headers does, kept
      # up to date by configure_file at every configure.
      file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
      foreach(header IN LISTS headers)
        get_filename_component(name ${header} NAME)
        configure_file(${header} ${link}/${name} COPYONLY)
      endforeach()
    endif()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
