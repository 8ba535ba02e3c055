# Manual pages carry the project's version, so they are configured from
# NAME.SECTION.in beside the program. On Debian and its kind they are
# installed compressed, as its policy asks (gzip -n: no name or time stamp,
# so the same sources give the same package); the Windows zip holds them as
# plain text.
function(ferrovane_install_manual_page name section)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${name}.${section})
  configure_file(${name}.${section}.in ${page} @ONLY)
  if(WIN32)
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  else()
    ferrovane_gzip(${page} ${name}_manual_page)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endif()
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
