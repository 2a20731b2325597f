#!/usr/bin/env bats
# The launcher (bin/voltdrop), copied into a scratch install prefix beside a stand-in program
# that reports the directory and the locale it was started with. Each run gets a clean
# environment: a display, a scratch HOME and the variables a case sets.
# LAUNCHER: the configured launcher; VERSION: the project's version; LOCALE_SEPARATORS: a program
# that lists Qt's locales with their decimal separators.

setup() {
  prefix=$BATS_TEST_TMPDIR/prefix
  home=$BATS_TEST_TMPDIR/home
  work=$BATS_TEST_TMPDIR/work
  mkdir -p "$prefix/bin" "$prefix/libexec/voltdrop" "$prefix/share/voltdrop/samples" "$home" "$work"
  cp "$LAUNCHER" "$prefix/bin/voltdrop"
  cat >"$prefix/libexec/voltdrop/voltdrop" <<'EOF'
#!/bin/sh
echo "dir=$(pwd -P)"
echo "args=$#:$*"
for var in LC_ALL LC_NUMERIC LANG LC_TIME; do
  eval "echo $var=\${$var-unset}"
done
EOF
  chmod +x "$prefix/libexec/voltdrop/voltdrop"
  for file in saveper.kdt savepost.kdt apple.kdt; do
    echo "sample $file" >"$prefix/share/voltdrop/samples/$file"
  done
}

# launch [VAR=value...] [-- argument...]: the launcher, run from $work.
launch() {
  local vars=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    vars+=("$1")
    shift
  done
  [ $# -eq 0 ] || shift
  run env -i -C "$work" PATH="$PATH" HOME="$home" DISPLAY=:0 "${vars[@]}" "$prefix/bin/voltdrop" "$@"
}

expect_line() {
  grep -qxF -- "$1" <<<"$output" || {
    echo "expected the line: $1"
    echo "in the output (status $status):"
    echo "$output"
    return 1
  }
}

expect_samples_in() {
  for file in saveper.kdt savepost.kdt apple.kdt; do
    cmp "$prefix/share/voltdrop/samples/$file" "$1/$file"
  done
}

@test "a fresh home: the program runs in ~/.config/voltdrop, created private and seeded" {
  launch
  [ "$status" -eq 0 ]
  expect_line "dir=$home/.config/voltdrop"
  [ "$(stat -c %a "$home/.config")" = 700 ]
  [ "$(stat -c %a "$home/.config/voltdrop")" = 700 ]
  expect_samples_in "$home/.config/voltdrop"
  [ -z "$(ls -A "$work")" ]
}

@test "XDG_CONFIG_HOME holds the settings folder when absolute and is ignored when relative" {
  launch XDG_CONFIG_HOME="$BATS_TEST_TMPDIR/config"
  expect_line "dir=$BATS_TEST_TMPDIR/config/voltdrop"
  expect_samples_in "$BATS_TEST_TMPDIR/config/voltdrop"

  launch XDG_CONFIG_HOME=relative/config
  expect_line "dir=$home/.config/voltdrop"
  [ ! -e "$work/relative" ]
}

@test "a current directory holding any one settings file is used as it is, with nothing copied" {
  for file in saveper.kdt savepost.kdt apple.kdt; do
    rm -rf "$work" && mkdir "$work"
    echo "own $file" >"$work/$file"
    launch
    [ "$status" -eq 0 ]
    expect_line "dir=$work"
    [ "$(ls -A "$work")" = "$file" ]
    [ "$(cat "$work/$file")" = "own $file" ]
    [ ! -e "$home/.config" ]
  done
}

@test "seeding copies only the missing samples and never writes over or through a file" {
  folder=$home/.config/voltdrop
  mkdir -p "$folder"
  echo "own" >"$folder/saveper.kdt"
  ln -s "$BATS_TEST_TMPDIR/elsewhere" "$folder/savepost.kdt"
  launch
  [ "$status" -eq 0 ]
  [ "$(cat "$folder/saveper.kdt")" = own ]
  [ -L "$folder/savepost.kdt" ] && [ ! -e "$BATS_TEST_TMPDIR/elsewhere" ]
  cmp "$prefix/share/voltdrop/samples/apple.kdt" "$folder/apple.kdt"
  [ "$(ls -A "$folder" | wc -l)" -eq 3 ]
}

@test "a settings folder that cannot be created: one line and exit status 1" {
  touch "$BATS_TEST_TMPDIR/file"
  launch XDG_CONFIG_HOME="$BATS_TEST_TMPDIR/file"
  [ "$status" -eq 1 ]
  [ "${#lines[@]}" -eq 1 ]
  [[ "${lines[0]}" == "voltdrop: cannot create the settings folder $BATS_TEST_TMPDIR/file/voltdrop: "* ]]
}

@test "the numeric locale: a decimal comma is left alone, anything else gets ru_RU.UTF-8" {
  # locale variables given | LC_ALL LC_NUMERIC LANG LC_TIME the program gets
  while IFS='|' read -r given expected; do
    # shellcheck disable=SC2086  # the cases are words
    launch $given
    read -r all numeric lang time <<<"$expected"
    expect_line "LC_ALL=$all" && expect_line "LC_NUMERIC=$numeric" && expect_line "LANG=$lang" &&
      expect_line "LC_TIME=$time" || {
      echo "case: $given"
      return 1
    }
  done <<'EOF'
| unset ru_RU.UTF-8 unset unset
LANG=C.UTF-8 | unset ru_RU.UTF-8 C.UTF-8 unset
LANG=en_US.UTF-8 | unset ru_RU.UTF-8 en_US.UTF-8 unset
LANG=de_CH.UTF-8 | unset ru_RU.UTF-8 de_CH.UTF-8 unset
LANG=ru_RU.UTF-8 | unset unset ru_RU.UTF-8 unset
LANG=de_DE.UTF-8@euro | unset unset de_DE.UTF-8@euro unset
LANG=ru_RU.UTF-8 LC_NUMERIC=en_GB.UTF-8 | unset ru_RU.UTF-8 ru_RU.UTF-8 unset
LANG=en_US.UTF-8 LC_NUMERIC=uk_UA.UTF-8 | unset uk_UA.UTF-8 en_US.UTF-8 unset
LC_ALL=C.UTF-8 LC_NUMERIC=fr_FR.UTF-8 LANG=de_DE.UTF-8 LC_TIME=pl_PL.UTF-8 | unset ru_RU.UTF-8 C.UTF-8 unset
LC_ALL=fr_FR.UTF-8 LANG=en_US.UTF-8 | fr_FR.UTF-8 unset en_US.UTF-8 unset
EOF
}

@test "every locale that the launcher leaves alone writes a decimal comma in Qt" {
  # The launcher's own table and test, taken out of it and run by sh: some 600 whole starts, or a
  # loop in the test itself (bats traces every command), would be slow.
  run sh -c '
    eval "$(awk "/^comma_languages=/ { on = 1 } on { print }
                 /^uses_decimal_comma\\(\\)/ { last = 1 } last && /^}\$/ { exit }" "$1")"
    "$2" | {
      commas=0
      while IFS="$(printf "\t")" read -r name separator; do
        uses_decimal_comma "$name.UTF-8" || continue
        [ "$separator" = "," ] || echo "$name writes $separator but is left alone"
        commas=$((commas + 1))
      done
      echo "$commas left alone"
    }' sh "$LAUNCHER" "$LOCALE_SEPARATORS"
  [ "$status" -eq 0 ]
  echo "$output"
  [ "${#lines[@]}" -eq 1 ]
  # The table must not have gone missing altogether.
  [ "${output% left alone}" -gt 200 ]
}

