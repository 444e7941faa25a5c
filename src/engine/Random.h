#pragma once

#include <cstdint>

namespace engine {

// The client's one random source for game rules; tests seed it to get a known sequence.
class Random {
 public:
  static void Seed(std::uint32_t seed);
  // An integer from min inclusive to max exclusive; min when max is not above it.
  static std::int32_t Range(std::int32_t min, std::int32_t max);
};

}  // namespace engine
