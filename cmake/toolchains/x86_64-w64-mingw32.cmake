# Cross-builds the core (configure with -DVOLTDROP_BUILD_UI=OFF) for 64-bit Windows with Debian's
# g++-mingw-w64-x86-64-posix; ctest runs the tests through wine64. The programs link the C++
# runtime and winpthread statically, so that they run without any DLL beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Wine keeps its prefix in the build tree, not in the user's home; its own chatter is silenced.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env WINEDEBUG=-all WINEPREFIX=${CMAKE_BINARY_DIR}/wine
    /usr/lib/wine/wine64)

# MSVC has no unsigned __int128: the core takes the two-word class here, as an MSVC build does.
set(VOLTDROP_PORTABLE_UINT128 ON CACHE BOOL "Forced by the Windows toolchain file" FORCE)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
