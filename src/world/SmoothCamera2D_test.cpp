/*
 * Runs SmoothCamera2D and FollowTarget side by side on two camera objects that follow one leader.
 * The fixture puts both at the same place, the tests hand them the leader, and stepping the loop
 * moves them. Covered are a leader that cannot be followed, the eased and the immediate approach,
 * and the depth that has to survive both.
 */
#include "world/SmoothCamera2D.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "world/FollowTarget.h"

namespace game {
namespace {

struct FollowingTest : ::testing::Test {
  engine::TestLoop loop;
  engine::SceneObject* eye = loop.scene().CreateObject("MainCamera");
  SmoothCamera2D* smooth = nullptr;
  engine::SceneObject* radar = loop.scene().CreateObject("RadarMapCamera");
  FollowTarget* follow = radar->AddComponent<FollowTarget>();
  engine::SceneObject* leader = loop.scene().CreateObject("Leader");

  FollowingTest() {
    // SmoothCamera2D looks up its Camera in Start, so the Camera is in place before the first
    // step. With it, the eased path goes through the viewport conversion.
    eye->AddComponent<engine::Camera>();
    smooth = eye->AddComponent<SmoothCamera2D>();
    for (engine::SceneObject* o : {eye, radar}) o->transform().localPosition = {100, 200, -10};
    // Its depth differs from the cameras' -10, so a copied z would show.
    leader->transform().localPosition = {160, 120, 0.012f};
  }
};

TEST_F(FollowingTest, WithoutATargetToFollowEverythingStaysPut) {
  struct Case {
    std::string name;
    // Null leaves both targets unset; the others lose a leader that was already assigned.
    void (*lose)(engine::SceneObject& leader);
  } cases[] = {
      {"never given", nullptr},
      {"pooled", [](engine::SceneObject& l) { l.SetActive(false); }},
      {"destroyed", [](engine::SceneObject& l) { engine::Destroy(&l); }},
  };
  for (const Case& c : cases) {
    if (c.lose) {
      smooth->Target = leader;
      follow->Target = leader;
      c.lose(*leader);
    }
    loop.Steps(3, 0.05f);
    for (engine::SceneObject* o : {eye, radar})
      EXPECT_EQ(o->transform().localPosition, (engine::Vector3{100, 200, -10})) << c.name << " " << o->name();
    // The old leader is inactive or destroyed by now, so the next case needs a fresh one.
    if (c.lose) leader = loop.scene().CreateObject("Leader");
  }
}

TEST_F(FollowingTest, TheRadarTakesTheTargetAtOnceAndTheMainCameraEasesInKeepingItsDepth) {
  smooth->Target = leader;
  follow->Target = leader;
  loop.Step(0.05f);
  EXPECT_EQ(radar->transform().localPosition, (engine::Vector3{160, 120, -10}));
  engine::Vector3 at = eye->transform().localPosition;
  engine::Vector3 velocity;
  // One step from rest, with the goal's z already at the camera's own depth: centring the leader
  // in the view shifts x and y only.
  engine::Vector3 expected = engine::SmoothDamp({100, 200, -10}, {160, 120, -10}, velocity, 0.05f, 0.05f);
  EXPECT_NEAR(at.x, expected.x, 1e-3);
  EXPECT_NEAR(at.y, expected.y, 1e-3);
  EXPECT_GT(at.x, 100);
  EXPECT_EQ(at.z, -10);
  // Ten more frames are 0.5 s, ten times the damping time, enough to come within 0.01.
  loop.Steps(10, 0.05f);
  EXPECT_NEAR(eye->transform().localPosition.x, 160, 0.01);
  EXPECT_NEAR(eye->transform().localPosition.y, 120, 0.01);

  // Without smoothing it takes the target's local x and y as the radar does.
  smooth->_UseSmoothDampTime = false;
  // The leader's z of 3 must not reach the camera, which stays at -10.
  leader->transform().localPosition = {-5, 7, 3};
  loop.Step(0.05f);
  EXPECT_EQ(eye->transform().localPosition, (engine::Vector3{-5, 7, -10}));
}

}  // namespace
}  // namespace game
