#!/usr/bin/env bash
# Sets everything up, builds and runs every test.
# Usage: scripts/test.sh [--sanitize]   (clang 14 with address and undefined-behaviour sanitizers)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=release
[[ "${1:-}" == "--sanitize" ]] && mode=sanitize
scripts/setup.sh "$mode"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "build/$mode" --output-on-failure -j "${TOWN_JOBS:-$(nproc)}" --timeout 600
# A short fuzzing pass over every parser; fuzz/run.sh alone runs them longer.
if [[ "$mode" == sanitize ]]; then
  fuzz/run.sh 5
fi
# The player's-eye bot plays a new game to the ending from what the screen shows alone.
if [[ "$mode" == release ]]; then
  played=$(mktemp -d "${TMPDIR:-/tmp}/town-as-player-XXXXXX")
  if ! build/release/town --autoplay --as-player --headless --seed 1 --save "$played/new.db" \
    >"$played/transcript" 2>"$played/stderr"; then
    echo "the player's-eye bot did not reach the ending:" >&2
    cat "$played/stderr" >&2
    rm -rf "$played"
    exit 1
  fi
  rm -rf "$played"
fi
# A short crash campaign (SIGKILL and resume); scripts/crash_campaign.sh alone runs 1,000.
if [[ "$mode" == release ]]; then
  scripts/crash_campaign.sh 50
fi
# The game as a web page, played in headless Chromium; scripts/web/test.sh alone runs it again.
if [[ "$mode" == release ]]; then
  scripts/setup.sh web
  scripts/web/test.sh
fi
