# A Windows program carries its icon and its version as resources, so that
# Explorer shows them, and the file's Properties name the product, its
# version, its copyright and licence, without running it. Nothing elsewhere.
function(ferrovane_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(FERROVANE_RC_DESCRIPTION "${description}")
  set(FERROVANE_RC_FILE_NAME "${target}.exe")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows_resources.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${FERROVANE_ICON_ICO})
  add_dependencies(${target} ferrovane_icons)
endfunction()
