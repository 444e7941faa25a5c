/*
 * Opens the text box through RBGlobal::ShowInputString and works its buttons, checking what
 * reaches the callbacks, what is notified and whether the box is still on the canvas. The first
 * test covers the cleaning of the text, the second the argument forms of the opener.
 */
#include "ui/core/UIInputString.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"

namespace game {
namespace {

TEST_F(PopupTest, TheTextBoxHandsOnTheTextCleanedAndRefusesNothingLeft) {
  struct Case {
    const char* typed;
    const char* passed;  // null: refused
  } cases[] = {
      {"  hai\t\ttừ  ", "hai từ"},
      {"<b>đậm</b>  chữ", "đậm chữ"},
      {"a <color=red>b</color>", "a b"},
      {"3 < 4", "3 < 4"},  // not a tag: no letter or slash after '<'
      {"<b> </b>\t<i></i> ", nullptr},
      {"   ", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    std::vector<std::string> passed;
    const std::size_t notes = Notifications().size();
    // A new box is opened for each row, which is why every row has to leave none behind.
    RBGlobal::ShowInputString("Tên", c.typed, [&](const std::string& t) { passed.push_back(t); });
    UIInputString* box = Only<UIInputString>();
    ASSERT_NE(box, nullptr) << c.typed;
    EXPECT_TRUE(box->UIButton_OK->Click());
    // The step lets the destruction requested by OK take effect before the canvas is looked at.
    loop.Step();
    if (c.passed) {
      EXPECT_EQ(passed, std::vector<std::string>{c.passed}) << c.typed;
      EXPECT_TRUE(OnTop<UIInputString>().empty()) << c.typed;
      EXPECT_EQ(Notifications().size(), notes) << c.typed;
    } else {
      EXPECT_TRUE(passed.empty()) << c.typed;
      EXPECT_EQ(OnTop<UIInputString>().size(), 1u) << c.typed;
      ASSERT_EQ(Notifications().size(), notes + 1) << c.typed;
      EXPECT_EQ(Notifications().back(), "Hãy nhập giá trị!") << c.typed;
      EXPECT_EQ(box->UIInput_Text->text(), c.typed) << "the content stays";
      // A refused text leaves the box open, so it is removed by hand before the next row opens
      // another.
      canvas->DestroyOnTopUI();
      loop.Step();
    }
  }
}

TEST_F(PopupTest, TheTextBoxOpenersFillInThePromptAndTheInitialText) {
  auto ok = [](const std::string&) {};
  int cancelled = 0;
  auto cancel = [&] { ++cancelled; };
  const std::string prompt = "Nhập vào chuỗi bên dưới";
  // cancel tells whether the form takes a cancel callback; forms without a prompt argument show
  // the default one, and forms without a text start empty.
  struct Case {
    std::function<void()> open;
    std::string description, text;
    bool cancel;
  } cases[] = {
      {[&] { RBGlobal::ShowInputString(ok); }, prompt, "", false},
      {[&] { RBGlobal::ShowInputString(ok, cancel); }, prompt, "", true},
      {[&] { RBGlobal::ShowInputString("Tên", ok, cancel); }, "Tên", "", true},
      {[&] { RBGlobal::ShowInputString("Tên", ok); }, "Tên", "", false},
      {[&] { RBGlobal::ShowInputString("Tên", "cũ", ok); }, "Tên", "cũ", false},
      {[&] { RBGlobal::ShowInputString("Tên", "cũ", ok, cancel); }, "Tên", "cũ", true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    cases[i].open();
    UIInputString* box = Only<UIInputString>();
    ASSERT_NE(box, nullptr) << i;
    EXPECT_EQ(box->UIText_Description->text(), cases[i].description) << i;
    EXPECT_EQ(box->UIInput_Text->text(), cases[i].text) << i;
    EXPECT_EQ(static_cast<bool>(box->Cancel), cases[i].cancel) << i;
    // Cancel also has to close a box that was given no callback.
    box->UIButton_Cancel->Click();
    loop.Step();
    EXPECT_TRUE(OnTop<UIInputString>().empty()) << i;
  }
  // Three of the six rows pass cancel, and each is clicked once.
  EXPECT_EQ(cancelled, 3);
}

}  // namespace
}  // namespace game
