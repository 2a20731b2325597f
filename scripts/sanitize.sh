#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (the `asan` preset,
# build/asan) and runs the whole test suite in it. Any report fails the run: UBSan does not
# recover, and LeakSanitizer ignores only the leaks of Qt and fontconfig listed in
# scripts/lsan.supp. Usage: scripts/sanitize.sh
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
