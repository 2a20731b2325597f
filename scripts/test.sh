#!/usr/bin/env bash
# Builds voltdrop and runs every test. Installs what is missing first (Debian 12, as root or
# with sudo).
# Usage: scripts/test.sh [--quick] [build-dir]
#   --quick  the native tree and its ctest suite only: the loop for changing a file. Without it,
#            the full run that CI calls: the same, then the core for the other targets, the
#            sanitizers and the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
if [ "${1:-}" = --quick ]; then
  quick=true
  shift
fi

scripts/install-deps.sh

build=${1:-build/test}
jobs=$(nproc 2>/dev/null || echo 2)
# Where ccache is in use (CMakeLists.txt), a fresh clone or a second build tree finds the objects
# of an earlier one: paths below the checkout are hashed as relative ones, and the build folder
# is left out of the hash (the debug information of a hit names the folder of its first build).
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(pwd)} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTDROP_WERROR=ON
cmake --build "$build" -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs" |
  tee "$build/ctest.log"
if $quick; then
  exit 0
fi

scripts/core-test.sh aarch64 "${build%/}-aarch64"
scripts/core-test.sh windows "${build%/}-windows"
scripts/core-test.sh portable "${build%/}-portable"
scripts/core-test.sh wasm "${build%/}-wasm"
scripts/web-test.sh
scripts/sanitize.sh
scripts/fuzz.sh "${build%/}-fuzz"

# The fuzzers' statistics bury the test summary: repeat it as the last word.
echo "== Test summary ($build; the aarch64, Windows and WebAssembly core tests, the web page's tests, the sanitizer run and the fuzzing passed too)"
grep -E '^[0-9]+% tests passed' "$build/ctest.log"
echo "== aarch64 core under qemu (${build%/}-aarch64)"
grep -E '^[0-9]+% tests passed' "${build%/}-aarch64/ctest.log"
echo "== Windows core under wine64 (${build%/}-windows)"
grep -E '^[0-9]+% tests passed' "${build%/}-windows/ctest.log"
echo "== x86-64 core with the two-word 128-bit integer (${build%/}-portable)"
grep -E '^[0-9]+% tests passed' "${build%/}-portable/ctest.log"
echo "== WebAssembly core under node (${build%/}-wasm)"
grep -E '^[0-9]+% tests passed' "${build%/}-wasm/ctest.log"
echo "== The web page in headless Chromium (build/web)"
grep -E '^# (pass|fail) ' build/web-tests.log