@test "--help and --version print and exit 0 without a display or a settings folder" {
  run env -i -C "$work" PATH="$PATH" HOME="$home" "$prefix/bin/voltdrop" --help
  [ "$status" -eq 0 ]
  [[ "${lines[0]}" == "Usage: voltdrop [--help | --version | FILE.csv]" ]]
  [[ "$output" == *'${XDG_CONFIG_HOME:-$HOME/.config}/voltdrop'* ]]

  run env -i -C "$work" PATH="$PATH" HOME="$home" "$prefix/bin/voltdrop" --version
  [ "$status" -eq 0 ]
  [ "$output" = "voltdrop $VERSION" ]
  [ -z "$(ls -A "$home")" ] && [ -z "$(ls -A "$work")" ]
}

@test "any other argument: a one-line usage message and exit status 2" {
  for args in -h --helpx "--help --version" saveper.kdt -x.csv .csv "a.csv b.csv" ""; do
    # shellcheck disable=SC2086  # the cases are words; "" is one empty argument
    if [ -n "$args" ]; then launch -- $args; else launch -- ""; fi
    [ "$status" -eq 2 ] && [ "${#lines[@]}" -eq 1 ] &&
      [[ "${lines[0]}" == "voltdrop: unexpected argument '"*"'; usage: voltdrop [--help | --version | FILE.csv]" ]] || {
      echo "arguments: $args -> status $status: $output"
      return 1
    }
  done
  [ -z "$(ls -A "$home")" ]
}

@test "a table file goes to the program as a whole path, from the settings folder" {
  launch -- "сеть 1.CSV"
  [ "$status" -eq 0 ]
  expect_line "dir=$home/.config/voltdrop"
  expect_line "args=1:$work/сеть 1.CSV"
  launch -- /tmp/a.csv
  expect_line "args=1:/tmp/a.csv"
  launch
  expect_line "args=0:"
}

@test "no display: one line and exit status 1; a platform plugin that needs none may run" {
  run env -i -C "$work" PATH="$PATH" HOME="$home" "$prefix/bin/voltdrop"
  [ "$status" -eq 1 ]
  [ "${#lines[@]}" -eq 1 ]
  [[ "${lines[0]}" == "voltdrop: no display"* ]]
  [ -z "$(ls -A "$home")" ]

  run env -i -C "$work" PATH="$PATH" HOME="$home" WAYLAND_DISPLAY=wayland-0 "$prefix/bin/voltdrop"
  expect_line "dir=$home/.config/voltdrop"
  run env -i -C "$work" PATH="$PATH" HOME="$home" QT_QPA_PLATFORM=offscreen "$prefix/bin/voltdrop"
  expect_line "dir=$home/.config/voltdrop"
}

@test "started through a link from elsewhere, it still finds the program and the samples" {
  mkdir "$home/bin"
  ln -s "$prefix/bin/voltdrop" "$home/bin/voltdrop"
  run env -i -C "$work" PATH="$home/bin:$PATH" HOME="$home" DISPLAY=:0 voltdrop
  [ "$status" -eq 0 ]
  expect_line "dir=$home/.config/voltdrop"
  expect_samples_in "$home/.config/voltdrop"
}
