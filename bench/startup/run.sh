#!/usr/bin/env bash
# Start-up cost of the program against a bare Qt window with one label: each is timed as a whole
# process, from exec to the end after its first paint, alternating the two, RUNS times each
# (default 40), under the offscreen platform and under Xvfb. Prints the median times (and below
# them their quartiles), their ratio and the median peak memory (max RSS) of each, and whether
# each platform met the two targets: at most 1.05 times the bare window's time and at most 2 MiB
# above its peak memory.
# The program runs in a scratch directory seeded with the sample settings files, so that it
# reads what it reads at a normal start.
# Usage: bench/startup/run.sh [build-dir]   (default build/default, the `default` preset)
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/default}
runs=${RUNS:-40}
[ -d "$build" ] || cmake --preset default
cmake --build "$build" -j 2 --target startup_voltdrop startup_bare >/dev/null
program=$(realpath "$build/bench/startup/startup_voltdrop")
bare=$(realpath "$build/bench/startup/startup_bare")

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
ls samples/*.kdt >/dev/null 2>&1 || { echo "no sample settings files in samples/" >&2; exit 1; }
mkdir "$work/settings" && cp samples/*.kdt "$work/settings/"
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# One run: "<microseconds> <max RSS in KiB>". The clock is read around /usr/bin/time, whose own
# cost is the same for both programs.
run_once() {
  local start end
  start=$EPOCHREALTIME
  if ! (cd "$work/settings" && /usr/bin/time -f %M -o "$work/rss" "$1" >/dev/null 2>"$work/err"); then
    echo "$1 failed:" >&2
    cat "$work/err" >&2
    exit 1
  fi
  end=$EPOCHREALTIME
  # EPOCHREALTIME carries the locale's decimal mark; the digits alone are microseconds.
  echo "$((10#${end//[!0-9]/} - 10#${start//[!0-9]/})) $(tail -1 "$work/rss")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The first and third quartiles, in milliseconds: how far the runs of a loaded machine spread.
quartiles() {
  sort -n | LC_ALL=C awk '{ v[NR] = $1 } END { printf "%.1f-%.1f", v[int((NR + 3) / 4)] / 1000, v[int((3 * NR + 3) / 4)] / 1000 }'
}

measure() {
  local platform=$1 i
  : >"$work/program" && : >"$work/bare"
  run_once "$program" >/dev/null && run_once "$bare" >/dev/null  # warm the caches
  for ((i = 0; i < runs; i++)); do
    run_once "$program" >>"$work/program"
    run_once "$bare" >>"$work/bare"
  done
  local pt bt pm bm
  pt=$(cut -d' ' -f1 "$work/program" | median)
  bt=$(cut -d' ' -f1 "$work/bare" | median)
  pm=$(cut -d' ' -f2 "$work/program" | median)
  bm=$(cut -d' ' -f2 "$work/bare" | median)
  LC_ALL=C awk -v p="$platform" -v pt="$pt" -v bt="$bt" -v pm="$pm" -v bm="$bm" \
    -v maxRatio="$max_ratio" -v maxDiff="$max_diff_mib" 'BEGIN {
    ratio = pt / bt; diff = (pm - bm) / 1024
    # Judged on the figures as printed, so that a shown 1.05 never reads "missed".
    timeMark = sprintf("%.2f", ratio) + 0 <= maxRatio ? "met" : "missed"
    memoryMark = sprintf("%.1f", diff) + 0 <= maxDiff ? "met" : "missed"
    printf "%-10s %10.1f %8.1f %6.2f %12.1f %9.1f %+9.1f %6s %6s\n", p, pt / 1000, bt / 1000,
           ratio, pm / 1024, bm / 1024, diff, timeMark, memoryMark }'
  printf "%-10s %10s %8s\n" "  quartiles" "$(cut -d' ' -f1 "$work/program" | quartiles)" \
    "$(cut -d' ' -f1 "$work/bare" | quartiles)"
}

max_ratio=1.05
max_diff_mib=2
echo "$runs runs each, alternating; medians"
printf "%-10s %10s %8s %6s %12s %9s %9s %6s %6s\n" platform "program ms" "bare ms" ratio \
  "program MiB" "bare MiB" "diff MiB" time memory

QT_QPA_PLATFORM=offscreen measure offscreen

if command -v Xvfb >/dev/null; then
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  DISPLAY=":$(head -1 "$work/display")" QT_QPA_PLATFORM=xcb measure xvfb
else
  echo "xvfb       (Xvfb not installed)"
fi
echo "targets: time ratio <= $max_ratio, memory diff <= +$max_diff_mib MiB"
