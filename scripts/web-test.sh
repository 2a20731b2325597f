#!/usr/bin/env bash
# Builds the web page into build/web (the "web" preset: the core and its binding as WebAssembly,
# with Emscripten) and runs the page's tests in headless Chromium (tests/web, node's own test
# runner driving Debian's /usr/bin/chromium through puppeteer-core from the lockfile).
# Usage: scripts/web-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# Emscripten's tools load Debian's acorn from there. The core's objects come from the
# WebAssembly tests' build through ccache (see scripts/core-test.sh).
export NODE_PATH=/usr/share/nodejs CCACHE_NOHASHDIR=1
cmake --preset web
cmake --build --preset web

cd tests/web
npm ci --no-audit --no-fund --loglevel=error
node --test | tee ../../build/web-tests.log
