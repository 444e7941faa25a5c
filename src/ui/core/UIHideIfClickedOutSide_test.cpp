/*
 * Checks a press inside the panel, a press outside it, and a pending hide that is overtaken when
 * the panel is hidden some other way.
 */
#include "ui/core/UIHideIfClickedOutSide.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "ui/core/PointerTestSupport.h"

namespace game {
namespace {

using HideTest = testing::PointerTest;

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
  // 0.04 seconds falls short of the 0.1 second delay, and 0.04 + 0.07 = 0.11 is past it.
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
  // 0.2 seconds is twice the delay, so a hide left pending would show here.
  loop.Steps(4, 0.05f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace game
