/*
 * Drives the controls through real scene objects in a TestLoop and records what their events
 * deliver. Subscribers append to local vectors or counters, so the tests check both the final
 * state and the exact list of reports, including the changes that must stay silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/Slider.h"
#include "engine/TestLoop.h"

namespace engine {
namespace {

TEST(ControlsTest, ButtonClicksOnlyWhenActiveEnabledAndInteractable) {
  TestLoop loop;
  SceneObject* parent = loop.scene().CreateObject("Window");
  auto* button = loop.scene().CreateObject("Ok", parent)->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  EXPECT_TRUE(button->Click());
  button->interactable = false;
  EXPECT_FALSE(button->Click());
  button->interactable = true;
  // The button itself stays enabled here; switching off its parent is enough to refuse the click.
  parent->SetActive(false);
  EXPECT_FALSE(button->Click());
  parent->SetActive(true);
  button->SetEnabled(false);
  EXPECT_FALSE(button->Click());
  EXPECT_EQ(clicks, 1);
}

TEST(ControlsTest, SliderClampsRoundsAndReportsMoves) {
  TestLoop loop;
  auto* slider = loop.scene().CreateObject("Volume")->AddComponent<Slider>();
  slider->minValue = 1;
  slider->maxValue = 10;
  std::vector<float> seen;
  slider->onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
  slider->SetValue(25);
  slider->SetValue(12);  // clamps to the same value: no report
  slider->SetValue(-3);
  slider->wholeNumbers = true;
  slider->SetValue(4.6f);
  // 25 clamps to 10, 12 clamps to 10 again and is dropped, -3 clamps to 1, and 4.6 rounds to 5
  // once wholeNumbers is set.
  EXPECT_EQ(seen, (std::vector<float>{10, 1, 5}));
  EXPECT_EQ(slider->value(), 5);
}

TEST(ControlsTest, InputFieldCutsToTheLimitInCharacters) {
  TestLoop loop;
  auto* field = loop.scene().CreateObject("Name")->AddComponent<InputField>();
  field->characterLimit = 4;
  std::vector<std::string> changed, ended;
  field->onValueChanged.Subscribe([&](const std::string& t) { changed.push_back(t); });
  field->onEndEdit.Subscribe([&](const std::string& t) { ended.push_back(t); });
  field->SetText("Đường");  // five characters, eight bytes
  field->SetText("Đườngx");  // cut to the same text: no report
  field->EndEdit();
  // A limit of 0 turns the cut off, so the longer text below is kept whole.
  field->characterLimit = 0;
  field->SetText("Đường Tăng");
  EXPECT_EQ(changed, (std::vector<std::string>{"Đườn", "Đường Tăng"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"Đườn"}));
}

TEST(ControlsTest, DropdownReportsOnlyAPlayersChoiceOfAnotherOption) {
  TestLoop loop;
  SceneObject* object = loop.scene().CreateObject("Kind");
  auto* dropdown = object->AddComponent<Dropdown>();
  dropdown->captionText = loop.scene().CreateObject("Caption", object)->AddComponent<Label>();
  std::vector<int> chosen;
  dropdown->onValueChanged.Subscribe([&](int i) { chosen.push_back(i); });
  EXPECT_EQ(dropdown->value(), -1);
  EXPECT_FALSE(dropdown->Choose(0)) << "no options";
  dropdown->AddOptions({"Rèn", "May"});
  dropdown->AddOptions({"--- Loại chế ---"});
  // The first batch moved the value from -1 to 0; the second finds it already at 0 and leaves the
  // selection alone.
  EXPECT_EQ(dropdown->value(), 0);
  dropdown->SetValueWithoutNotify(7);
  // Index 7 is clamped to 2, the last of three options. The caption follows, but no event is
  // raised, so 2 is missing from the chosen list at the end.
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(dropdown->captionText->text(), "--- Loại chế ---");
  EXPECT_TRUE(dropdown->Choose(1));
  EXPECT_TRUE(dropdown->Choose(1));  // the same option again: no report
  // With three options the valid indexes are 0 to 2, so 3 is the first one refused.
  EXPECT_FALSE(dropdown->Choose(3));
  EXPECT_FALSE(dropdown->Choose(-1));
  dropdown->interactable = false;
  EXPECT_FALSE(dropdown->Choose(0));
  dropdown->interactable = true;
  object->SetActive(false);
  EXPECT_FALSE(dropdown->Choose(0));
  object->SetActive(true);
  EXPECT_EQ(chosen, std::vector<int>{1});
  // The refused choices changed neither the value nor the caption.
  EXPECT_EQ(dropdown->captionText->text(), "May");
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), -1);
  EXPECT_TRUE(dropdown->options().empty());
  EXPECT_EQ(dropdown->captionText->text(), "");
}

}  // namespace
}  // namespace engine
