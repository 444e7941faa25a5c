#include "shell/Super.h"

#include <gtest/gtest.h>

#include "engine/TestLoop.h"
#include "ui/core/UIMessageBox.h"

namespace game {
namespace {

using UI::MessageBox::UIMessageBox;

struct SuperTest : ::testing::Test {
  ~SuperTest() override { Super::Reset(); }
  UIMessageBox& box = UIMessageBox::Resident();
};

TEST_F(SuperTest, EveryFormOfTheMessageBox) {
  int ok = 0, cancel = 0;
  auto onOk = [&] { ++ok; };
  auto onCancel = [&] { ++cancel; };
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
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    cases[i].show();
    EXPECT_TRUE(box.Visible()) << i;
    EXPECT_EQ(box.Title, cases[i].title) << i;
    EXPECT_EQ(box.Content, "t") << i;
    EXPECT_EQ(box.ShowButtonOK, cases[i].okShown) << i;
    EXPECT_EQ(box.ShowButtonCancel, cases[i].cancelShown) << i;
    Super::HideNetWaiting();
    EXPECT_FALSE(box.Visible()) << i;
  }
  Super::ShowMessageBox("t", onOk, onCancel);
  box.ClickCancel();
  EXPECT_FALSE(box.Visible());
  box.ClickOK();  // hidden: nothing happens
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(cancel, 1);
}

TEST_F(SuperTest, AnActionThatAsksTheNextQuestionKeepsTheBoxUp) {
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

TEST_F(SuperTest, TheFirstScreenIsShownOnceAndClosed) {
  engine::TestLoop loop;
  Super::ShowFirstScreen();
  auto* first = Super::FirstScreen.get();
  ASSERT_NE(first, nullptr);
  Super::ShowFirstScreen();
  EXPECT_EQ(Super::FirstScreen.get(), first);
  Super::CloseFirstScreen();
  Super::CloseFirstScreen();
  loop.Step();
  EXPECT_EQ(loop.scene().Find("UIFirstScreen"), nullptr);
}

}  // namespace
}  // namespace game
