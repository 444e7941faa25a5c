/*
 * Reads the circle back from the line renderer's points. The tests build objects in a test loop,
 * step it once so that the component starts, and compare single points with hand-computed
 * positions, covering a scaled parent as well as the limits of the segment count.
 */
#include "shell/DrawCircle.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/LineRenderer.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

// The tolerance absorbs rounding: sine and cosine of multiples of pi rarely come out as exact
// zeros, and the points are narrowed to float.
void ExpectNear(const engine::Vector3& got, const engine::Vector3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

TEST(DrawCircleTest, DrawsAClosedCircleInTheLocalHorizontalPlaneWhenItStarts) {
  engine::TestLoop loop;
  engine::SceneObject* parent = loop.scene().CreateObject("Parent");
  parent->transform().localPosition = {10, 20, 0};
  parent->transform().localScale = {3, 3, 3};
  engine::SceneObject* object = loop.scene().CreateObject("Ring", parent);
  // The parent's scale stretches the child's offset: 10 + 3 * 30 = 100 and 20 + 3 * 10 = 50.
  object->transform().localPosition = {30, 10, 0};  // world (100, 50, 0)
  auto* line = object->AddComponent<engine::LineRenderer>();
  object->AddComponent<DrawCircle>();
  // Adding the component draws nothing yet; the step below starts it.
  EXPECT_EQ(line->positionCount(), 0);
  loop.Step();
  ASSERT_EQ(line->positionCount(), 101);
  // Radius 2 in the object's own units, 6 in the world's.
  ExpectNear(line->GetPosition(0), {106, 50, 0}, "0 degrees");
  ExpectNear(line->GetPosition(25), {100, 50, 6}, "90 degrees");
  ExpectNear(line->GetPosition(50), {94, 50, 0}, "180 degrees");
  ExpectNear(line->GetPosition(75), {100, 50, -6}, "270 degrees");
  ExpectNear(line->GetPosition(100), line->GetPosition(0), "closed");
}

TEST(DrawCircleTest, NoSegmentsOrTooManyDrawNothing) {
  engine::TestLoop loop;
  for (int segments : {0, -3, INT_MIN, INT_MAX}) {
    engine::SceneObject* object = loop.scene().CreateObject("Ring");
    auto* line = object->AddComponent<engine::LineRenderer>();
    // Four points are put in beforehand, so that a count of 0 proves the old line was cleared and
    // not merely left alone.
    line->SetPositionCount(4);
    auto* circle = object->AddComponent<DrawCircle>();
    circle->segments = segments;
    loop.Step();
    EXPECT_EQ(line->positionCount(), 0) << segments;
  }
  // Three segments make a closed triangle; an object without a line renderer draws nothing.
  engine::SceneObject* object = loop.scene().CreateObject("Triangle");
  auto* line = object->AddComponent<engine::LineRenderer>();
  auto* circle = object->AddComponent<DrawCircle>();
  circle->segments = 3;
  circle->radius = 1;
  loop.scene().CreateObject("Bare")->AddComponent<DrawCircle>();
  loop.Step();
  ASSERT_EQ(line->positionCount(), 4);
  // Point 1 of 3 lies at 360 / 3 = 120 degrees: cosine -0.5, sine 0.866.
  ExpectNear(line->GetPosition(1), {-0.5f, 0, 0.8660254f}, "120 degrees");
}

}  // namespace
}  // namespace game
