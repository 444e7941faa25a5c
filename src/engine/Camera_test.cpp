/*
 * Checks the camera's conversions in two ways: against points worked out by hand, on the screen
 * and on a texture target, and by round trips that must return to their start. The fixture hangs
 * the main camera below a moved holder, so a conversion that used the local position instead of
 * the world position would fail.
 */
#include "engine/Camera.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& got, const Vector3& want, float tolerance, const char* what) {
  EXPECT_NEAR(got.x, want.x, tolerance) << what;
  EXPECT_NEAR(got.y, want.y, tolerance) << what;
  EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

struct CameraTest : ::testing::Test {
  TestLoop loop;
  // The world camera follows its holder: its position is the object's world position.
  SceneObject* holder = loop.scene().CreateObject("Scene 2D Root");
  // Members initialise in order of declaration, so loop and holder must stay above this one. The
  // world position adds up to (100 + 900, -20 + 520, -4 - 6) = (1000, 500, -10).
  Camera* main = [this] {
    holder->transform().localPosition = {100, -20, -4};
    SceneObject* o = loop.scene().CreateObject("Main Camera", holder);
    o->transform().localPosition = {900, 520, -6};
    return o->AddComponent<Camera>();
  }();
};

TEST_F(CameraTest, PointsWorkedOutByHandOnTheScreenAndOnATexture) {
  EXPECT_EQ(main->pixelWidth(), 1280);
  EXPECT_EQ(main->pixelHeight(), 720);
  // Centre (1000, 500); 360 half height and 640 half width; the screen's origin is bottom-left.
  ExpectNear(main->WorldToScreenPoint({1000, 500, 0}), {640, 360, 10}, 1e-4f, "centre");
  // 1000 - 640 = 360 and 500 - 360 = 140 are the left and bottom edges; the depth is 0 - (-10) =
  // 10.
  ExpectNear(main->WorldToScreenPoint({360, 140, 0}), {0, 0, 10}, 1e-4f, "bottom-left");
  ExpectNear(main->WorldToScreenPoint({1640, 860, -10}), {1280, 720, 0}, 1e-4f, "top-right");
  // (1320 - 1000) / 1280 + 0.5 = 0.75 and (320 - 500) / 720 + 0.5 = 0.25.
  ExpectNear(main->WorldToViewportPoint({1320, 320, 0}), {0.75f, 0.25f, 10}, 1e-6f, "viewport");
  ExpectNear(main->ViewportToWorldPoint({0, 1, 10}), {360, 860, 0}, 1e-4f, "viewport corner");

  // A preview camera renders a 512 x 512 texture.
  Camera* preview = loop.scene().CreateObject("Preview Camera")->AddComponent<Camera>();
  // Half of 512, so one world unit is one pixel. The camera sits at the origin, which puts y 128
  // at 128 + 256 = 384.
  preview->orthographicSize = 256;
  ASSERT_TRUE(preview->SetTargetSize(512, 512));
  ExpectNear(preview->WorldToScreenPoint({-256, 128, 0}), {0, 384, 0}, 1e-4f, "preview");
  CapturedLog log{"camera_target"};
  EXPECT_FALSE(preview->SetTargetSize(0, 512));
  // The refused size must not have replaced the earlier one, not even in part.
  EXPECT_EQ(preview->pixelWidth(), 512);
  EXPECT_NE(log.Text("Error").find("Camera 'Preview Camera': target size 0x512 refused"), std::string::npos);
}

TEST_F(CameraTest, ScreenAndViewportRoundTrips) {
  // An uneven size, so that the scale between units and pixels is no round number that would hide
  // rounding.
  main->orthographicSize = 333.3f;
  for (const Vector3& world : {Vector3{1000, 500, 0}, Vector3{-12345.25f, 678.5f, 3.5f}, Vector3{1.1f, 2.2f, -7},
                               Vector3{40960.75f, 20480.125f, 0.0123f}}) {
    // Near 40960 neighbouring floats are about 0.004 apart, so the tolerance cannot be much finer
    // than 0.01.
    ExpectNear(main->ScreenToWorldPoint(main->WorldToScreenPoint(world)), world, 1e-2f, "world-screen-world");
    ExpectNear(main->ViewportToWorldPoint(main->WorldToViewportPoint(world)), world, 1e-2f, "world-viewport-world");
  }
  for (const Vector3& screen : {Vector3{0, 0, 10}, Vector3{1279.5f, 0.5f, 1}, Vector3{17, 713, 0}}) {
    ExpectNear(main->WorldToScreenPoint(main->ScreenToWorldPoint(screen)), screen, 1e-3f, "screen-world-screen");
  }
  // The last point lies outside 0..1: conversions extend past the view and do not clamp.
  for (const Vector3& viewport : {Vector3{0, 0, 0}, Vector3{0.25f, 0.9f, 2}, Vector3{1.5f, -0.5f, 0}}) {
    ExpectNear(main->WorldToViewportPoint(main->ViewportToWorldPoint(viewport)), viewport, 1e-5f,
               "viewport-world-viewport");
  }
}

}  // namespace
}  // namespace engine
