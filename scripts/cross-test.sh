#!/usr/bin/env bash
# Cross-builds the core (no Qt) for aarch64 and runs its tests under qemu-user, so that the
# extended arithmetic is checked on a target whose long double is not the x87 format.
# Usage: scripts/cross-test.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/aarch64}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTDROP_WERROR=ON \
  -DVOLTDROP_BUILD_UI=OFF -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" | tee "$build/ctest.log"
