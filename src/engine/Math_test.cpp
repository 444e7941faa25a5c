#include "engine/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(SmoothDampTest, ClosesInWithoutPassingTheTarget) {
  // From 0 toward 10, smooth time 0.5 s, 60 frames a second: ω = 4, x = 1/15.
  float velocity = 0;
  float x = 1.0f / 15;
  float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float first = SmoothDamp(0, 10, velocity, 0.5f, 1.0f / 60);
  EXPECT_FLOAT_EQ(first, 10 + (-10 - 40.0f / 60) * k);
  EXPECT_FLOAT_EQ(velocity, 4 * (40.0f / 60) * k);
  float at = first;
  for (int i = 0; i < 600; ++i) {
    float next = SmoothDamp(at, 10, velocity, 0.5f, 1.0f / 60);
    ASSERT_GE(next, at) << i;
    ASSERT_LE(next, 10) << i;
    at = next;
  }
  EXPECT_NEAR(at, 10, 1e-3);

  struct Case {
    float current, target, velocity, smoothTime, dt, expected, velocityAfter;
  } cases[] = {
      {3, 10, 100, 0.5f, 0.25f, 10, 0},  // a running start would carry it past: stops on the target
      {-3, -10, -100, 0.5f, 0.25f, -10, 0},
      {10, 10, 5, 0.5f, 0.02f, 10, 0},  // already there: stays, at rest
      {3, 10, 2, 0.5f, 0, 3, 2},        // no time: nothing moves
  };
  for (const Case& c : cases) {
    float v = c.velocity;
    EXPECT_EQ(SmoothDamp(c.current, c.target, v, c.smoothTime, c.dt), c.expected) << c.current << " " << c.dt;
    EXPECT_EQ(v, c.velocityAfter) << c.current << " " << c.dt;
    EXPECT_FALSE(std::isnan(v));
  }

  // No smooth time, or a negative one, is the shortest allowed: there within a frame.
  for (float smoothTime : {0.0f, -1.0f}) {
    float v = 0;
    EXPECT_NEAR(SmoothDamp(3, 10, v, smoothTime, 0.02f), 10, 1e-3) << smoothTime;
    EXPECT_TRUE(std::isfinite(v));
  }

  Vector3 v3;
  Vector3 moved = SmoothDamp({0, 5, -10}, {10, 5, -10}, v3, 0.5f, 1.0f / 60);
  EXPECT_FLOAT_EQ(moved.x, first);
  EXPECT_EQ(moved.y, 5);
  EXPECT_EQ(moved.z, -10);
}

}  // namespace
}  // namespace engine
