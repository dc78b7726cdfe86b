#!/usr/bin/env bash
# Builds the fuzz targets with clang 14 and runs them side by side on their seed corpora.
# Usage: fuzz/run.sh [seconds per target] [target...]   (default 60 s, every target)
# Runs TOWN_JOBS targets at a time (default: all). Each target's output goes to
# build/fuzz/logs/NAME.log, what it finds to build/fuzz/findings/NAME-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DTOWN_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "${TOWN_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"
mkdir -p build/fuzz/findings build/fuzz/logs

run_one() {
  local name=$1 seconds=$2 seeds="fuzz/corpus/$1/"
  # A scratch corpus keeps what the run learns out of the seeds kept in git.
  local work="build/fuzz/corpus/$name" log="build/fuzz/logs/$name.log"
  mkdir -p "$work"
  # Inputs may grow to twice the largest seed, and to 4 KiB at least.
  local largest max_len
  largest=$(wc -c "$seeds"* | sort -n | tail -2 | head -1 | awk '{print $1}')
  max_len=$((largest * 2 > 4096 ? largest * 2 : 4096))
  local status=0 cpu TIMEFORMAT='%U %S'
  # The loaded machine may give a target less than its wall time, so its CPU time is reported.
  cpu=$({ time "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$name-" "$work" "$seeds" \
    >"$log" 2>&1 || status=$?; } 2>&1)
  cpu=$(awk '{printf "%.0f", $1 + $2}' <<<"$cpu")
  local runs cov
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
  if ((status == 0)); then
    echo "fuzz_$name: 0 findings, ${runs:-?} runs, $cov, ${cpu} CPU-s"
  else
    echo "fuzz_$name: FAILED (status $status), see $log"
    tail -40 "$log"
  fi
  return "$status"
}
export -f run_one

printf '%s\n' "${targets[@]}" |
  xargs -P "${TOWN_JOBS:-${#targets[@]}}" -I{} bash -c 'run_one "$@"' _ {} "$seconds"
