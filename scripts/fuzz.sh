#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang and runs each for a bounded number of inputs, several
# at once. Non-zero when a target fails to build, a seed does not decode, or a target finds a crash.
# scripts/deps.sh installs what it needs. FUZZ_RUNS (default 50000) and FUZZ_SEED (default random,
# printed) repeat or lengthen a run; FUZZ_JOBS (default all cores) bounds the targets run at once.
# The file decoders' seeds come from the packed sample data, FUZZ_SAMPLE_DIR (default the test build's
# "sample" folder), made here when it is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

cxx=${FUZZ_CXX:-clang++-14}
command -v "$cxx" >/dev/null || { echo "fuzz: $cxx is missing (scripts/deps.sh installs it)" >&2; exit 1; }
build=${FUZZ_BUILD_DIR:-build/fuzz}
runs=${FUZZ_RUNS:-50000}
seed=${FUZZ_SEED:-$(( (RANDOM << 15 | RANDOM) + 1 ))}
parallel=${FUZZ_JOBS:-$(nproc)}
main_build=${BUILD_DIR:-build/asan}
sample=${FUZZ_SAMPLE_DIR:-$main_build/sample}

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null || cmake --build "$build" -j1  # again, to show the error

if [[ ! -f "$sample/Data/Config.rpk" ]]; then
  # The sample is packed by the client's own build, configured as scripts/test.sh does.
  cmake -S . -B "$main_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithAsserts -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DCLIENT_SANITIZE=ON -DCLIENT_WERROR=ON >/dev/null
  cmake --build "$main_build" -j"$(nproc)" --target sample_data >/dev/null
fi

work="$build/run"
rm -rf "$work"
mkdir -p "$work/artifacts"
/usr/bin/python3 fuzz/make_seeds.py "$work/corpus" "$sample"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# One target: its seeds alone, each of which must decode, then the bounded run. Its log and exit code
# and time go to files under $work.
run_target() {
  local target=$1 max_len=$2 options=$3 log="$work/$1.log" start=$SECONDS rc=0
  FUZZ_SEEDS_DECODE=1 "$build/fuzz_$target" "$work/corpus/$target"/* >"$work/$target.seeds.log" 2>&1 || rc=$?
  if (( rc == 0 )); then
    # shellcheck disable=SC2086  # the options are words
    "$build/fuzz_$target" -runs="$runs" -max_len="$max_len" -seed="$seed" -timeout=10 $options \
      -artifact_prefix="$work/artifacts/$target-" "$work/corpus/$target" >"$log" 2>&1 || rc=$?
  else
    cp "$work/$target.seeds.log" "$log"
  fi
  echo "$rc $((SECONDS - start))" >"$work/$target.result"
}

targets=()
while read -r target max_len options; do
  [[ -z "$target" || "$target" == \#* ]] && continue
  targets+=("$target")
  while (( $(jobs -rp | wc -l) >= parallel )); do wait -n || true; done
  run_target "$target" "$max_len" "$options" &
done <fuzz/targets.txt
wait

failed=0
for target in "${targets[@]}"; do
  log="$work/$target.log"
  read -r rc secs <"$work/$target.result"
  if (( rc == 0 )); then
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)
    echo "fuzz: $target ok, $runs runs, ${cov:-no coverage line}, seed $seed, $secs s"
  else
    failed=1
    echo "fuzz: $target FAILED (seed $seed); log $log"
    grep -E 'ERROR|fuzz property failed|a seed does not decode|runtime error|SUMMARY' "$log" | head -5 || true
    for a in "$work/artifacts/$target-"*; do
      [[ -f "$a" ]] && echo "  input $a: $(od -An -v -tx1 "$a" | tr -d ' \n' | head -c 2000)"
    done
  fi
done
exit "$failed"
