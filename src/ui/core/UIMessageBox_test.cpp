/*
 * Drives the message box through the RBGlobal openers: which buttons each overload shows, what a
 * click runs, how boxes stack, and what is logged when a template or the canvas is absent. The
 * tests step the loop after a click or a clearing before they count what is left. All but the last
 * test use the PopupTest fixture and its canvas.
 */
#include "ui/core/UIMessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UIInputNumber.h"
#include "ui/core/UIInputString.h"

namespace game {
namespace {

// Reads the button's own active flag, the one SetShowButtonOK and SetShowButtonCancel change.
bool Shown(const engine::Handle<engine::Button>& button) { return button->gameObject().activeSelf(); }

// Each row is one overload. A flag straight after the texts governs OK, while a flag after an
// action governs Cancel: ("t", true) expects OK alone, but ("t", act, true) expects both. An empty
// Action leaves its button hidden, so ("t", Action(), act) expects Cancel alone. With a single
// string, that string is the content and the title is the default one.
TEST_F(PopupTest, EachFormOfShowMessageBoxShowsAButtonPerActionOrTrueFlag) {
  RBGlobal::Action act = [] {};
  struct Case {
    std::function<void()> open;
    const char* title;
    bool ok, cancel;
  } cases[] = {
      {[] { RBGlobal::ShowMessageBox("t"); }, "Thông báo", false, false},
      {[] { RBGlobal::ShowMessageBox("t", true); }, "Thông báo", true, false},
      {[] { RBGlobal::ShowMessageBox("t", false); }, "Thông báo", false, false},
      {[&] { RBGlobal::ShowMessageBox("t", act); }, "Thông báo", true, false},
      {[&] { RBGlobal::ShowMessageBox("t", act, true); }, "Thông báo", true, true},
      {[&] { RBGlobal::ShowMessageBox("t", act, false); }, "Thông báo", true, false},
      {[&] { RBGlobal::ShowMessageBox("t", act, act); }, "Thông báo", true, true},
      {[&] { RBGlobal::ShowMessageBox("t", RBGlobal::Action(), act); }, "Thông báo", false, true},
      {[] { RBGlobal::ShowMessageBox("Lỗi", "t"); }, "Lỗi", false, false},
      {[] { RBGlobal::ShowMessageBox("Lỗi", "t", true); }, "Lỗi", true, false},
      {[&] { RBGlobal::ShowMessageBox("Lỗi", "t", act); }, "Lỗi", true, false},
      {[&] { RBGlobal::ShowMessageBox("Lỗi", "t", act, true); }, "Lỗi", true, true},
      {[&] { RBGlobal::ShowMessageBox("Lỗi", "t", RBGlobal::Action(), act); }, "Lỗi", false, true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    cases[i].open();
    UIMessageBox* box = Only<UIMessageBox>();
    // Fatal, because the lines below dereference the box.
    ASSERT_NE(box, nullptr) << i;
    EXPECT_EQ(box->UIText_Title->text(), cases[i].title) << i;
    EXPECT_EQ(box->UIText_Content->text(), "t") << i;
    EXPECT_EQ(Shown(box->UIButton_OK), cases[i].ok) << i;
    EXPECT_EQ(Shown(box->UIButton_Cancel), cases[i].cancel) << i;
    // Clears this row's box and runs a frame, so that the next row finds only its own.
    canvas->DestroyOnTopUI();
    loop.Step();
  }
}

TEST_F(PopupTest, AClickRunsItsActionOnlyAndTheBoxGoes) {
  std::vector<std::string> ran;
  RBGlobal::ShowMessageBox("Lỗi", "only cancel", nullptr, [&] { ran.push_back("cancel"); });
  UIMessageBox* box = Only<UIMessageBox>();
  // The null OK action left this button hidden, and a click on it reports false.
  EXPECT_FALSE(box->UIButton_OK->Click());
  EXPECT_TRUE(box->UIButton_Cancel->Click());
  box->UIButton_Cancel->Click();  // going already: nothing more
  loop.Step();
  EXPECT_TRUE(OnTop<UIMessageBox>().empty());
  // Two clicks on Cancel, yet one entry: the second found the box already destroyed.
  EXPECT_EQ(ran, std::vector<std::string>{"cancel"});

  RBGlobal::ShowMessageBox("flag", true);  // an OK that only closes
  EXPECT_TRUE(Only<UIMessageBox>()->UIButton_OK->Click());
  loop.Step();
  EXPECT_TRUE(OnTop<UIMessageBox>().empty());

  RBGlobal::ShowMessageBox(
      "both", [&] { ran.push_back("ok"); }, [&] { ran.push_back("cancel"); });
  EXPECT_TRUE(Only<UIMessageBox>()->UIButton_OK->Click());
  loop.Step();
  EXPECT_TRUE(OnTop<UIMessageBox>().empty());
  // The list has grown over the whole test: "cancel" from the first box, nothing from the flag
  // box, which has no action, and "ok" from the last.
  EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "ok"}));
}

