#include "engine/Random.h"

#include <random>

namespace engine {

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

std::int32_t Random::Range(std::int32_t min, std::int32_t max) {
  if (max <= min) return min;
  // Worked in 64 bits so that the widest range does not overflow.
  std::uniform_int_distribution<std::int64_t> pick(min, static_cast<std::int64_t>(max) - 1);
  return static_cast<std::int32_t>(pick(Generator()));
}

}  // namespace engine
