#!/usr/bin/env bash
# Builds the fuzz targets with clang 14 and runs each for a while on its seed corpus.
# Usage: fuzz/run.sh [seconds per target]   (default 60; findings land in build/fuzz/findings)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DTOWN_FUZZ=ON >/dev/null
mkdir -p build/fuzz/findings
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  cmake --build build/fuzz --target "fuzz_$name" -j "${TOWN_JOBS:-$(nproc)}"
  # A scratch corpus keeps what the run learns out of the seeds kept in git.
  work="build/fuzz/corpus/$name"
  mkdir -p "$work"
  # Inputs may grow to twice the largest seed, and to 4 KiB at least.
  largest=$(wc -c "$seeds"* | sort -n | tail -2 | head -1 | awk '{print $1}')
  max_len=$((largest * 2 > 4096 ? largest * 2 : 4096))
  "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="build/fuzz/findings/$name-" "$work" "$seeds"
done
