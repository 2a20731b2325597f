#!/usr/bin/env bash
# Cross-builds the core (no Qt) for 64-bit Windows with MinGW-w64 and runs its tests under wine64,
# so that the Win32 file layer and the two-word 128-bit integer that an MSVC build takes are
# checked on every test run. Usage: scripts/windows-test.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/windows}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTDROP_WERROR=ON \
  -DVOLTDROP_BUILD_UI=OFF -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake
cmake --build "$build" -j "$jobs"

# The toolchain file gives wine this prefix. Creating it takes longer than ctest waits for a test
# program to list its tests, so it is made first; wine's server is waited for at the end, so
# that no process outlives the run.
WINEPREFIX="$(cd "$build" && pwd)/wine"
export WINEPREFIX WINEDEBUG=-all
trap '/usr/lib/wine/wineserver64 -w' EXIT
/usr/lib/wine/wine64 wineboot --init
ctest --test-dir "$build" --output-on-failure -j "$jobs" | tee "$build/ctest.log"