TEST_F(PopupTest, ASecondBoxDrawsAboveTheFirstAndAboveLaterDynamicWindows) {
  RBGlobal::ShowMessageBox("first");
  RBGlobal::ShowMessageBox("second");
  // The label joins the canvas after both boxes but is expected to draw beneath them, so the order
  // cannot come from creation time alone.
  auto* bag = loop.scene().CreateObject("UIBag")->AddComponent<engine::Label>();
  bag->SetText("bag");
  canvas->AddUI(bag);
  loop.Step();
  std::vector<std::string> texts;
  engine::DrawList list = engine::DrawList::Capture(loop.scene());
  for (const engine::DrawItem& item : list.items()) {
    // Keeps just the three texts under test, as the capture covers the whole scene.
    if (item.text == "first" || item.text == "second" || item.text == "bag") texts.push_back(item.text);
  }
  // The list runs from back to front, so "second" at the end is the topmost.
  EXPECT_EQ(texts, (std::vector<std::string>{"bag", "first", "second"}));
}

TEST_F(PopupTest, AMissingTemplateIsLoggedAndTheOpenerStops) {
  // With the templates reset, each opener below fails to load its own.
  engine::Templates::Reset();
  struct Case {
    std::function<void()> open;
    const char* path;
  } cases[] = {
      {[] { RBGlobal::ShowMessageBox("t", [] {}); }, "Talvor/Templates/UINew/MainGame/UIMessageBox"},
      {[] { RBGlobal::ShowInputNumber("n", [](int) {}); }, "Talvor/Templates/UINew/MainGame/InputBox/UIInputNumber"},
      {[] { RBGlobal::ShowInputString([](const std::string&) {}); },
       "Talvor/Templates/UINew/MainGame/InputBox/UIInputString"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    c.open();
    std::string log = ::testing::internal::GetCapturedStderr();
    // The log has to give the full template path, not just the short name the opener uses.
    EXPECT_NE(log.find(c.path), std::string::npos) << log;
  }
  loop.Step();
  // A failed opener must leave no half-built object under the top root.
  EXPECT_EQ(canvas->OnTopUIRoot->transform().childCount(), 0u);
}

// A plain TEST without the fixture, so no main canvas exists. The openers must return after
// logging, and the two loading frame calls and the two text calls follow the same rule.
TEST(PopupWithoutCanvasTest, OpenersOnlyLogAnError) {
  engine::TestLoop loop;
  ::testing::internal::CaptureStderr();
  RBGlobal::ShowMessageBox("t");
  RBGlobal::ShowInputNumber("n", 1, 10, [](int) {});
  RBGlobal::ShowInputString("p", [](const std::string&) {});
  RBGlobal::ShowLoadingFrame("h");
  RBGlobal::HideLoadingFrame();
  RBGlobal::AddSystemMessage("s");
  RBGlobal::AddNotification("n");
  std::string log = ::testing::internal::GetCapturedStderr();
  for (const char* opener : {"ShowMessageBox", "ShowInputNumber", "ShowInputString", "ShowLoadingFrame",
                             "HideLoadingFrame", "AddSystemMessage", "AddNotification"}) {
    // Each message is looked for under its opener's name, so one opener's error cannot stand in
    // for another's.
    EXPECT_NE(log.find(std::string("RBGlobal.") + opener + ": there is no main canvas"), std::string::npos) << log;
  }
}

}  // namespace
}  // namespace game
