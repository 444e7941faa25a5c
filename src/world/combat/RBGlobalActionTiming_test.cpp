#include <gtest/gtest.h>

#include "shell/RBGlobal.h"

namespace game {
namespace {

TEST(RBGlobalActionTimingTest, SpeedsAsUnitsAndSeconds) {
  EXPECT_EQ(RBGlobal::MoveSpeedToPixel(16), 240);
  struct Case {
    int speed;
    float seconds;
  };
  // Clamped to 0..100.
  for (Case c : {Case{-5, 0.8f}, Case{0, 0.8f}, Case{50, 0.5f}, Case{100, 0.2f}, Case{150, 0.2f}}) {
    EXPECT_FLOAT_EQ(RBGlobal::AttackSpeedToFrameDuration(c.speed), c.seconds) << c.speed;
  }
  // A walk cycle: clamped to 0..30.
  for (Case c : {Case{-5, 0.8f}, Case{0, 0.8f}, Case{15, 0.45f}, Case{30, 0.1f}, Case{45, 0.1f}}) {
    EXPECT_FLOAT_EQ(RBGlobal::MoveSpeedToFrameDuration(c.speed), c.seconds) << c.speed;
  }
}

}  // namespace
}  // namespace game
