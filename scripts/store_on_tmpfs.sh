#!/usr/bin/env bash
# The saved game on a real, small file system: a 64 KiB tmpfs that fills up or turns read-only
# while the headless autoplay plays on it. Needs root (it mounts); the tests cover the same
# cases without a mount. Prints what the game said in each case and checks that the story
# still reaches its ending and the file stays sound.
# Usage: scripts/store_on_tmpfs.sh   (after scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
town=$PWD/build/release/town
[[ -x $town ]] || { echo "no $town: run scripts/test.sh first" >&2; exit 2; }
[[ $(id -u) -eq 0 ]] || { echo "mounting a tmpfs needs root" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/town-tmpfs-XXXXXX")
mnt=$work/disk
mkdir "$mnt"
mount -t tmpfs -o size=64k tmpfs "$mnt"
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null || true; umount "$mnt"; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
save=$mnt/save.db
export XDG_STATE_HOME=$work/state  # the game's log file: town/town.log below it

# Starts the autoplay on the tmpfs; sets pid.
start() {
  : >"$work/report"
  "$town" --autoplay --headless --save "$save" --flush-report "$work/report" \
    >"$work/transcript" 2>"$work/stderr" &
  pid=$!
}
wait_for() {  # a line of the report matching $1
  until grep -q "$1" "$work/report" 2>/dev/null; do sleep 0.005; done
}
saves() { grep -c '^flushed' "$work/report" || true; }
fill() { dd if=/dev/zero of="$mnt/filler" bs=1k oflag=append conv=notrunc 2>/dev/null || true; }
unfill() { rm -f "$mnt/filler"; }
finish() {
  local status=0
  wait "$pid" || status=$?
  pid=
  local log
  log=$(find "$XDG_STATE_HOME" -name '*.log' | head -n 1)
  echo "  exit $status; $(grep -c '^== quest' "$work/transcript") quests played;" \
    "ending reached: $(grep -q '^== the end' "$work/transcript" && echo yes || echo NO)"
  echo "  store lines of the log:"
  grep -i 'saved game\|save the game\|checkpoint' "$log" | sed 's/^/    /' || echo "    (none)"
  [[ -e $save ]] && echo "  integrity_check: $(sqlite3 -readonly "$save" 'PRAGMA integrity_check' 2>&1)"
  echo "  the next start finds: $("$town" --autoplay --headless --save "$save" \
    --flush-report "$work/next" >/dev/null 2>&1; head -n 1 "$work/next"; rm -f "$work/next")"
}

# Full while the game plays on, from the moment named by a line of the report, until two
# more flushes have returned.
full_while_playing() {
  start
  wait_for "$1"
  fill
  echo "  full:$(df -k --output=avail "$mnt" | tail -n 1) KiB free, the write-ahead log" \
    "$(($(stat -c %s "$save-wal" 2>/dev/null || echo 0) / 1024)) KiB"
  local saves
  saves=$(saves)
  until (($(saves) > saves + 1)); do sleep 0.005; done
  unfill
  echo "  room again after two more saves"
  finish
}

echo "== full from the start of a new game, then room again"
full_while_playing '^opened'
echo "== full after the first save (quest 4), then room again"
rm -f "$save"*
full_while_playing '^flushed 4 '

echo "== full at the start of a saved game, then room again"
rm -f "$save"*
start
wait_for '^flushed 5 '
kill -KILL "$pid"
{ wait "$pid"; } 2>/dev/null || true
rm -f "$save-shm"  # as after a reboot: a new index must be made, and there is no room
fill
start
sleep 0.5
unfill
finish

echo "== a new game on a full disk"
rm -f "$save"*
fill
start
sleep 0.5
unfill
finish

echo "== read-only file system at the start, then writable"
rm -f "$save"*
start
wait_for '^flushed 5 '
kill -TERM "$pid"  # an orderly stop folds the write-ahead log into the file
wait "$pid" || true
mount -o remount,ro "$mnt"
start
sleep 0.5
mount -o remount,rw "$mnt"
finish
