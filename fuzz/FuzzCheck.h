#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property is a crash, so libFuzzer keeps the input that shows it.
inline void FuzzCheck(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz property failed: %s\n", what);
  std::abort();
}

// Called where a target meets its decoder's error. scripts/fuzz.sh first runs each target over its
// seeds alone with FUZZ_SEEDS_DECODE set: a seed the decoder refuses starts the fuzzer nowhere.
inline void SeedRejected(const char* what) {
  static const bool seedsOnly = std::getenv("FUZZ_SEEDS_DECODE") != nullptr;
  if (!seedsOnly) return;
  std::fprintf(stderr, "fuzz: a seed does not decode: %s\n", what);
  std::abort();
}
