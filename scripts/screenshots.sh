#!/usr/bin/env bash
# Builds the game and makes the README's screenshots offscreen (no display needed), each from
# a fresh saved game, playing the timed input of docs/screenshots/NAME.input.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release >/dev/null
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
shoot() {  # NAME SECONDS [INPUT [MORE OPTIONS]]
  local args=(--screenshot "docs/screenshots/$1.png" --after "$2" --save "$saves/$1.db")
  [[ -n "${3:-}" ]] && args+=(--input "$3" "${@:4}")
  echo "town ${args[*]}"
  build/release/town "${args[@]}"
}
shoot menu 5
shoot town 14.5 docs/screenshots/town.input
shoot dialogue 9 docs/screenshots/dialogue.input
shoot settings 6 docs/screenshots/settings.input
shoot history 9.5 docs/screenshots/history.input
# Part-way through the story: a saved game written before the run (whole numbers; texts quoted).
save_at() {  # NAME SQL-VALUES
  build/release/town --headless --frames 1 --save "$saves/$1.db" >/dev/null
  sqlite3 "$saves/$1.db" "INSERT OR REPLACE INTO saved_values VALUES $2;"
}
shoot_saved() {  # NAME SECONDS INPUT SQL-VALUES: opens the town directly
  save_at "$1" "$4"
  shoot "$1" "$2" "$3" --scene Gameplay
}
shoot_saved haunted_yard 14 docs/screenshots/haunted_yard.input \
  "('currentQuestIndex',0,41),('previousQuestIndex',0,40),('YardHasLoaded',0,1)"
shoot_saved journal 2.5 docs/screenshots/journal.input \
  "('currentQuestIndex',0,5),('previousQuestIndex',0,4),('LastNoteIndex',0,3),('UsedNoteIDs',2,'1,2,3')"
# At quest 5, from the menu (the adverts' manager starts with the game).
for name in shop house_advert work_place; do
  save_at "$name" "('currentQuestIndex',0,5),('previousQuestIndex',0,4)"
done
shoot shop 9 docs/screenshots/shop.input
shoot house_advert 9.5 docs/screenshots/house_advert.input
shoot work_place 11 docs/screenshots/work_place.input
# The fast-food day, in a shop visited before (no tutorial), its orders drawn from seed 1.
for name in market_order market_end; do
  save_at "$name" "('currentQuestIndex',0,5),('previousQuestIndex',0,4),('MarketVisited',0,1)"
done
shoot market_order 7.5 docs/screenshots/market_order.input --scene Market --seed 1
shoot market_end 10.5 docs/screenshots/market_end.input --scene Market --seed 1
