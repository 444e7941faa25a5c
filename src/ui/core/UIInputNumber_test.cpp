/*
 * Checks the number box through its field and buttons, opened by the RBGlobal functions. The
 * fixture collects confirmed values and counts cancellations, and the tests type text straight
 * into the field. Whether a loop step follows the typing decides what is tested: with a step,
 * Update has corrected the field and set the buttons; without one, the click handlers meet the raw
 * text and must cope alone.
 */
#include "ui/core/UIInputNumber.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"

namespace game {
namespace {

struct InputNumberTest : PopupTest {
  // A box of 1..10 that has started.
  UIInputNumber* Open(std::int32_t init = 5) {
    RBGlobal::ShowInputNumber(
        "Số lượng", 1, 10, init, [this](std::int32_t v) { confirmed.push_back(v); }, [this] { ++cancelled; });
    UIInputNumber* box = Only<UIInputNumber>();
    // Lets Start run, which fills the field and binds the buttons; before that a click would reach
    // no handler.
    loop.Step();
    return box;
  }
  static std::string Field(UIInputNumber* box) { return box->UIInput_Value->text(); }
  static void Type(UIInputNumber* box, std::string text) { box->UIInput_Value->SetText(std::move(text)); }
  static bool Interactable(const engine::Handle<engine::Button>& b) { return b->interactable; }

