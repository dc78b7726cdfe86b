#!/usr/bin/env bash
# Sets everything up, builds the game in release mode and runs it. Arguments go to the game.
# With a display the game opens its window; without one it plays headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec build/release/town "$@"
fi
echo "play.sh: no display found, playing headless" >&2
exec build/release/town --headless "$@"
