#!/usr/bin/env bash
# Builds the fuzz targets with clang (in build/fuzz) and runs each one for the
# given number of seconds (default 60), one after the other. A finding stops
# the script with its input kept as build/fuzz/findings/<target>/crash-*.
# Inputs the fuzzer finds worth keeping go to build/fuzz/corpus/<target>; the
# seeds in fuzz/corpus/ are only read.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
jobs="${CL_JOBS:-$(nproc)}"
dir="$root/build/fuzz"

if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS]  (whole seconds per target, default 60)" >&2
  exit 2
fi

CXX="${CL_FUZZ_CXX:-clang++}" cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCL_FUZZ=ON -DCL_BUILD_TESTS=OFF -DCL_BUILD_BENCH=OFF -DCL_BUILD_SDL=OFF -DCL_WERROR=ON

targets=()
for src in "$root"/fuzz/fuzz_*.cpp; do
  targets+=("$(basename "$src" .cpp)")
done
cmake --build "$dir" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for t in "${targets[@]}"; do
  reader="${t#fuzz_}"
  corpus="$dir/corpus/$t"
  findings="$dir/findings/$t"
  mkdir -p "$corpus" "$findings"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$findings/")
  if [ -f "$root/fuzz/dict/$reader.dict" ]; then
    args+=(-dict="$root/fuzz/dict/$reader.dict")
  fi
  echo "== $t: $seconds s"
  # A hard stop well past the budget, should the fuzzer itself hang.
  timeout --kill-after=30 "$((seconds + 120))" \
    "$dir/fuzz/$t" "${args[@]}" "$corpus" "$root/fuzz/corpus/$reader" 2>"$dir/$t.log" || {
    tail -n 60 "$dir/$t.log" >&2
    echo "fuzz: $t found a problem; the input is in $findings" >&2
    exit 1
  }
  grep -E "^stat::number_of_executed_units|^Done" "$dir/$t.log" || true
done
echo "fuzz: no findings"
