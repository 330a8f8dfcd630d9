# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model) and runs what it builds under Wine:
#   cmake -S . -B build-test-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DQUORVEL_GUI=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime and the thread library are linked in, so a program runs
# without any DLL of the compiler beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian keeps wine64 outside the PATH. Every program runs in a Wine prefix of
# its own build tree, made at its first start; Wine's own diagnostics and the
# installers of its .NET and HTML engines stay quiet.
find_program(QUORVEL_WINE NAMES wine64 wine PATHS /usr/lib/wine)
find_program(QUORVEL_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine)
set(QUORVEL_WINE_UMGEBUNG
  WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${QUORVEL_WINE_UMGEBUNG} ${QUORVEL_WINE})
