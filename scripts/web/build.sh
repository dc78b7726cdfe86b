#!/usr/bin/env bash
# Builds the game as a web page into build/web/site (the libraries first, once per machine).
# TOWN_WEB_CONTENT=DIR packs that content folder instead of the game's own.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web/env.sh
prefix=$(scripts/web/libraries.sh | tail -n 1)
jobs=${TOWN_JOBS:-$(nproc)}
# Only the libraries' own package files: never the host's.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
if [[ ! -f build/web/CMakeCache.txt ]] || ! grep -q "^CMAKE_FIND_ROOT_PATH:.*=$prefix\$" \
  build/web/CMakeCache.txt; then
  rm -rf build/web
  emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
fi
cmake build/web -DTOWN_WEB_CONTENT="$(realpath "${TOWN_WEB_CONTENT:-content}")" >/dev/null
cmake --build build/web -j "$jobs"
