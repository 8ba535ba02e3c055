# cpack makes the Debian package of both programs on Linux, and from the
# Windows build a zip of the programs, the manual and the licence
# (scripts/build-windows makes the installer of the same files with NSIS).
set(FERROVANE_PACKAGE_MAINTAINER "Ferrovane developers <maintainers@ferrovane.org>" CACHE STRING
    "Name and address in the Debian package's Maintainer field and changelog")
set(CPACK_PACKAGE_NAME ferrovane)
set(CPACK_PACKAGE_VENDOR "Ferrovane")
set(CPACK_PACKAGE_CONTACT "${FERROVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian shows the description as it stands: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Ferrovane converts a netlist in the PADS PCB text format into a netlist in
the Protel Autotrax text format, asking component by component for the
footprint, picked from the names of an Autotrax component library or typed
in. It comes as a desktop program and a command-line companion,
ferrovane-cli.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ferrovane-${PROJECT_VERSION}-windows-x86_64)
  # Named so that Windows opens it: a file without an extension it would not.
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/ferrovane.nsi.in
                 ${PROJECT_BINARY_DIR}/packaging/ferrovane.nsi @ONLY)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FERROVANE_PACKAGE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
  # The run-time dependencies are read off the programs themselves; Qt's
  # platform plugins are loaded at run time, so no library names them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  # Qt's own dialogs and buttons in the user's language; the program's own
  # texts are built into it.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
  add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${PROJECT_BINARY_DIR}/packaging)
endif()

include(CPack)
