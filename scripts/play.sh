#!/usr/bin/env bash
# Sets everything up, builds the game in release mode and runs it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
exec build/release/town "$@"
