#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test, then the same with ThreadSanitizer in a build folder of its own, then the fuzz targets; last it
# builds the benchmarks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/deps.sh

build=${BUILD_DIR:-build/asan}
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithAsserts \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DCLIENT_SANITIZE=ON -DCLIENT_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1:strict_init_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300

tsan_build=${TSAN_BUILD_DIR:-$(dirname "$build")/tsan}
cmake -S . -B "$tsan_build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithAsserts \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DCLIENT_SANITIZE_THREAD=ON -DCLIENT_WERROR=ON >/dev/null
cmake --build "$tsan_build" -j"$jobs"
TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp} \
  ctest --test-dir "$tsan_build" --output-on-failure -j"$jobs" --timeout 300

FUZZ_RUNS=50000 scripts/fuzz.sh

# The benchmarks are built, not run (scripts/bench.sh runs them), so one that stops compiling shows
# here. Warnings stay warnings: gcc's -O3 reports false overlaps inside std::string.
bench_build=${BENCH_BUILD_DIR:-$(dirname "$build")/bench}
cmake -S . -B "$bench_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCLIENT_BENCH=ON -DCLIENT_TESTS=OFF >/dev/null
cmake --build "$bench_build" -j"$jobs"
