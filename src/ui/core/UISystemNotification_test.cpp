#include "ui/core/UISystemNotification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/RectTransform.h"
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
  // 900 wide from 0 at 200 a second: past -900 in the 19th frame of 0.25 s, the next one shows in
  // the 20th.
  const int half = 10;
  loop.Steps(half);
  EXPECT_EQ(showing(), "một");
  loop.Steps(half);
  EXPECT_EQ(showing(), "hai");
  RBGlobal::AddSystemMessage("ba");  // joins the queue; "hai" keeps its time
  loop.Steps(half);
  EXPECT_EQ(showing(), "hai");
  loop.Steps(half - 1);
  EXPECT_EQ(showing(), "hai") << "the banner stays up between two messages";
  loop.Step();
  EXPECT_EQ(showing(), "ba");
  loop.Steps(half * 2);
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
  // The last one comes no later than the waiting ones before it take: 4.5 s of scroll ends in the
  // fifth frame of a second, the next one shows in the sixth.
  const float each = 6;
  const float most = (UISystemNotification::kMaxWaiting + 1) * each;
  float waited = 0;
  while (shown.text() != "119" && waited <= most) {
    loop.Step(1);
    waited += 1;
  }
  EXPECT_EQ(shown.text(), "119");
  EXPECT_LE(waited, most);
}

TEST_F(PopupTest, ASystemMessageScrollsOutToTheLeftThenPauses) {
  UISystemNotification& banner = *canvas->UISystemNotification;
  auto& rect = *banner.UIText_Message->gameObject().GetComponent<engine::RectTransform>();
  struct Case {
    float velocity, startX, delay, seconds;
  };
  // From 600 to -400 is 1,000 units; a speed not above 0 or no way to go ends the scroll at once.
  const Case cases[] = {{200, 600, 0, 5}, {200, 600, 1, 6}, {0, 600, 1, 1}, {-5, 600, 0, 0}, {200, -400, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.velocity);
    SCOPED_TRACE(c.startX);
    banner.Velocity = c.velocity;
    banner.DelayTime = c.delay;
    rect.anchoredPosition = {c.startX, 5};
    rect.sizeDelta = {400, 40};
    banner.AddMessage("dài");
    const float frame = 0.125f;
    float elapsed = 0;
    while (!banner.Queue().empty() && elapsed < 20) {
      loop.Step(frame);
      elapsed += frame;
      if (c.seconds == 5 && elapsed == 2.5f) {
        EXPECT_EQ(rect.anchoredPosition, (engine::Vector2{100, 5})) << "halfway";
      }
    }
    EXPECT_GE(elapsed, c.seconds);
    EXPECT_LE(elapsed, c.seconds + 2 * frame);
    EXPECT_EQ(rect.anchoredPosition, (engine::Vector2{c.startX, 5})) << "back in its place";
    loop.Step(frame);
    EXPECT_FALSE(banner.UIText_Message->gameObject().activeSelf());
  }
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
