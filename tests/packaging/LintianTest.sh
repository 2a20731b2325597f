#!/bin/sh
# Builds the Debian package from a build tree and checks it as Debian's archive would: lintian's
# errors, warnings and pedantic tags fail it; the overrides shipped in the package apply.
# Usage: LintianTest.sh <build-dir>
set -eu
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$1/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  exit 1
}
lintian --pedantic --fail-on error,warning,pedantic "$out"/*.deb
