/*
 * Drives the box loaded from its template: types a text, clicks Accept, and compares either the
 * callback's argument or the newest notification with the table.
 */
#include "ui/core/UIInputSecondPassword.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/core/PopupTestSupport.h"

namespace game {
namespace {

TEST_F(PopupTest, TheSecondPasswordIsSixDigitsPassedOnAsTyped) {
  const std::string notDigits = "Mật khẩu cấp 2 chỉ bao gồm số!";
  const std::string notSix = "Mật khẩu cấp 2 phải bao gồm 6 chữ số!";
  // Each row fills accepted or note, not both; the refusals cover both messages, and "12 345"
  // shows that white space inside the text is not trimmed away.
  struct Case {
    const char* typed;
    std::string accepted;  // empty: refused with `note`
    std::string note;
  } cases[] = {
      {"012345", "012345", ""},  {" 987654\t", "987654", ""}, {"01234", "", notSix},
      {"0123456", "", notSix},   {"12345678901", "", notSix},  // digits, though no 32-bit number
      {"01a345", "", notDigits}, {"+12345", "", notDigits},   {"-12345", "", notDigits},
      {"12 345", "", notDigits}, {"", "", notDigits},
  };
  auto* box = CanvasManager::LoadUITemplate<UIInputSecondPassword>(UIInputSecondPassword::kTemplate);
  ASSERT_NE(box, nullptr);
  canvas->AddUI(box);
  std::vector<std::string> accepted;
  int closed = 0;
  box->Accept = [&](const std::string& text) { accepted.push_back(text); };
  box->Close = [&] { ++closed; };
  for (const Case& c : cases) {
    // One box serves all rows, so the record is emptied and the notification count taken afresh
    // before each click.
    accepted.clear();
    const std::size_t notes = Notifications().size();
    box->UIInput_Password->SetText(c.typed);
    EXPECT_TRUE(box->UIButton_Accept->Click());
    if (!c.accepted.empty()) {
      EXPECT_EQ(accepted, std::vector<std::string>{c.accepted}) << c.typed;
      EXPECT_EQ(Notifications().size(), notes) << c.typed;
    } else {
      EXPECT_TRUE(accepted.empty()) << c.typed;
      ASSERT_FALSE(Notifications().empty());
      EXPECT_EQ(Notifications().back(), c.note) << c.typed;
    }
  }
  box->UIButton_Close->Click();
  // The step gives a pending destruction time to happen, so the check below would notice a box
  // that closed itself.
  loop.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(box->gameObject().destroyed()) << "its opener closes it";
}

}  // namespace
}  // namespace game
