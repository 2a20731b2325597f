#!/usr/bin/env bash
# Builds the core (no Qt) for a target that the native build does not show and runs its tests:
#   aarch64   cross-built, tests under qemu-user: the extended arithmetic without an x87 unit;
#   windows   cross-built with MinGW-w64, tests under wine64: the Win32 settings file layer, with
#             the two-word 128-bit integer that an MSVC build takes;
#   wasm      built with Emscripten, tests under node: the core as the web page runs it, with
#             LLVM's libc++ and 32-bit pointers;
#   portable  x86-64 with the two-word 128-bit integer in place of the compiler's
#             unsigned __int128, as MSVC builds it: every bit-exact table goes through the class.
# Usage: scripts/core-test.sh aarch64|windows|wasm|portable [build-dir]   (default build/<target>)
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-}
build=${2:-build/$target}
jobs=$(nproc 2>/dev/null || echo 2)

options=(-DVOLTDROP_BUILD_UI=OFF)
case $target in
  aarch64) options+=(-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake) ;;
  windows) options+=(-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake) ;;
  portable) options+=(-DVOLTDROP_BUILD_BENCH=OFF -DVOLTDROP_PORTABLE_UINT128=ON) ;;
  wasm)
    options+=(-DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake -DVOLTDROP_BUILD_BENCH=OFF
      -DVOLTDROP_BUILD_WEB=OFF)
    # Emscripten's tools load Debian's acorn from there. ccache keeps its results apart per build
    # folder when debug information is on: without that, the web page's build (build/web-tree)
    # takes the same objects from here.
    export NODE_PATH=/usr/share/nodejs CCACHE_NOHASHDIR=1
    ;;
  *)
    echo "usage: scripts/core-test.sh aarch64|windows|wasm|portable [build-dir]" >&2
    exit 2
    ;;
esac

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTDROP_WERROR=ON \
  "${options[@]}"
cmake --build "$build" -j "$jobs"

if [ "$target" = windows ]; then
  # The toolchain file gives wine this prefix. Creating it takes longer than ctest waits for a
  # test program to list its tests, so it is made first. Wine's server runs for the whole run:
  # one that quits between two test programs resets the connection of a third that was just
  # starting. It is stopped and waited for at the end, so that no process outlives the run.
  WINEPREFIX="$(cd "$build" && pwd)/wine"
  export WINEPREFIX WINEDEBUG=-all
  trap '/usr/lib/wine/wineserver64 -k; /usr/lib/wine/wineserver64 -w' EXIT
  mkdir -p "$WINEPREFIX"
  /usr/lib/wine/wineserver64 -p
  /usr/lib/wine/wine64 wineboot --init
fi
ctest --test-dir "$build" --output-on-failure -j "$jobs" | tee "$build/ctest.log"
