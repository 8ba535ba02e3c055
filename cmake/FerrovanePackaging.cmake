# cpack makes the Debian package of both programs on Linux, and from the
# Windows build a zip of the programs, the manual and the licence
# (scripts/build-windows makes the installer of the same files with NSIS).
set(FERROVANE_PACKAGE_MAINTAINER "Ferrovane developers <maintainers@ferrovane.org>" CACHE STRING
    "Name and address in the Debian package's Maintainer field and changelog")
# A package names the libraries of the release it was made on (libicu72 on
# Debian 12, libicu76 on 13) and installs there alone, so its version names
# the release as Debian's backports do: 1.2+deb12, 1.2+deb13, 1.2+ubuntu24.04;
# nothing on a release without a number (testing, unstable).
function(ferrovane_release_of_system out)
  set(id "")
  set(number "")
  if(EXISTS /etc/os-release)
    file(STRINGS /etc/os-release lines REGEX "^(ID|VERSION_ID)=")
    foreach(line IN LISTS lines)
      if(line MATCHES "^ID=\"?([^\"]*)\"?$")
        set(id ${CMAKE_MATCH_1})
      elseif(line MATCHES "^VERSION_ID=\"?([^\"]*)\"?$")
        set(number ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endif()
  if(id STREQUAL "debian" AND number)
    set(${out} +deb${number} PARENT_SCOPE)
  elseif(id STREQUAL "ubuntu" AND number)
    set(${out} +ubuntu${number} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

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
  ferrovane_release_of_system(release)
  set(FERROVANE_PACKAGE_RELEASE "${release}" CACHE STRING
      "What the Debian package's version adds to the program's, to name the release it is for")
  set(FERROVANE_PACKAGE_VERSION ${PROJECT_VERSION}${FERROVANE_PACKAGE_RELEASE})
  set(CPACK_DEBIAN_PACKAGE_VERSION ${FERROVANE_PACKAGE_VERSION})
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
