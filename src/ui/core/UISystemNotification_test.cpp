#include "ui/core/UISystemNotification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

TEST_F(PopupTest, SystemMessagesFasterThanShownPushOutTheOldestWaitingOnes) {
  UISystemNotification& queue = *canvas->UISystemNotification;
  const engine::Label& shown = *queue.UIText_Message;
  // One a second for two minutes, against one shown every six seconds.
  std::vector<int> seen;
  for (int i = 0; i < 120; ++i) {
    RBGlobal::AddSystemMessage(std::to_string(i));
    ASSERT_LE(queue.Queue().size(), UISystemNotification::kMaxWaiting + 1);
    loop.Step(1);
    if (seen.empty() || std::to_string(seen.back()) != shown.text()) seen.push_back(std::stoi(shown.text()));
  }
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "still in the order they came";
  EXPECT_EQ(seen.front(), 0) << "the one on screen keeps its time";
  // The last one comes no later than the waiting ones before it take.
  const float most = (UISystemNotification::kMaxWaiting + 1) * UISystemNotification::kShowSeconds;
  float waited = 0;
  while (shown.text() != "119" && waited <= most) {
    loop.Step(1);
    waited += 1;
  }
  EXPECT_EQ(shown.text(), "119");
  EXPECT_LE(waited, most);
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
