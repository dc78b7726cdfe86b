#!/usr/bin/env bash
# Makes apt able to fetch source packages: a deb-src twin of each Debian archive it uses.
# Needs root; does nothing when deb-src entries exist already.
set -euo pipefail
lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
if grep -qsE '^(Types:.*deb-src|deb-src )' "${lists[@]}"; then
  exit 0
fi
twin=/etc/apt/sources.list.d/town-deb-src
if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
  for f in /etc/apt/sources.list.d/*.sources; do
    sed -E 's/^Types:.*/Types: deb-src/' "$f"
    echo
  done >"$twin.sources"
else
  sed -nE 's/^deb (.*)/deb-src \1/p' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    2>/dev/null >"$twin.list"
fi
apt-get -o DPkg::Lock::Timeout=900 update -qq
