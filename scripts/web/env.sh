# Sourced by the web scripts: where the browser build's libraries live, and the tool settings
# that Debian's emscripten needs.
web_cache=${TOWN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/town-web}
# Node from outside Debian does not look in Debian's module folder (emcc needs acorn from
# there), and node 20's own fetch() cannot load .wasm files from disk.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch

# The Debian source packages the browser build compiles.
web_sources=(zlib libpng1.6 freetype harfbuzz fribidi sqlite3 libsdl2 libsdl2-image libsdl2-ttf
  libsdl2-mixer)

# "source version" of each, the newest apt knows, one a line.
web_source_versions() {
  local source version
  for source in "${web_sources[@]}"; do
    version=$(apt-cache showsrc --only-source "$source" | sed -n 's/^Version: //p' | sort -V |
      tail -n 1)
    [[ -n "$version" ]] || { echo "web: apt knows no source package $source" >&2; return 1; }
    echo "$source $version"
  done
}

# The library prefix for these sources, this compiler and this recipe.
web_prefix() {
  local key
  key=$({ web_source_versions; emcc --version | sed -n 1p
    cat "$(dirname "${BASH_SOURCE[0]}")/libraries.sh"; } | sha256sum | cut -c1-16)
  echo "$web_cache/libs-$key"
}
