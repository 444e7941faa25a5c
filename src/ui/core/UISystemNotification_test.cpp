#include "ui/core/UISystemNotification.h"

#include <gtest/gtest.h>

#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UILoadingProgress.h"

namespace game {
namespace {

TEST_F(PopupTest, SystemMessagesShowOneAtATimeInTheOrderTheyCame) {
  UISystemNotification& queue = *canvas->UISystemNotification;
  const engine::Label& shown = *queue.UIText_Message;
  auto showing = [&] { return shown.gameObject().activeInHierarchy() ? shown.text() : std::string("(none)"); };
  EXPECT_EQ(showing(), "(none)");
  RBGlobal::AddSystemMessage("một");
  RBGlobal::AddSystemMessage("hai");
  EXPECT_EQ(showing(), "một");
  EXPECT_EQ(queue.Queue().size(), 2u);
  const float half = UISystemNotification::kShowSeconds / 2;
  loop.Step(half);
  EXPECT_EQ(showing(), "một");
  loop.Step(half);
  EXPECT_EQ(showing(), "hai");
  RBGlobal::AddSystemMessage("ba");  // joins the queue; "hai" keeps its time
  loop.Step(half);
  EXPECT_EQ(showing(), "hai");
  loop.Step(half);
  EXPECT_EQ(showing(), "ba");
  loop.Step(half * 2);
  EXPECT_EQ(showing(), "(none)");
  EXPECT_TRUE(queue.Queue().empty());
  RBGlobal::AddSystemMessage("bốn");  // an idle queue shows at once
  EXPECT_EQ(showing(), "bốn");
}

TEST_F(PopupTest, TheNotificationTipKeepsTheNewestLinesAndTheLoadingFrameShowsItsHint) {
  for (const char* text : {"1", "2", "3", "4", "5"}) RBGlobal::AddNotification(text);
  EXPECT_EQ(Notifications(), (std::vector<std::string>{"2", "3", "4", "5"}));
  loop.Step();
  EXPECT_EQ(canvas->UINotificationTip->gameObject().transform().childCount(), 4u) << "the oldest went at once";

  UILoadingProgress& frame = *canvas->UILoadingProgress;
  EXPECT_FALSE(frame.Visible());
  RBGlobal::ShowLoadingFrame("Đang tải...");
  EXPECT_TRUE(frame.Visible());
  EXPECT_EQ(frame.Hint(), "Đang tải...");
  EXPECT_EQ(frame.UIText_Hint->text(), "Đang tải...");
  RBGlobal::HideLoadingFrame();
  EXPECT_FALSE(frame.Visible());
}

}  // namespace
}  // namespace game
