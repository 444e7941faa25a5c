/*
 * Renders a circle directly, without stepping the loop, and reads the points back from the line
 * renderer.
 */
#include "world/CircleMaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/LineRenderer.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

struct CircleMakerTest : ::testing::Test {
  engine::TestLoop loop;
  engine::SceneObject* object = loop.scene().CreateObject("Area");
  // Added before the maker, whose Awake looks for it on the same object.
  engine::LineRenderer* line = object->AddComponent<engine::LineRenderer>();
  CircleMaker* circle = object->AddComponent<CircleMaker>();
};

TEST_F(CircleMakerTest, TheDefaultsGoRoundSixPointTwoEightTimes) {
  object->transform().localPosition = {300, 200, 0.02f};
  circle->LineWidth = 3;
  circle->Render();
  ASSERT_EQ(line->positionCount(), 628);
  EXPECT_EQ(line->startWidth, 3);
  EXPECT_EQ(line->endWidth, 3);
  for (int i : {0, 99, 627}) {
    double theta = (i + 1) * 2 * std::numbers::pi * 0.01f;
    engine::Vector3 p = line->GetPosition(i);
    EXPECT_NEAR(p.x, 300 + 10 * std::cos(theta), 1e-3) << i;
    EXPECT_NEAR(p.y, 200 + 10 * std::sin(theta), 1e-3) << i;
    // The object sits at depth 0.02, but the points are written at 0.
    EXPECT_EQ(p.z, 0);
  }
  // A hundred points a turn: the hundredth is back near the start of the turn.
  EXPECT_NEAR(line->GetPosition(99).x, 310, 0.01);
}

TEST_F(CircleMakerTest, AStepThatGivesNoPointsOrTooManyDrawsNothing) {
  // A step of 7 is longer than a turn of 6.28, so no point fits; 1e-12 would need about 6.28e12
  // points, more than an int holds.
  for (float step : {0.0f, -0.01f, std::numeric_limits<float>::quiet_NaN(), 7.0f, 1e-12f}) {
    // Drawing 628 points first shows that the bad step clears an existing circle.
    circle->ThetaScale = 0.01f;
    circle->Render();
    ASSERT_EQ(line->positionCount(), 628);
    circle->ThetaScale = step;
    circle->Render();
    EXPECT_EQ(line->positionCount(), 0) << step;
  }
}

}  // namespace
}  // namespace game
