#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the gift service's tests and benchmark.
# Usage: scripts/postgres.sh start DIR   makes a cluster in a new temporary folder, listening
#                                         on a free loopback port; writes its address to DIR/url
#        scripts/postgres.sh stop DIR    stops that cluster and removes its folder
# Run as root, the cluster runs as the unprivileged user "postgres".
set -euo pipefail
command=${1:?start or stop}
dir=${2:?a folder for the address of the cluster}
bin=$(find /usr/lib/postgresql -maxdepth 2 -name bin -type d | sort -V | tail -1)
as=()
if [[ $(id -u) -eq 0 ]]; then as=(runuser -u postgres --); fi

stop() {
  [[ -f "$dir/folder" ]] || return 0
  local data
  data=$(cat "$dir/folder")
  "${as[@]}" "$bin/pg_ctl" -D "$data/db" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$data" "$dir/folder" "$dir/url"
}

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

start() {
  stop
  mkdir -p "$dir"
  local data port
  data=$(mktemp -d "${TMPDIR:-/tmp}/town-postgres-XXXXXX")
  echo "$data" >"$dir/folder"
  ((${#as[@]})) && chown postgres "$data"
  "${as[@]}" "$bin/initdb" -D "$data/db" -U town --auth=trust -E UTF8 >"$data/initdb.log" 2>&1
  # Another program may take the free port before the server does: try a few.
  for _ in 1 2 3 4 5; do
    port=$(free_port)
    if "${as[@]}" "$bin/pg_ctl" -D "$data/db" -l "$data/server.log" -w -t 30 \
      -o "-p $port -k $data -c listen_addresses=127.0.0.1 -c max_connections=400" \
      start >/dev/null; then
      echo "postgresql://town@127.0.0.1:$port/postgres" >"$dir/url"
      return 0
    fi
  done
  cat "$data/server.log" >&2
  return 1
}

case "$command" in
  start) start ;;
  stop) stop ;;
  *) echo "unknown command: $command" >&2; exit 2 ;;
esac
