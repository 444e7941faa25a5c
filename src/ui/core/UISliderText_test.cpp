/*
 * Drives the slider text with a real slider and label and checks the text and the reported numbers
 * side by side.
 */
#include "ui/core/UISliderText.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

TEST(UISliderTextTest, TheTextAndTheReportFollowTheWholeValue) {
  engine::TestLoop loop;
  engine::SceneObject* object = loop.scene().CreateObject("slider");
  // Awake looks for the slider on its own object, so the slider is added before UISliderText.
  object->AddComponent<engine::Slider>();
  auto* label = loop.scene().CreateObject("text", object)->AddComponent<engine::Label>();
  auto* slider = object->AddComponent<UISliderText>();
  slider->UIText = label;
  slider->_ProgressTextFormat = "/10";
  slider->SetMinValue(1);
  slider->SetMaxValue(10);
  // The report is attached after the range is set, so the list holds just the values set in the
  // loop.
  std::vector<std::int32_t> reported;
  slider->ValueChanged = [&](std::int32_t v) { reported.push_back(v); };
  // The range is 1 to 10, so 25 is held at 10 and -3 at 1, and both the text and the report must
  // show the held value.
  struct Case {
    std::int32_t set;
    const char* text;
  } cases[] = {{5, "5/10"}, {25, "10/10"}, {-3, "1/10"}};
  for (const Case& c : cases) {
    slider->SetValue(c.set);
    EXPECT_EQ(label->text(), c.text) << c.set;
  }
  EXPECT_EQ(reported, (std::vector<std::int32_t>{5, 10, 1}));
  slider->CustomProgressText = [](std::int32_t v) { return "Số lượng: " + std::to_string(v); };
  slider->ForceUpdateText();
  EXPECT_EQ(label->text(), "Số lượng: 1");
  EXPECT_EQ(reported.size(), 3u) << "a forced redraw reports nothing";
}

}  // namespace
}  // namespace game
