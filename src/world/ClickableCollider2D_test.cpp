/*
 * Drives the simulated pointer and checks that a click reaches one collider, the front one, and
 * only when press and release both land on it. The fixture's camera lays screen pixels onto equal
 * world points, Press and Release each run one frame after changing the pointer, and the handlers
 * append their object's name to one shared list, which the test compares.
 */
#include "world/ClickableCollider2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "shell/Global.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

struct ClickableCollider2DTest : ::testing::Test {
  engine::TestLoop loop;
  std::vector<std::string> clicks;

  ClickableCollider2DTest() {
    ResetGameState();
    engine::SceneObject* eye = loop.scene().CreateObject("MainCamera");
    eye->transform().localPosition = {640, 360, -10};  // screen pixels onto the same world point
    Global::MainCamera = eye->AddComponent<engine::Camera>();
  }
  // Pointer state and game globals are static and outlive the fixture, so both are put back for
  // the next test.
  ~ClickableCollider2DTest() override {
    engine::Input::Reset();
    ResetGameState();
  }

  engine::SceneObject* Clickable(const std::string& name, engine::Vector3 at, engine::Vector2 size) {
    engine::SceneObject* o = loop.scene().CreateObject(name);
    o->transform().localPosition = at;
    o->AddComponent<engine::BoxCollider2D>()->size = size;
    o->AddComponent<ClickableCollider2D>()->OnClick = [this, name] { clicks.push_back(name); };
    return o;
  }
  void Press(engine::Vector2 at) {
    engine::Input::PointerDown(at);
    loop.Step(0.02f);
  }
  // The pointer moves before it goes up, so the release counts at the new place and not where the
  // press was.
  void Release(engine::Vector2 at) {
    engine::Input::PointerMove(at);
    engine::Input::PointerUp();
    loop.Step(0.02f);
  }
};

TEST_F(ClickableCollider2DTest, APressAndReleaseReachTheFrontMostColliderOnly) {
  // With boxes centred on their objects, back spans x 250 to 350 and front 270 to 370, so 330 lies
  // in both and 260 only in back. The camera looks from z -10, which puts the smaller z in front.
  Clickable("back", {300, 300, 0.03f}, {100, 100});
  engine::SceneObject* front = Clickable("front", {320, 300, 0.02f}, {100, 100});
  Clickable("aside", {600, 300, 0.01f}, {50, 50});
  loop.Step(0.02f);

  Press({330, 300});  // both hold it
  Release({330, 300});
  Press({260, 300});  // the back one only
  Release({262, 301});
  Press({330, 300});  // released elsewhere: no click
  Release({600, 300});
  Press({600, 300});  // pressed elsewhere, released on it: none either
  Release({330, 300});
  EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));

  // Without its collider's object active, the one behind takes the press.
  front->SetActive(false);
  loop.Step(0.02f);
  Press({330, 300});
  Release({330, 300});
  EXPECT_EQ(clicks.back(), "back");
}

}  // namespace
}  // namespace game
