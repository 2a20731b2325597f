#!/usr/bin/env bash
# voltdrop-table's reads and writes through what a shell hands it: full disks, closed and broken
# streams, pipes, devices, folders, files it may not touch. Every failure must be a message on
# standard error that says why, and exit status 2; nothing but 0, 1 or 2 may leave the command.
# Usage: CommandStreamsTest.sh COMMAND SAMPLE WORK [sanitized]
# Each case's code is expanded by the bash that runs it, not here.
# shellcheck disable=SC2016
set -u
command=$(realpath "$1") sample=$(realpath "$2") work=$3 sanitized=${4:-}
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failures=0

fail() {
  echo "FAIL $1" >&2
  failures=$((failures + 1))
}

# check NAME STATUS TEXT CODE: runs CODE in bash with $c the command and $s the sample; wants
# that exit status (the code ends with `exit` where a pipeline would hide it) and TEXT in
# standard error, or nothing there when TEXT is empty. Standard output is left in out. A case
# that hangs (a pipe's writer left without its reader) ends after a while as a failure.
check() {
  local name=$1 status=$2 text=$3 code=$4 got
  c=$command s=$sample timeout 60 bash -c "$code" >out 2>err
  got=$?
  if [ "$got" != "$status" ]; then
    fail "$name: exit status $got, expected $status; standard error: $(head -c 500 err)"
  elif [ -z "$text" ] && [ -s err ]; then
    fail "$name: standard error should be empty: $(head -c 500 err)"
  elif [ -n "$text" ] && ! grep -qF -- "$text" err; then
    fail "$name: standard error lacks \"$text\": $(head -c 500 err)"
  fi
}

same_output() {
  cmp -s out "$2" || fail "$1: standard output differs from $2"
}

# Permissions bind everyone but the superuser; as root, those cases run as nobody, where nobody
# can reach the command and this folder.
as_user=""
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  chmod 755 .
  nobody="setpriv --reuid=65534 --regid=65534 --clear-groups"
  if $nobody "$command" --version >/dev/null 2>&1 && $nobody test -r "$sample" -a -x .; then
    as_user=$nobody
  fi
fi
can_test_permissions() { [ "$(id -u)" != 0 ] || [ -n "$as_user" ]; }

"$command" "$sample" >sample.txt
"$command" --format csv "$sample" >sample.csv
# Output far beyond the buffers of stdio and of a pipe: a write fails in mid-text, not only at
# the last flush, and a reader that has gone is certain to be met.
{
  echo "name;fed_from;kind;connection;power_kw;voltage_v;length_m;section_mm2;material;cos_phi"
  echo "Ввод;;~;3ф;10;380;10;120;Cu;0,9"
  for i in $(seq 3000); do echo "Линия $i;Ввод;~;1ф;1;220;10;2,5;Cu;0,9"; done
} >big.csv

# Standard output that cannot take the text, in every format, large and small.
for format in text csv json; do
  for table in "\$s" big.csv; do
    check "$format $table to /dev/full" 2 "стандартный вывод: нет места на диске" \
      "\$c --format $format $table >/dev/full"
    check "$format $table to a closed standard output" 2 "стандартный вывод: он закрыт" \
      "\$c --format $format $table >&-"
  done
  check "$format to a reader that has gone" 2 "стандартный вывод: программа, читавшая вывод" \
    "\$c --format $format big.csv | true; exit \${PIPESTATUS[0]}"
done
check "help to /dev/full" 2 "нет места на диске" '$c --help >/dev/full'
# A closed standard output does not matter when the output goes to a file.
check "-o with standard output closed" 1 "" '$c --format csv -o closed.csv $s >&-'
cmp -s closed.csv sample.csv || fail "-o with standard output closed: the file differs"

# A file size limit (one that binds every user) fails the write of -o part-way, and the file
# that was there stays whole; its signal must not end the command.
cp sample.csv kept.csv
check "-o over the file size limit" 2 "kept.csv: Не удалось записать файл: превышен предел размера файла" \
  "ulimit -f 8; \$c --format csv -o kept.csv big.csv"
cmp -s kept.csv sample.csv || fail "-o over the file size limit: the old file was changed"
check "standard output over the file size limit" 2 "стандартный вывод: превышен предел размера файла" \
  "ulimit -f 8; \$c big.csv >limited.txt"

# -o - is standard output, and no file of that name.
check "-o -" 1 "" '$c -o - $s'
same_output "-o -" sample.txt
[ ! -e ./- ] || fail "-o - created a file named -"

# Where -o cannot write: each says why, and the name.
mkdir folder
chmod 444 kept.csv
for case in "folder|folder: Не удалось записать файл: это папка" \
  "missing/out.csv|missing/out.csv: Не удалось записать файл: путь к файлу не существует" \
  "kept.csv|kept.csv: Не удалось записать файл: файл только для чтения" \
  "/dev/null|/dev/null: Не удалось записать файл: это не обычный файл (для стандартного вывода укажите -o -)"; do
  check "-o ${case%%|*}" 2 "${case#*|}" "\$c -o ${case%%|*} \$s"
done
chmod 644 kept.csv

# Input: pipes and devices are read as standard input is; what cannot be read says why.
check "standard input from a pipe" 1 "" 'cat $s | $c -'
same_output "standard input from a pipe" sample.txt
check "/dev/stdin from a pipe" 1 "" 'cat $s | $c /dev/stdin'
same_output "/dev/stdin from a pipe" sample.txt
check "/dev/stdin from a file" 1 "" '$c /dev/stdin <$s'
same_output "/dev/stdin from a file" sample.txt
check "process substitution" 1 "" '$c <(cat $s)'
same_output "process substitution" sample.txt
mkfifo named.fifo
check "a named pipe" 1 "" 'timeout 10 cat $s >named.fifo & $c named.fifo; status=$?; wait; exit $status'
same_output "a named pipe" sample.txt
check "a device without end stops at the bound" 2 "/dev/zero: Файл больше 64 МиБ" '$c /dev/zero'
check "a pipe past the bound" 2 "<stdin>: Файл больше 64 МиБ" 'head -c 70000000 /dev/zero | $c -'
check "closed standard input" 2 "<stdin>: Стандартный ввод закрыт" '$c - <&-'
check "a missing file" 2 "nothing.csv: Нет такого файла" '$c nothing.csv'
check "a folder" 2 "folder: Это папка, а не файл" '$c folder'

if can_test_permissions; then
  mkdir locked
  chmod 755 locked
  cp "$sample" secret.csv
  chmod 000 secret.csv
  chmod 555 locked
  mkfifo closed.fifo
  chmod 000 closed.fifo
  check "no permission to read" 2 "secret.csv: Нет права читать этот файл" "$as_user \$c secret.csv"
  check "a pipe that may not be read" 2 "closed.fifo: Нет права читать этот файл" "$as_user \$c closed.fifo"
  check "no permission to write in the folder" 2 "locked/out.csv: Не удалось записать файл: нет права записи" \
    "$as_user \$c -o locked/out.csv \$s"
  chmod 755 locked
else
  echo "SKIP permissions: the superuser ignores them and cannot become nobody here"
fi

# Memory that runs out is a message and status 2, not an abort (the sanitizers' shadow memory
# does not fit under such a limit).
if [ -z "$sanitized" ]; then
  check "out of memory" 2 "voltdrop-table: Не хватает памяти" \
    "ulimit -v 60000; head -c 60000000 /dev/zero | tr '\\0' ';' | \$c -; exit \${PIPESTATUS[2]}"
fi

exit $((failures > 0))
