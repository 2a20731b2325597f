#!/usr/bin/env bash
# Builds voltdrop and starts it. Installs what is missing first (Debian 12, as root or with sudo).
# The program reads its settings files from its current directory, so it runs in a working
# folder outside the source tree, seeded with the sample settings where they are missing (a
# user's own files are never overwritten). Without a display it runs under a virtual one and
# saves a screenshot of the main window instead.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)

scripts/install-deps.sh

build=build/run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVOLTDROP_BUILD_TESTS=OFF -DVOLTDROP_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" --target voltdrop
program="$source_dir/$build/src/app/voltdrop"

work="${XDG_DATA_HOME:-$HOME/.local/share}/voltdrop"
mkdir -p "$work"
for file in saveper.kdt savepost.kdt apple.kdt; do
  [ -e "$work/$file" ] || cp "samples/$file" "$work/$file"
done
cd "$work"
echo "Working folder (settings files): $work"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): starting voltdrop on a virtual"
echo "display, making one calculation with the settings in the working folder, and saving a"
echo "screenshot of the main window."
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
shot="$work/screenshot.png"
# The sample values are written with a decimal comma; the demonstration takes its number format
# from the program's own language so that they match.
XDG_RUNTIME_DIR="$runtime" PROGRAM="$program" SHOT="$shot" \
  xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    env -u LC_ALL LC_NUMERIC=ru_RU.UTF-8 "$PROGRAM" & app=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --classname voltdrop | head -1)
    if [ -z "$window" ]; then
      echo "The main window did not appear." >&2
      kill "$app" 2>/dev/null
      exit 1
    fi
    sleep 0.5
    xdotool key --window "$window" Return
    sleep 0.5
    import -window "$window" "$SHOT"
    kill "$app"'
echo "Screenshot of the main window: $shot"
