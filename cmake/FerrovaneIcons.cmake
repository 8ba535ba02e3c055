# The program's icon is drawn once, as ui/resources/ferrovane.svg. The sizes
# window systems ask for are rendered from it at build time, so that showing
# it needs no SVG reader in Qt; on Windows they are also packed into the .ico
# that the programs carry as a resource, for Explorer and the taskbar.
#   FERROVANE_ICON_PNGS  the renders, ferrovane-SIZE.png
#   FERROVANE_ICON_ICO   the .ico (Windows builds only)
#   ferrovane_icons      the target that makes them
find_program(FERROVANE_RSVG_CONVERT rsvg-convert REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(icon_svg ${PROJECT_SOURCE_DIR}/ui/resources/ferrovane.svg)
set(icon_dir ${PROJECT_BINARY_DIR}/icons)
set(FERROVANE_ICON_PNGS "")
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  set(png ${icon_dir}/ferrovane-${size}.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
                     COMMAND ${FERROVANE_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
                     DEPENDS ${icon_svg}
                     COMMENT "Rendering the icon at ${size} pixels")
  list(APPEND FERROVANE_ICON_PNGS ${png})
endforeach()
set(icon_files ${FERROVANE_ICON_PNGS})

if(WIN32)
  find_program(FERROVANE_ICOTOOL icotool REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(FERROVANE_ICON_ICO ${icon_dir}/ferrovane.ico)
  # The largest size is stored as PNG, as Windows Vista and later read it;
  # up to 64 pixels as bitmaps, which every reader of .ico files knows.
  # Windows scales the 256 down for the sizes between, so 128 is left out.
  list(FILTER icon_files EXCLUDE REGEX "-(128|256)\\.png$")
  add_custom_command(OUTPUT ${FERROVANE_ICON_ICO}
                     COMMAND ${FERROVANE_ICOTOOL} -c -o ${FERROVANE_ICON_ICO} ${icon_files}
                             -r ${icon_dir}/ferrovane-256.png
                     DEPENDS ${FERROVANE_ICON_PNGS}
                     COMMENT "Packing the icon into ferrovane.ico")
endif()
add_custom_target(ferrovane_icons DEPENDS ${FERROVANE_ICON_PNGS} ${FERROVANE_ICON_ICO})