  std::vector<std::int32_t> confirmed;
  int cancelled = 0;
};

TEST_F(InputNumberTest, EachFrameKeepsTheFieldInItsBoundsAndTheButtonsFollow) {
  UIInputNumber* box = Open();
  EXPECT_EQ(box->UIText_Text->text(), "Số lượng");
  EXPECT_EQ(Field(box), "5");
  struct Case {
    const char* typed;
    const char* after;  // the field on the next frame
    bool minus, plus, ok;
  } cases[] = {
      {"25", "10", true, false, true},    {"10", "10", true, false, true},
      {"1", "1", false, true, true},      {"-3", "1", false, true, true},
      {" +7 ", " +7 ", true, true, true}, {"abc", "abc", false, false, false},
      {"", "", false, false, false},      {"99999999999", "99999999999", false, false, false},
  };
  // The cases share one box, so each also shows that the buttons recover from the state the one
  // before left. The last text is numeric but beyond 32 bits, so it counts as no number and is not
  // clamped to 10.
  for (const Case& c : cases) {
    Type(box, c.typed);
    loop.Step();
    EXPECT_EQ(Field(box), c.after) << c.typed;
    EXPECT_EQ(Interactable(box->UIButton_Minus), c.minus) << c.typed;
    EXPECT_EQ(Interactable(box->UIButton_Plus), c.plus) << c.typed;
    EXPECT_EQ(Interactable(box->UIButton_OK), c.ok) << c.typed;
  }
  // Text that is not a number cannot be confirmed: the button is off, and the box ignores it too.
  EXPECT_FALSE(box->UIButton_OK->Click());
  // Forced on to get past the button and reach the check inside ClickOK.
  box->UIButton_OK->interactable = true;
  EXPECT_TRUE(box->UIButton_OK->Click());
  loop.Step();
  // The same box is still open after a step, so the click neither confirmed nor destroyed it.
  EXPECT_EQ(Only<UIInputNumber>(), box);
  EXPECT_TRUE(confirmed.empty());
}

TEST_F(InputNumberTest, PlusAndMinusStepWithinTheBoundsThenTurnOff) {
  // No step runs after this one, so Update corrects nothing and each change below comes from the
  // clicks alone.
  UIInputNumber* box = Open(9);
  EXPECT_TRUE(box->UIButton_Plus->Click());
  EXPECT_EQ(Field(box), "10");
  EXPECT_TRUE(box->UIButton_Plus->Click());  // still on until the next frame: it turns itself off
  EXPECT_EQ(Field(box), "10");
  EXPECT_FALSE(Interactable(box->UIButton_Plus));
  Type(box, "40");  // clamped first: at the maximum, plus does nothing
  // The click before turned the button off, and no frame has passed to turn it on again.
  box->UIButton_Plus->interactable = true;
  box->UIButton_Plus->Click();
  EXPECT_EQ(Field(box), "40");
  EXPECT_FALSE(Interactable(box->UIButton_Plus));
  // Minus is still on from the opening frame, where 9 was above the minimum of 1.
  box->UIButton_Minus->Click();  // 40 counts as 10
  EXPECT_EQ(Field(box), "9");
  Type(box, "2");
  box->UIButton_Minus->Click();
  // The first click takes 2 to 1; this one finds the minimum, leaves the field and turns the
  // button off.
  box->UIButton_Minus->Click();
  EXPECT_EQ(Field(box), "1");
  EXPECT_FALSE(Interactable(box->UIButton_Minus));
  Type(box, "x");
  box->UIButton_Plus->interactable = true;
  // With text that does not parse, a step only turns off the button that was clicked.
  box->UIButton_Plus->Click();
  EXPECT_FALSE(Interactable(box->UIButton_Plus));
}

TEST_F(InputNumberTest, OKReportsTheValueClampedEvenBeforeTheFrameCorrectsIt) {
  struct Case {
    const char* typed;
    std::int32_t reported;
  } cases[] = {{"-5", 1}, {"25", 10}, {"7", 7}, {" 3\t", 3}};
  for (const Case& c : cases) {
    confirmed.clear();
    // Each case needs a new box, since a confirmed one destroys itself.
    UIInputNumber* box = Open();
    Type(box, c.typed);
    // Clicked with no step after the typing, so the field still holds the raw text: 25 is reported
    // as 10 by the clamp in ClickOK.
    EXPECT_TRUE(box->UIButton_OK->Click());
    EXPECT_EQ(confirmed, std::vector<std::int32_t>{c.reported}) << c.typed;
    // The step lets the destruction finish before the box is looked for.
    loop.Step();
    EXPECT_TRUE(OnTop<UIInputNumber>().empty()) << c.typed;
  }
  UIInputNumber* box = Open();
  box->UIButton_Cancel->Click();
  loop.Step();
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(OnTop<UIInputNumber>().empty());
}

TEST_F(InputNumberTest, TheOpenersSetWhatTheyAreGivenAndKeepTheDefaultsOtherwise) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The handlers do nothing, because only their presence is checked.
  auto ok = [](std::int32_t) {};
  auto cancel = [] {};
  // One row for each form of the opener, with the bounds, initial value and cancel handler that
  // the box should end up with.
  struct Case {
    std::function<void()> open;
    std::int32_t min, max, init;
    bool cancel;
  } cases[] = {
      {[&] { RBGlobal::ShowInputNumber("p", ok); }, kMin, kMax, 0, false},
      {[&] { RBGlobal::ShowInputNumber("p", 2, 8, ok); }, 2, 8, 0, false},
      {[&] { RBGlobal::ShowInputNumber("p", 2, 8, 4, ok); }, 2, 8, 4, false},
      {[&] { RBGlobal::ShowInputNumber("p", ok, cancel); }, kMin, kMax, 0, true},
      {[&] { RBGlobal::ShowInputNumber("p", 2, 8, ok, cancel); }, 2, 8, 0, true},
      {[&] { RBGlobal::ShowInputNumber("p", 2, 8, 4, ok, cancel); }, 2, 8, 4, true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    cases[i].open();
    // Read before any step, so the fields are as the opener left them. An initial value of 0 with
    // bounds 2..8 is therefore still 0 here; Update would raise the field to 2 once the box runs.
    UIInputNumber* box = Only<UIInputNumber>();
    ASSERT_NE(box, nullptr) << i;
    EXPECT_EQ(box->MinValue, cases[i].min) << i;
    EXPECT_EQ(box->MaxValue, cases[i].max) << i;
    EXPECT_EQ(box->InitValue, cases[i].init) << i;
    EXPECT_TRUE(box->OK) << i;
    EXPECT_EQ(static_cast<bool>(box->Cancel), cases[i].cancel) << i;
    EXPECT_EQ(box->gameObject().transform().parent(), &canvas->OnTopUIRoot->transform()) << i;
    // Removes the box so that the next case finds just its own.
    canvas->DestroyOnTopUI();
    loop.Step();
  }
}

}  // namespace
}  // namespace game
