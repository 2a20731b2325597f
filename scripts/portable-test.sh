#!/usr/bin/env bash
# Builds the core (no Qt) with its two-word 128-bit integer class in place of the compiler's
# unsigned __int128, as MSVC builds it, and runs its tests: every bit-exact table of the
# extended arithmetic then goes through the class. Usage: scripts/portable-test.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/portable}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTDROP_WERROR=ON \
  -DVOLTDROP_BUILD_UI=OFF -DVOLTDROP_BUILD_BENCH=OFF -DVOLTDROP_PORTABLE_UINT128=ON
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" | tee "$build/ctest.log"
