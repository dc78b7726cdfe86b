#!/usr/bin/env bash
# Sets everything up, builds the game in release mode and runs it. Arguments go to the game.
# With a display the game opens its window. Without one, and without arguments, it says what
# to do and lets the autoplay play the whole story headless on a saved game of its own,
# printing the transcript (the player's own saved game is not touched).
# scripts/play.sh --web [--port N] builds the game as a web page instead and serves it on
# loopback (port 8000 unless told), printing the address to open in a browser.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${1:-}" == --web ]]; then
  shift
  scripts/setup.sh web
  echo "play.sh: open the address below in a browser (Ctrl+C stops the server)"
  exec python3 scripts/web/serve.py build/web/site --port 8000 "$@"
fi
scripts/setup.sh release
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" || $# -gt 0 ]]; then
  exec build/release/town "$@"
fi
cat <<'TEXT'
play.sh: there is no display (DISPLAY and WAYLAND_DISPLAY are not set), so the game has no
window to open. To play, run scripts/play.sh on a desktop, or under a virtual display:
    Xvfb :1 & DISPLAY=:1 scripts/play.sh
To see the game without a display, take a screenshot:
    build/release/town --screenshot town.png --after 5
Meanwhile, here is the whole story played by the autoplay, headless:
TEXT
save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
build/release/town --autoplay --headless --save "$save/autoplay.db"
