#!/usr/bin/env bash
# The web build played in headless Chromium: builds the page, serves it on loopback with the
# project's gift service beside it, and runs browser_test.mjs. Needs the desktop build (its
# offscreen screenshot is the picture the page is compared with, and the gift service).
# TOWN_WEB_SHOTS=DIR keeps the page's screenshots there.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web/env.sh
scripts/web/build.sh
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The first line a background program prints (an address), once it is there.
first_line() {
  local file=$1
  for _ in $(seq 300); do
    [[ -s "$file" ]] && { head -n 1 "$file"; return 0; }
    sleep 0.1
  done
  echo "web test: nothing from ${file##*/} in 30 s" >&2
  return 1
}

build/release/town --screenshot "$work/menu-desktop.png" --after 8 --save "$work/desktop.db"

python3 scripts/web/serve.py build/web/site >"$work/page.out" &
pids+=($!)
page=$(first_line "$work/page.out")

gifts=build/release/tools/town-gifts/town-gifts
"$gifts" add --db "$work/codes.db" --code '*1402#' --gift -1 500 'هدیهٔ آزمایشی' >/dev/null
"$gifts" serve --db "$work/codes.db" --port 0 --allow-origin "${page%/}" >"$work/gifts.out" &
pids+=($!)
gift_url=$(first_line "$work/gifts.out" | grep -o 'http://[^ ]*')

shots=${TOWN_WEB_SHOTS:-$work}
mkdir -p "$shots"
node --experimental-websocket scripts/web/browser_test.mjs "$page" "$gift_url" \
  "$work/menu-desktop.png" "$shots"
