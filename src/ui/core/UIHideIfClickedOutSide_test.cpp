#include "ui/core/UIHideIfClickedOutSide.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

struct HideTest : ::testing::Test {
  ~HideTest() override { engine::Input::Reset(); }
  // A 200 x 100 panel in the middle of the screen: x 540..740, y 310..410.
  engine::SceneObject* Panel() {
    engine::SceneObject* object = loop.scene().CreateObject("Panel");
    object->AddComponent<engine::RectTransform>()->sizeDelta = {200, 100};
    return object;
  }
  void Press(float x, float y) {
    engine::Input::PointerDown({x, y});
    loop.Step(0.05f);
  }
  void Move(float x, float y) {
    engine::Input::PointerMove({x, y});
    loop.Step(0.05f);
  }
  engine::TestLoop loop;
};

TEST_F(HideTest, APressOutsideHidesThePanelATenthOfASecondLater) {
  engine::SceneObject* panel = Panel();
  auto* hide = panel->AddComponent<UIHideIfClickedOutSide>();
  int hidden = 0;
  hide->Hidden = [&] { ++hidden; };
  Press(600, 350);
  engine::Input::PointerUp();
  loop.Steps(4, 0.05f);
  EXPECT_TRUE(panel->activeSelf()) << "a press inside";

  Press(100, 100);
  engine::Input::PointerUp();
  loop.Step(0.04f);
  EXPECT_TRUE(panel->activeSelf());
  loop.Step(0.07f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(hidden, 1);

  // Hidden otherwise before its time, it does not hide again when shown.
  panel->SetActive(true);
  Press(100, 100);
  panel->SetActive(false);
  panel->SetActive(true);
  loop.Steps(4, 0.05f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace game
