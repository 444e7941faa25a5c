/*
 * Drives a slogan editor through its own buttons and checks what reaches its callbacks. The
 * fixture builds the hidden editor under a bare window object and records each accepted text and
 * each Back, which the tests read after a click and a step of the loop.
 */
#include "ui/social/SloganEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/TemplateParts.h"

namespace game {
namespace {

struct SloganEditorTest : PopupTest {
  SloganEditorTest() {
    // The editor starts inactive, so its buttons are bound only when a test calls Show; a click
    // before that would not reach it.
    editor = AddSloganEditor<SloganEditor>(*loop.scene().CreateObject("SloganWindow"), "UISloganFrame",
                                           TemplateParts::Corner(0, 0, 420, 240));
    editor->Accept = [this](const std::string& text) { accepted.push_back(text); };
    editor->Back = [this] { ++backs; };
  }

  SloganEditor* editor = nullptr;
  std::vector<std::string> accepted;
  int backs = 0;
};

TEST_F(SloganEditorTest, AcceptHandsOnTheTextNormalisedAndRefusesNothingLeft) {
  EXPECT_FALSE(editor->Visible()) << "hidden until used";
  editor->SetCurrentText("cũ");
  editor->Show();
  EXPECT_EQ(editor->UIInput_Text->text(), "cũ");
  struct Case {
    const char* typed;
    const char* passed;  // null: refused
  } cases[] = {
      {"  Đoàn\t\tkết  là   sức mạnh ", "Đoàn kết là sức mạnh"},
      {"<b>đậm</b>", "<b>đậm</b>"},  // tags are the reader's business: the label escapes them
      {" \t  ", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    accepted.clear();
    // Notices pile up over the cases, so each case compares with the count before its click.
    const std::size_t notes = Notifications().size();
    editor->SetCurrentText(c.typed);
    EXPECT_TRUE(editor->UIButton_Accept->Click()) << c.typed;
    loop.Step();
    if (c.passed) {
      EXPECT_EQ(accepted, std::vector<std::string>{c.passed}) << c.typed;
      EXPECT_EQ(Notifications().size(), notes) << c.typed;
    } else {
      EXPECT_TRUE(accepted.empty()) << c.typed;
      ASSERT_EQ(Notifications().size(), notes + 1) << c.typed;
      EXPECT_EQ(Notifications().back(), "Chưa nhập tôn chỉ!") << c.typed;
    }
    EXPECT_TRUE(editor->Visible()) << "the window decides: " << c.typed;
  }
  EXPECT_EQ(backs, 0);
}

TEST_F(SloganEditorTest, CancelAndBackHideTheEditorAndRaiseBack) {
  for (engine::Button* button : {editor->UIButton_Cancel.get(), editor->UIButton_Back.get()}) {
    // Shown anew each round, since the previous button hid the frame.
    editor->Show();
    editor->SetCurrentText("giữ nguyên");
    EXPECT_TRUE(button->Click());
    loop.Step();
    EXPECT_FALSE(editor->Visible());
  }
  EXPECT_EQ(backs, 2);
  // Leaving the editor must not hand on the text still in the input.
  EXPECT_TRUE(accepted.empty());
}

}  // namespace
}  // namespace game
