/*
 * Checks Range at its bounds, on empty ranges and over the widest one, and that a seed repeats its
 * sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

namespace engine {
namespace {

TEST(Random, RangeKeepsToItsBoundsAndASeedRepeatsTheSequence) {
  Random::Seed(7);
  std::set<std::int32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(3, 5));
  EXPECT_EQ(seen, (std::set<std::int32_t>{3, 4}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(6, 2), 6);
  // max - min does not fit in 32 signed bits here.
  const std::int32_t wide = Random::Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);

  Random::Seed(11);
  const std::int32_t a = Random::Range(0, 1000000);
  Random::Seed(11);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}

}  // namespace
}  // namespace engine
