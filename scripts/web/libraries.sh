#!/usr/bin/env bash
# Builds the C libraries the game uses, for the browser, from Debian's source packages of the
# versions installed here. They go into a cache outside the checkout, keyed by those versions,
# the compiler and this script, so that the build runs once per machine.
# Prints the prefix on the last line of stdout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/env.sh"
jobs=${TOWN_JOBS:-$(nproc)}
prefix=$(web_prefix)
mkdir -p "$web_cache"
exec 9>"$web_cache/lock"
flock 9
if [[ -f "$prefix/.complete" ]]; then
  echo "web libraries: cached in $prefix" >&2
  echo "$prefix"
  exit 0
fi

# Installed in place (packages record their prefix); complete only once marked so.
work=$(mktemp -d "$web_cache/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
stage=$prefix
rm -rf "$stage"
mkdir -p "$stage" "$work/src" "$work/logs"
started=$SECONDS

# Runs one step with its output in a log, which is shown when it fails.
step() {
  local name=$1
  shift
  local t0=$SECONDS
  # In the background, so that errexit holds inside the step.
  (set -x; "$@") >"$work/logs/$name.log" 2>&1 &
  if ! wait $!; then
    tail -n 40 "$work/logs/$name.log" >&2
    echo "web libraries: $name failed (log above)" >&2
    exit 1
  fi
  echo "web libraries: $name $((SECONDS - t0)) s" >&2
}

fetch_sources() {
  cd "$work/src"
  local line source version
  local -a lines
  mapfile -t lines < <(web_source_versions)
  for line in "${lines[@]}"; do
    read -r source version <<<"$line"
    apt-get source --download-only -qq "$source=$version" >/dev/null
    dpkg-source --no-check -x "${source}_${version#*:}.dsc" "$source" >/dev/null
  done
}

cmake_build() {
  local dir=$1
  shift
  emcmake cmake -S "$work/src/$dir" -B "$work/build/$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$work/build/$dir" -j "$jobs"
  cmake --install "$work/build/$dir"
}

# zlib's CMake wants a Windows resource file that Debian's tarball leaves out.
build_zlib() {
  cd "$work/src/zlib"
  emconfigure ./configure --static --prefix="$stage"
  emmake make -j "$jobs" libz.a
  emmake make install
}

# fribidi's old config.sub does not know the wasm host; emconfigure needs none.
build_fribidi() {
  cd "$work/src/fribidi"
  emconfigure ./configure --prefix="$stage" --disable-shared --enable-static --disable-docs
  emmake make -j "$jobs"
  emmake make install
}

# The amalgamation is generated with the host's tools, then compiled alone.
build_sqlite() {
  mkdir -p "$work/build/sqlite" && cd "$work/build/sqlite"
  "$work/src/sqlite3/configure" >/dev/null
  make -j "$jobs" sqlite3.c
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
  emar rcs libsqlite3.a sqlite3.o
  install -D -m644 libsqlite3.a "$stage/lib/libsqlite3.a"
  install -D -m644 sqlite3.h "$stage/include/sqlite3.h"
  install -D -m644 "$work/src/sqlite3/src/sqlite3ext.h" "$stage/include/sqlite3ext.h" 2>/dev/null ||
    true
}

step sources fetch_sources
step zlib build_zlib
step libpng cmake_build libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
step freetype cmake_build freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
step harfbuzz cmake_build harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
  -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
step fribidi build_fribidi
step sqlite build_sqlite
step sdl2 cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
step sdl2_image cmake_build libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF
step sdl2_ttf cmake_build libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=ON
step sdl2_mixer cmake_build libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF

touch "$prefix/.complete"
echo "web libraries: built in $((SECONDS - started)) s into $prefix" >&2
echo "$prefix"
