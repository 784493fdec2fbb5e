#!/usr/bin/env bash
# Starts the built program on hostile save and settings files: every start ends
# with status 0, progress comes back from the backup when there is one, and a
# damaged file is kept aside.
# usage: check_save_files.sh PROGRAM CONTENT_DIR WORK_DIR
set -u
program=$1
content=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
save=saveDat1020.json
failures=0

run() {  # run DATA_DIR LOG
  "$program" --headless --frames 120 --seed 1 --data-dir "$1" --content-dir "$content" >"$2" 2>&1
}
fail() {
  echo "check_save_files $case: $*" >&2
  tail -n 20 "$work/$case.log" >&2
  failures=$((failures + 1))
}

# A save of the program's own, with a mark of progress: 4321 crystals.
run "$work/base" "$work/base.log" || { echo "the first start failed" >&2; cat "$work/base.log" >&2; exit 1; }
good=$(sed 's/"crystlNum":[0-9]*/"crystlNum":4321/' "$work/base/$save")
case "$good" in *'"crystlNum":4321'*) ;; *) echo "no crystal count in the save" >&2; exit 1 ;; esac
deep=$(head -c 100000 /dev/zero | tr '\0' '[')$(head -c 100000 /dev/zero | tr '\0' ']')

# start CASE MAIN_TEXT BACKUP_TEXT (an empty text: no such file)
start() {
  case=$1
  dir="$work/$case"
  mkdir -p "$dir"
  [ -n "$2" ] && printf '%s' "$2" >"$dir/$save"
  [ -n "$3" ] && printf '%s' "$3" >"$dir/$save.bak"
  run "$dir" "$work/$case.log"
  status=$?
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
}
has_progress() { grep -q '"crystlNum":4321' "$dir/$save"; }
kept_as() { [ -f "$dir/$1" ] && [ "$(cat "$dir/$1")" = "$2" ]; }

# Damaged saves with a good backup: the backup's progress, the damaged file kept.
for damaged in deep overflow empty foreign; do
  case $damaged in
    deep) text="{\"zz\":$deep,${good#\{}" ;;
    overflow) text=$(printf '%s' "$good" | sed 's/"hiedGold":[0-9-]*/"hiedGold":1e400/') ;;
    empty) text='{}' ;;
    foreign) text='{"zz":[1,2,3]}' ;;
  esac
  start "$damaged-with-backup" "$text" "$good"
  has_progress || fail "the backup's progress is lost"
  kept_as "$save.bad1" "$text" || fail "the damaged file is not kept as $save.bad1"
  # A second start keeps the progress in both files.
  run "$dir" "$work/$case.again.log" || fail "the second start failed"
  has_progress || fail "the progress is lost on the second start"
  grep -q '"crystlNum":4321' "$dir/$save.bak" || fail "the backup lost the progress"
  # Without a backup: a new player, the damaged file kept.
  start "$damaged-alone" "$text" ""
  kept_as "$save.bad1" "$text" || fail "the damaged file is not kept as $save.bad1"
  [ -f "$dir/$save" ] || fail "no new save written"
done

# Values out of their tables' range are brought into it: the progress stays.
for value in -7 0 2147483647 -2147483648; do
  start "hero-level-$value" "$(printf '%s' "$good" | sed "s/\"hero_lv\":[0-9]*/\"hero_lv\":$value/g")" ""
  has_progress || fail "the progress is lost"
  [ ! -e "$dir/$save.bad1" ] || fail "a save with a level out of range was set aside"
done

# Settings files that are no settings: the defaults, the file left as it is.
for settings in deep overflow; do
  case $settings in
    deep) text="{\"zz\":$deep,\"timeServerUrl\":\"http://127.0.0.1:9/\"}" ;;
    overflow) text='{"adFillDelay":1e400}' ;;
  esac
  case="settings-$settings"
  dir="$work/$case"
  mkdir -p "$dir"
  printf '%s' "$good" >"$dir/$save"
  printf '%s' "$text" >"$dir/settings.json"
  run "$dir" "$work/$case.log"
  status=$?
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
  kept_as settings.json "$text" || fail "the settings file was changed"
  has_progress || fail "the progress is lost"
done

[ "$failures" -eq 0 ]
