#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test voltdrop.
# The one place where the package list lives; the README's commands call it.
set -euo pipefail

packages=(
  # build
  cmake g++ make ninja-build pkg-config ccache
  qt6-base-dev libgl-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the printed report read back from its PDF
  poppler-utils
  # the core cross-built for aarch64 and its tests under emulation (GoogleTest from its sources)
  g++-aarch64-linux-gnu qemu-user googletest
  # the core cross-built for Windows and its tests under wine
  g++-mingw-w64-x86-64-posix wine64
  clang libclang-rt-14-dev
  # the web page: the core as WebAssembly, its tests under node and in headless Chromium; ccache
  # lets the page's build take the core's objects from the WebAssembly tests' build
  emscripten nodejs chromium ccache
  # a display for headless machines, fonts the window falls back to
  xvfb xauth fonts-dejavu-core fonts-urw-base35
  # screenshots and driving the real window
  x11-apps imagemagick xdotool
  # packaging checks
  desktop-file-utils appstream dpkg-dev lintian
  # the launcher's tests
  bats shellcheck
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# npm comes with Debian's package of that name, or inside a nodejs from elsewhere (NodeSource),
# which Debian's npm would conflict with.
command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
