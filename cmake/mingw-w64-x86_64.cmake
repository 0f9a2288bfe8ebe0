# Cross-compiles zhjegy for 64-bit Windows with Debian's MinGW-w64 (the
# posix threads variant, which GoogleTest needs) and runs the results under
# Wine.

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

# Static linking: the programs need no DLL beyond those Windows has. No
# link time in the PE header, so that the same sources always give the
# same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# Wine runs the programs headless and quiet, in a prefix of the build's own;
# a missing DLL still shows (err+module).
find_program(ZHJEGY_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CACHE)
if(ZHJEGY_WINE64)
  set(ZHJEGY_WINE_ENV
    WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix
    WINEDEBUG=-all,err+module
    WINEDLLOVERRIDES=mscoree,mshtml=
  )
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env --unset=DISPLAY ${ZHJEGY_WINE_ENV} ${ZHJEGY_WINE64})
endif()
