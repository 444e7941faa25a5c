/*
 * Checks three small widgets in a test loop: tab selection by call and by click, the alpha of a
 * flickering label over time, and a rect that takes its size from another one.
 */
#include "ui/core/UITabPanel.h"

#include <gtest/gtest.h>

#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/TestLoop.h"
#include "ui/core/TargetContentSizeFitter.h"
#include "ui/core/UIFlicker.h"

namespace game {
namespace {

TEST(SmallWidgetsTest, ATabShowsItsContentAloneAndReportsItself) {
  engine::TestLoop loop;
  auto* panel = loop.scene().CreateObject("tabs")->AddComponent<UITabPanel>();
  for (int i = 0; i < 3; ++i) {
    UITab tab;
    tab.Header = loop.scene().CreateObject("header")->AddComponent<engine::Toggle>();
    tab.Content = loop.scene().CreateObject("content");
    panel->Tabs.push_back(tab);
  }
  std::vector<int> reported;
  panel->SelectTab = [&](int i) { reported.push_back(i); };
  // The panel's Start subscribes to the headers, so a step has to pass before the click below can
  // reach Select.
  loop.Step();
  panel->Select(1);
  panel->Tabs[2].Header->Click();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(panel->Tabs[static_cast<std::size_t>(i)].Content->activeSelf(), i == 2) << i;
    EXPECT_EQ(panel->Tabs[static_cast<std::size_t>(i)].Header->isOn(), i == 2) << i;
  }
  // One report for each selection: Select also switches the headers, and that must not add reports
  // of its own.
  EXPECT_EQ(reported, (std::vector<int>{1, 2}));
  panel->Select(7);
  EXPECT_EQ(panel->Selected(), 2) << "no such tab";
}

TEST(SmallWidgetsTest, FlickerAndSizeFitter) {
  engine::TestLoop loop;
  engine::SceneObject* object = loop.scene().CreateObject("flicker");
  auto* flicker = object->AddComponent<UIFlicker>();
  flicker->UIText = object->AddComponent<engine::Label>();
  flicker->_Duration = 1.0f;
  flicker->Play();
  EXPECT_EQ(flicker->Alpha(), 0);
  loop.Step(0.25f);
  // With a duration of 1 the alpha rises for half a second and falls for the next: 0.5 at 0.25 s,
  // 1 at 0.5 s, 0.5 again at 0.75 s.
  EXPECT_FLOAT_EQ(flicker->Alpha(), 0.5f);
  loop.Step(0.25f);
  EXPECT_FLOAT_EQ(flicker->Alpha(), 1);
  loop.Step(0.25f);
  EXPECT_FLOAT_EQ(flicker->UIText->color.a, 0.5f);
  flicker->Hide();
  loop.Step(0.25f);
  EXPECT_EQ(flicker->Alpha(), 0);

  auto* target = loop.scene().CreateObject("target")->AddComponent<engine::RectTransform>();
  target->sizeDelta = {300, 40};
  engine::SceneObject* fitted = loop.scene().CreateObject("fitted");
  fitted->AddComponent<engine::RectTransform>()->sizeDelta = {10, 10};
  auto* fitter = fitted->AddComponent<TargetContentSizeFitter>();
  fitter->Target = target;
  fitter->_MaxWidth = 200;
  fitter->_FitHeight = true;
  loop.Step();
  // The target is 300 wide, so the width stops at _MaxWidth, 200; the height follows the target's
  // 40.
  EXPECT_EQ(fitted->GetComponent<engine::RectTransform>()->sizeDelta.x, 200);
  EXPECT_EQ(fitted->GetComponent<engine::RectTransform>()->sizeDelta.y, 40);
}

}  // namespace
}  // namespace game
