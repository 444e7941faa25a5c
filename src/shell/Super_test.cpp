/*
 * Drives Super's static message-box and first-screen calls against a main canvas and checks the
 * outcome on the one resident box. The fixture builds the canvas under a scene object, so a Super
 * call and the test's own reference reach the same UIMessageBox. Tests read the box's fields,
 * click its buttons and step the loop where drawing or deferred destruction is involved. One test
 * builds no canvas, to cover the error path.
 */
#include "shell/Super.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/FirstScene.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"

namespace game {
namespace {

using UI::MessageBox::UIMessageBox;

// The loop is declared before the box because the box's initializer builds the canvas in the
// loop's scene. The destructor body runs before the members go, so Super::Reset still finds the
// scene standing.
struct SuperTest : ::testing::Test {
  ~SuperTest() override { Super::Reset(); }
  engine::TestLoop loop;
  // A plain reference: the tests rely on a hidden box staying alive, since a box destroyed on hide
  // would leave this dangling.
  UIMessageBox& box = *FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"))->UIMessageBox;
};

TEST_F(SuperTest, EveryFormOfTheMessageBox) {
  int ok = 0, cancel = 0;
  auto onOk = [&] { ++ok; };
  auto onCancel = [&] { ++cancel; };
  // OK appears for a true flag or an OK callback, Cancel needs the second callback. The row with
  // two literals also guards overload choice: a const char* converts to bool ahead of std::string,
  // so a wrong pick would show the default title and an OK button.
  struct Case {
    std::function<void()> show;
    const char* title;
    bool okShown, cancelShown;
  } cases[] = {
      {[] { Super::ShowMessageBox("t"); }, "Thông báo", false, false},
      {[] { Super::ShowMessageBox("t", true); }, "Thông báo", true, false},
      {[] { Super::ShowMessageBox("t", false); }, "Thông báo", false, false},
      {[] { Super::ShowMessageBox("Lỗi", "t"); }, "Lỗi", false, false},
      {[] { Super::ShowMessageBox("Lỗi", "t", true); }, "Lỗi", true, false},
      {[&] { Super::ShowMessageBox("t", onOk); }, "Thông báo", true, false},
      {[&] { Super::ShowMessageBox("Lỗi", "t", onOk); }, "Lỗi", true, false},
      {[&] { Super::ShowMessageBox("t", onOk, onCancel); }, "Thông báo", true, true},
      {[&] { Super::ShowMessageBox("Lỗi", "t", onOk, onCancel); }, "Lỗi", true, true},
      {[] { Super::ShowNetWaiting("t"); }, "Thông báo", false, false},
  };
  // The index is streamed into each check, so a failure names its row; 0 is the call with text
  // alone.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    cases[i].show();
    EXPECT_TRUE(box.Visible()) << i;
    EXPECT_EQ(box.Title, cases[i].title) << i;
    EXPECT_EQ(box.Content, "t") << i;
    EXPECT_EQ(box.ShowButtonOK, cases[i].okShown) << i;
    EXPECT_EQ(box.ShowButtonCancel, cases[i].cancelShown) << i;
    // Closes every row's box, including those not opened by ShowNetWaiting, so the next row starts
    // from a hidden box.
    Super::HideNetWaiting();
    EXPECT_FALSE(box.Visible()) << i;
  }
  // Nothing was clicked in the loop, so both counters are still 0 and the final values come from
  // the clicks below.
  Super::ShowMessageBox("t", onOk, onCancel);
  box.ClickCancel();
  EXPECT_FALSE(box.Visible());
  box.ClickOK();  // hidden: nothing happens
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(cancel, 1);
}

TEST_F(SuperTest, AnActionThatAsksTheNextQuestionKeepsTheBoxUp) {
  // The callback runs inside ClickOK and shows a box itself. If the click hid the box after
  // running the callback, "second" would vanish as soon as it was shown.
  Super::ShowMessageBox("first", [] { Super::ShowMessageBox("second", [] {}); });
  box.ClickOK();
  EXPECT_TRUE(box.Visible());
  EXPECT_EQ(box.Content, "second");
  box.ClickOK();
  EXPECT_FALSE(box.Visible());
  Super::ShowMessageBox("no buttons");
  box.ClickOK();
  EXPECT_TRUE(box.Visible());  // only HideMessageBox closes it
}

// A token stands for one showing, not for the box object. Both calls reuse the same box, so the
// first token is stale after the second call. Zero is what a failed show returns, so hiding by it
// must leave a visible box alone.
TEST_F(SuperTest, AHideByTokenHidesOnlyTheBoxThatShowGaveLeavingOneShownSince) {
  Super::MessageBoxToken first = Super::ShowMessageBox("Lỗi", "first");
  Super::MessageBoxToken second = Super::ShowMessageBox("second", true);
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  Super::HideMessageBox(first);
  EXPECT_TRUE(box.Visible());
  EXPECT_EQ(box.Content, "second");
  Super::HideMessageBox(0);
  EXPECT_TRUE(box.Visible());
  Super::HideMessageBox(second);
  EXPECT_FALSE(box.Visible());

  // A listener that shows the next box while the first is shown keeps its own box up.
  box.Shown.Subscribe([](const UIMessageBox& b) {
    // The condition ends the recursion: the listener runs again for "answer", which does not
    // match.
    if (b.Content == "asks") Super::ShowMessageBox("answer");
  });
  // The nested show happens before this call returns, so the token must be that of "asks" and not
  // of the latest showing.
  Super::MessageBoxToken asks = Super::ShowMessageBox("asks");
  Super::HideMessageBox(asks);
  EXPECT_TRUE(box.Visible());
  EXPECT_EQ(box.Content, "answer");
}

TEST_F(SuperTest, TheResidentBoxDrawsWhatItShowsAndItsButtonsAnswerIt) {
  std::vector<std::string> printed;
  box.Shown.Subscribe([&](const UIMessageBox& b) { printed.push_back(b.Content); });
  int ok = 0;
  Super::ShowMessageBox("Lỗi", "t", [&] { ++ok; });
  loop.Step();
  std::vector<std::string> drawn;
  engine::DrawList list = engine::DrawList::Capture(loop.scene());
  for (const engine::DrawItem& item : list.items()) {
    // Cuts the object path down to its last "UIMessageBox/", so the expected strings do not depend
    // on where the canvas hangs. An item with text outside the box would make substr throw and
    // fail the test.
    if (!item.text.empty()) drawn.push_back(item.object.substr(item.object.rfind("UIMessageBox/")) + " " + item.text);
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{"UIMessageBox/Title Lỗi", "UIMessageBox/Content t",
                                             "UIMessageBox/ButtonOK/Text Đồng ý"}));
  EXPECT_EQ(printed, std::vector<std::string>{"t"});
  EXPECT_FALSE(box.UIButton_Cancel->Click());  // not shown
  EXPECT_TRUE(box.UIButton_OK->Click());
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(box.Visible());
  loop.Step();
  EXPECT_TRUE(engine::DrawList::Capture(loop.scene()).items().empty());
  ASSERT_TRUE(CanvasManager::Instance()->UIMessageBox);  // hidden, not destroyed
}

