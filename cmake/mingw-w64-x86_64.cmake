# Cross-builds the core, ferrovane-cli.exe and their tests for 64-bit Windows
# with Debian's mingw-w64 (packages g++-mingw-w64-x86-64-posix and
# gcc-mingw-w64-x86-64-posix), in its POSIX-threads flavour, whose C++
# library has std::thread and std::mutex. scripts/test-windows uses it:
#   cmake -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake \
#         -DFERROVANE_WINDOWS_QT=$(scripts/build-qt-windows | tail -n 1)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(FERROVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${FERROVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FERROVANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${FERROVANE_MINGW_TRIPLE}-windres)

# Libraries and headers come from the mingw-w64 tree only, never from the
# build machine; programs (the code generators of the build) from the build
# machine.
set(CMAKE_FIND_ROOT_PATH /usr/${FERROVANE_MINGW_TRIPLE})
# The Qt for Windows that scripts/build-qt-windows makes, when given
# (-DFERROVANE_WINDOWS_QT=FOLDER): its packages are found there, and its
# code generators (moc, rcc, uic) are the build machine's of the same version.
if(FERROVANE_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${FERROVANE_WINDOWS_QT})
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ run time, libgcc and winpthread are linked in, so that the programs
# need no DLL beside them: the zip holds ferrovane-cli.exe alone, and Wine
# runs the tests from the build folder as they are.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests, and the discovery of the test cases, run under Wine on the build
# machine. Debian's wine64 package puts its loader outside the PATH.
find_program(FERROVANE_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(FERROVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${FERROVANE_WINE})
endif()
