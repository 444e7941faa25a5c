#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang and runs each for a bounded number of inputs.
# Non-zero when a target fails to build or finds a crash. scripts/deps.sh installs what it needs.
# FUZZ_RUNS (default 50000) and FUZZ_SEED (default random, printed) repeat or lengthen a run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

cxx=${FUZZ_CXX:-clang++-14}
command -v "$cxx" >/dev/null || { echo "fuzz: $cxx is missing (scripts/deps.sh installs it)" >&2; exit 1; }
build=${FUZZ_BUILD_DIR:-build/fuzz}
runs=${FUZZ_RUNS:-50000}
seed=${FUZZ_SEED:-$(( (RANDOM << 15 | RANDOM) + 1 ))}

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null || cmake --build "$build" -j1  # again, to show the error

work="$build/run"
rm -rf "$work"
mkdir -p "$work/artifacts"
/usr/bin/python3 fuzz/make_seeds.py "$work/corpus"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=0
for target in reassembly records inflate tables; do
  log="$work/$target.log"
  start=$SECONDS
  if "$build/fuzz_$target" -runs="$runs" -max_len=4096 -seed="$seed" -timeout=10 \
       -artifact_prefix="$work/artifacts/$target-" "$work/corpus/$target" >"$log" 2>&1; then
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)
    echo "fuzz: $target ok, $runs runs, ${cov:-no coverage line}, seed $seed, $((SECONDS - start)) s"
  else
    failed=1
    echo "fuzz: $target FAILED (seed $seed); log $log"
    grep -E 'ERROR|fuzz property failed|runtime error|SUMMARY' "$log" | head -5 || true
    for a in "$work/artifacts/$target-"*; do
      [[ -f "$a" ]] && echo "  input $a: $(od -An -v -tx1 "$a" | tr -d ' \n' | head -c 2000)"
    done
  fi
done
exit "$failed"
