#!/usr/bin/env bash
# Builds voltdrop and runs every test. Installs what is missing first (Debian 12, as root or
# with sudo). Usage: scripts/test.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=${1:-build/test}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTDROP_WERROR=ON
cmake --build "$build" -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs" |
  tee "$build/ctest.log"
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
