#!/usr/bin/env bash
# Builds the game and makes the README's screenshots offscreen (no display needed), each from
# a fresh saved game, playing the timed input of docs/screenshots/NAME.input.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release >/dev/null
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
shoot() {  # NAME SECONDS [INPUT]
  local args=(--screenshot "docs/screenshots/$1.png" --after "$2" --save "$saves/$1.db")
  [[ -n "${3:-}" ]] && args+=(--input "$3")
  echo "town ${args[*]}"
  build/release/town "${args[@]}"
}
shoot menu 5
shoot town 14.5 docs/screenshots/town.input
shoot dialogue 9 docs/screenshots/dialogue.input
