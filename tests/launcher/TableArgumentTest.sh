#!/bin/sh
# The program itself with a table file on its command line, on the offscreen platform: the table
# window opens the file once the main window shows, which the list of the last files, written
# beside the settings files, tells from outside; an argument that is no table is refused at once.
# $1: the launcher of the build tree; $2: the sample table; $3: the folder of the sample settings.
set -eu
launcher=$1
sample=$2
samples=$3
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cp -- "$samples/saveper.kdt" "$samples/savepost.kdt" "$samples/apple.kdt" "$work/"
cp -- "$sample" "$work/сеть.csv"
cd -- "$work"

if "$launcher" notes.txt 2>err.txt; then
  echo "notes.txt was taken"
  exit 1
fi
grep -qF "unexpected argument 'notes.txt'" err.txt

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work "$launcher" сеть.csv 2>/dev/null &
program=$!
tries=0
until [ -s sections-recent.kdt ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$program" 2>/dev/null; then
    echo "the table was not opened"
    kill "$program" 2>/dev/null || true
    exit 1
  fi
  sleep 0.1
done
kill -TERM "$program"
wait "$program" || true
expected=$(printf '%s\r' "$work/сеть.csv")
[ "$(cat sections-recent.kdt)" = "$expected" ] || {
  echo "listed: $(cat sections-recent.kdt)"
  exit 1
}
