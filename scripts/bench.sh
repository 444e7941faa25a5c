#!/usr/bin/env bash
# Release build without sanitizers; runs every benchmark and prints each one's ratio to its baseline.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/deps.sh
build=${BUILD_DIR:-build/bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCLIENT_BENCH=ON -DCLIENT_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
out=$(mktemp -d)
for b in "$build"/bench/bench_*; do
  [[ -x "$b" ]] || continue
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
       --benchmark_out="$out/$(basename "$b").json" --benchmark_out_format=json >/dev/null
done
/usr/bin/python3 bench/ratios.py "$out"/*.json
