# Manual pages carry the project's version, so they are configured from
# NAME.SECTION.in beside the program. On Debian and its kind they are
# installed compressed, as its policy asks (gzip -n: no name or time stamp,
# so the same sources give the same package). Windows has no manual pages:
# its packages carry the manual as an HTML page instead (docs/).
function(ferrovane_install_manual_page name section)
  if(WIN32)
    return()
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${name}.${section})
  configure_file(${name}.${section}.in ${page} @ONLY)
  ferrovane_gzip(${page} ${name}_manual_page)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# Compresses `file` into file.gz as part of every build, under the target
# name `target`.
function(ferrovane_gzip file target)
  add_custom_command(OUTPUT ${file}.gz
                     COMMAND gzip -9nkf ${file}
                     DEPENDS ${file}
                     COMMENT "Compressing ${file}")
  add_custom_target(${target} ALL DEPENDS ${file}.gz)
endfunction()
