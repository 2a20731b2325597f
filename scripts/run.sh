#!/usr/bin/env bash
# Builds voltdrop and starts it through its launcher, as the installed command starts it. Installs
# what is missing first (Debian 12, as root or with sudo). The launcher runs the program in the
# current directory when that holds settings files, otherwise in
# ${XDG_CONFIG_HOME:-~/.config}/voltdrop, seeded with the sample settings where they are missing
# (a user's own files are never overwritten). Without a display it runs under a virtual one,
# makes one calculation and saves a screenshot of the main window instead.
#
# scripts/run.sh --web builds the web page into build/web and serves it on 127.0.0.1 (PORT, 8018
# unless given) until interrupted; build/web can be copied to any static web host as it is.
set -euo pipefail
caller_dir=$(pwd)
cd "$(dirname "$0")/.."
source_dir=$(pwd)

scripts/install-deps.sh

if [ "${1:-}" = --web ]; then
  # Emscripten's tools load Debian's acorn from there.
  export NODE_PATH=/usr/share/nodejs
  cmake --preset web >/dev/null
  cmake --build --preset web >/dev/null
  port=${PORT:-8018}
  echo "voltdrop in the browser: http://127.0.0.1:$port/   (Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >/dev/null 2>&1
fi

build=build/run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVOLTDROP_BUILD_TESTS=OFF -DVOLTDROP_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" --target voltdrop
launcher="$source_dir/$build/bin/voltdrop"
cd "$caller_dir"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$launcher"
fi

echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): starting voltdrop through its"
echo "launcher on a virtual display, making one calculation with its settings, and saving a"
echo "screenshot of the main window."
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
shot="$source_dir/$build/screenshot.png"
XDG_RUNTIME_DIR="$runtime" LAUNCHER="$launcher" SHOT="$shot" \
  xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    "$LAUNCHER" & app=$!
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
