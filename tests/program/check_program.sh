#!/usr/bin/env bash
# Starts the built program the way a player would and checks how it ends.
# usage: check_program.sh CHECK PROGRAM WORK_DIR
#   bad-option    an unknown option, an option as another's value, a repeated option:
#                 exit status 2 and the usage on stderr
#   other-folder  started from an unrelated folder without CL_CONTENT_DIR: finds its content
#   moved-program the program copied to a folder with no Text/ above it (a build folder
#                 outside the source tree): finds the content it was built from
#   save-fails    a data folder that cannot be written: the end says so with status 3
set -u
check=$1
program=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "check_program $check: $*" >&2
  echo "--- stderr ---" >&2
  cat "$work/err" >&2
  exit 1
}

case "$check" in
  bad-option)
    "$program" --no-such-option >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "exit status $status, expected 2"
    grep -q 'unknown option "--no-such-option"' "$work/err" || fail "no reason on stderr"
    grep -q '^usage: crystal-lanes' "$work/err" || fail "no usage on stderr"
    for line in "--data-dir $work/data --content-dir --headless --frames 1" \
                "--headless --data-dir $work/data --frames 1 --frames 2"; do
      # shellcheck disable=SC2086
      timeout 60 "$program" $line >"$work/out" 2>"$work/err"
      status=$?
      [ "$status" -eq 2 ] || fail "$line: exit status $status, expected 2"
      grep -q '^usage: crystal-lanes' "$work/err" || fail "$line: no usage on stderr"
    done
    ;;
  other-folder)
    (cd "$work" && env -u CL_CONTENT_DIR "$program" --headless --frames 30 --seed 1 --data-dir "$work/data") \
      >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    [ -f "$work/data/saveDat1020.json" ] || fail "no save file written"
    ;;
  moved-program)
    away=$(mktemp -d "${TMPDIR:-/tmp}/cl-moved-XXXXXX")
    cp "$program" "$away/crystal-lanes"
    (cd "$away" && env -u CL_CONTENT_DIR "$away/crystal-lanes" --headless --frames 30 --seed 1 --data-dir "$work/data") \
      >"$work/out" 2>"$work/err"
    status=$?
    rm -rf "$away"
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    [ -f "$work/data/saveDat1020.json" ] || fail "no save file written"
    ;;
  save-fails)
    : >"$work/plain-file"
    "$program" --headless --frames 30 --seed 1 --data-dir "$work/plain-file/data" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 3 ] || fail "exit status $status, expected 3"
    grep -q 'the last save could not be written' "$work/err" || fail "no final notice on stderr"
    [ "$(grep -c 'save: could not write' "$work/err")" -eq 1 ] || fail "the failing write is not logged exactly once"
    ;;
  *)
    echo "check_program: unknown check $check" >&2
    exit 2
    ;;
esac