// A plain TEST, because the fixture would build the canvas this case has to do without.
TEST(SuperWithoutCanvasTest, TheBoxCallsOnlyLogAnError) {
  engine::TestLoop loop;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Super::ShowMessageBox("t", [] {}), 0u) << "nothing shown, nothing to hide";
  Super::HideMessageBox();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Super.ShowMessageBox: the main canvas has no message box"), std::string::npos) << log;
  EXPECT_NE(log.find("Super.HideMessageBox"), std::string::npos) << log;
  // No fixture destructor runs here, so the state is reset by hand.
  Super::Reset();
}

// The templates are registered before the first show. A second show must keep the same window and
// a second close must do no harm; the step lets the deferred destruction run before Find looks for
// the object.
TEST_F(SuperTest, TheFirstScreenIsShownOnceFromItsTemplateAndClosed) {
  Super::RegisterTemplates();
  Super::ShowFirstScreen();
  auto* first = Super::FirstScreen.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&first->transform().parent()->gameObject(), CanvasManager::Instance()->DynamicUIRoot.get());
  Super::ShowFirstScreen();
  EXPECT_EQ(Super::FirstScreen.get(), first);
  Super::CloseFirstScreen();
  Super::CloseFirstScreen();
  loop.Step();
  EXPECT_EQ(loop.scene().Find("UIFirstScreen"), nullptr);
  engine::Templates::Reset();
}

}  // namespace
}  // namespace game
