#!/usr/bin/env bash
# The crash campaign: the headless autoplay is killed with SIGKILL at random moments and
# started again on the same saved game, ROUNDS times; then it is left to finish the story.
# Usage: scripts/crash_campaign.sh [ROUNDS (default 1000)] [SEED]   (after scripts/test.sh)
# SEED draws the kill times and seeds the game, so a failing campaign can be run again.
#
# Each start appends to a report what the game's own open found ("opened Q C": quest index
# and coins), and around each flush what it writes ("flushing Q C", then "flushed Q C" once
# it reached the file, or "failed Q C"). A flush is acknowledged by its "flushed" line. After
# a kill the next start must find the last acknowledged values, or those of the one flush
# begun after it. It must also have lost no more than the quest being played: the quest it
# opens is the last one the killed run's transcript reached, or the one before it (completed
# just now). The transcript is written between frames, so a run killed in the frame that
# flushed a new quest may not show it yet: the one after, or the one a resumed game's first
# set-up moved back to (its transcript then names only the quest it opened), passes when
# it is the quest of the run's last flush.
# Every round also checks the file with `PRAGMA integrity_check`, that the game's open said
# nothing (a damaged save would be logged and moved aside) and that no save failed. When a
# run ends by itself it must have reached the ending; the next round starts a new game.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}
seed=${2:-$$}
RANDOM=$seed
town=build/release/town
[[ -x $town ]] || { echo "no $town: run scripts/test.sh first" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/town-crash-XXXXXX")
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
save=$work/saves/save.db
mkdir -p "$work/saves"

now_ms() { date +%s%3N; }
fail() {
  echo "crash campaign (seed $seed): round $round: $*" >&2
  echo "--- report:" >&2; tail -5 "$work/report" >&2 || true
  echo "--- stderr:" >&2; tail -5 "$work/stderr" >&2 || true
  exit 1
}

# Starts the autoplay on the saved game; sets pid.
start() {
  # Emptied here: a kill that lands before the child opens them must not leave the last run's.
  : >"$work/report"
  : >"$work/transcript"
  : >"$work/stderr"
  "$town" --autoplay --headless --seed "$seed" --save "$save" --flush-report "$work/report" \
    >"$work/transcript" 2>"$work/stderr" &
  pid=$!
}

# What the last run left for the next start to find: "acknowledged|begun" pairs "Q C".
expected="0 0|"
# The quest the killed run was playing ("" when none), how many quests its transcript named,
# and the quest it began flushing last.
played="" named=0 flushed_quest=""
# The quest the run left off at: as far as its transcript went, and the last flush it began.
# A run killed before its first step changed nothing: the quest before it still stands.
note_played() {
  local quest
  quest=$(awk '/^== quest / { q = $3 } END { sub(":", "", q); print q }' "$work/transcript")
  [[ -z $quest ]] && return
  played=$quest
  named=$(grep -c '^== quest ' "$work/transcript")
  flushed_quest=$(awk '$1 == "flushing" { q = $2 } END { print q }' "$work/report")
}
# Checks the run just ended against what the one before it left, and works out what it left.
check_run() {
  local first acknowledged begun
  pid=  # reaped
  first=$(head -n 1 "$work/report")
  if [[ -n $first ]]; then
    local found=${first#opened }
    [[ $first == opened* ]] || fail "the report begins with \"$first\""
    if [[ $found != "${expected%|*}" && $found != "${expected#*|}" ]]; then
      fail "the game opened \"$found\", not the acknowledged \"${expected%|*}\"" \
        "or the begun \"${expected#*|}\""
    fi
    local quest=${found% *}
    if [[ -n $played ]] && ((quest != played && quest != played - 1)) &&
      ! ((quest == flushed_quest && (quest == played + 1 || named == 1))); then
      fail "the game opened quest $quest; the killed run was playing quest $played"
    fi
    acknowledged=$found begun=""
    while read -r what q c; do
      case $what in
        flushing) begun="$q $c" ;;
        flushed) acknowledged="$q $c" begun="" ;;
        failed) begun="" ;;
      esac
    done <"$work/report"
    expected="$acknowledged|$begun"
  fi
  # Only the game's own lines: its save would say why it failed, its open what it moved aside.
  if grep -v '^town: autoplay played ' "$work/stderr" | grep -q .; then
    fail "the game said: $(grep -v '^town: autoplay played ' "$work/stderr" | head -n 1)"
  fi
  if compgen -G "$save.unusable-*" >/dev/null; then
    fail "the game moved the saved game aside"
  fi
  if [[ -e $save ]]; then
    local integrity
    integrity=$(sqlite3 -readonly "$save" "PRAGMA integrity_check" 2>&1) || true
    if [[ $integrity != ok ]]; then
        fail "integrity_check: $integrity"
    fi
  fi
}

# A run that ended by itself has played the story to its ending.
check_ending() {
  [[ $1 -eq 0 ]] || fail "the autoplay ended with status $1"
  grep -q '^== the end' "$work/transcript" || fail "the autoplay ended before the ending"
}

new_game() {
  rm -f "$save" "$save"-* "$save".new*
  expected="0 0|"
}

# One whole story without a kill sets the scale of the random delays.
round=0
t0=$(now_ms)
start
status=0
wait "$pid" || status=$?
story_ms=$(($(now_ms) - t0))
check_run
check_ending $status
new_game

kills=0 early=0 inside=0 opening=0 middle=0 late=0 endings=0
quests=$(grep -c '"questName"' content/quests.json)
for ((round = 1; round <= rounds; ++round)); do
  # A fifth of the kills fall in the first tenth of a story's time (start-up), the rest
  # anywhere up to past its end, so kills meet every part of the story as progress builds.
  random=$((RANDOM << 15 | RANDOM))
  if ((RANDOM % 5 == 0)); then
    delay=$((random % (story_ms / 10 + 1)))
  else
    delay=$((random % (story_ms * 6 / 5 + 1)))
  fi
  start
  sleep "$((delay / 1000)).$(printf %03d $((delay % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  { wait "$pid"; } 2>/dev/null || status=$?  # the shell would announce the kill
  check_run
  if ((status == 137)); then
    note_played
    kills=$((kills + 1))
    last=$(tail -n 1 "$work/report")
    # Where the story stood: the quest of the open or of the last flush begun.
    quest=$(awk 'END { print $2 + 0 }' "$work/report")
    if [[ -z $last ]]; then
      early=$((early + 1))
    elif ((quest < 5)); then
      opening=$((opening + 1))
    elif ((quest < quests - 5)); then
      middle=$((middle + 1))
    else
      late=$((late + 1))
    fi
    if [[ $last == flushing* ]]; then inside=$((inside + 1)); fi
  else
    played="" named=0 flushed_quest=""
    check_ending $status
    endings=$((endings + 1))
    new_game
  fi
done

# The last saved game, left alone, plays on to the ending.
start
status=0
wait "$pid" || status=$?
check_run
check_ending $status
endings=$((endings + 1))
elapsed=$((($(now_ms) - t0) / 1000))
echo "crash campaign: $rounds rounds, $kills kills: 0 unreadable stores, 0 lost" \
  "acknowledged flushes, never more than the quest being played lost; $endings stories reached the ending (one story took" \
  "${story_ms} ms); kills inside a flush: $inside; before the store opened: $early," \
  "at quests 0-4: $opening, 5-$((quests - 6)): $middle, $((quests - 5))-$quests: $late;" \
  "${elapsed} s"
