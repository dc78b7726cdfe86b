#!/usr/bin/env bash
# Installs the Debian packages the game needs (when missing) and builds it.
# Usage: scripts/setup.sh [release|sanitize|web]   (default: release)
# web: the game as a web page in build/web/site, with the browser that tests it.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build ccache g++ clang-14 libclang-rt-14-dev pkg-config
  libsqlite3-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libfribidi-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libharfbuzz-dev
  libcurl4-openssl-dev libcpp-httplib-dev fonts-noto-core xvfb xauth sqlite3
  python3 espeak-ng vorbis-tools sox libboost-dev libpq-dev libssl-dev postgresql iproute2)
mode=${1:-release}
# The web page's compiler, the browser, and what builds its libraries from Debian's sources.
if [[ "$mode" == web ]]; then
  packages+=(emscripten chromium nodejs dpkg-dev tcl make gzip librsvg2-bin)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=900 update -qq
    apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

jobs=${TOWN_JOBS:-$(nproc)}
case "$mode" in
  release)
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j "$jobs"
    ;;
  sanitize)
    cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DTOWN_SANITIZE=ON >/dev/null
    cmake --build build/sanitize -j "$jobs"
    ;;
  web)
    if [[ $(id -u) -eq 0 ]]; then
      scripts/web/deb-src.sh
    elif [[ -z "$(apt-cache showsrc libsdl2 2>/dev/null)" ]]; then
      echo "apt has no source packages (deb-src). Run: sudo scripts/web/deb-src.sh"
      exit 1
    fi
    scripts/web/build.sh
    ;;
  *)
    echo "unknown build mode: $mode" >&2
    exit 2
    ;;
esac
