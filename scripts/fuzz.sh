#!/usr/bin/env bash
# Builds every libFuzzer target with clang in its own build directory and runs each for a bounded
# time, starting from its seed corpus in fuzz/corpus/<target>/. The targets are those that
# fuzz/CMakeLists.txt declares. Usage: scripts/fuzz.sh [build-dir]
# FUZZ_SECONDS (default 20) bounds each run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/fuzz}
seconds=${FUZZ_SECONDS:-20}
jobs=$(nproc 2>/dev/null || echo 2)

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVOLTDROP_FUZZ=ON -DVOLTDROP_BUILD_UI=OFF -DVOLTDROP_BUILD_TESTS=OFF -DVOLTDROP_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs"

mapfile -t targets < "$build/fuzz/targets.txt"
for target in "${targets[@]}"; do
  [ -n "$target" ] || continue
  # New inputs go to a scratch copy, never into the committed seeds.
  corpus="$build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$target" ]; then
    cp -f "fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  fi
  echo "== fuzzing $target for ${seconds}s"
  (cd "$build/fuzz" && "./$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 "corpus/$target")
done
