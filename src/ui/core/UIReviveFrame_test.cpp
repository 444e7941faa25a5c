/*
 * Runs the revive frame on simulated time, checking the shown countdown, its end after 300 seconds
 * with even and uneven frames, and the action behind each button. The three actions write their
 * names into one list, so the tests see both which ran and in what order.
 */
#include "ui/core/UIReviveFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/core/PopupTestSupport.h"

namespace game {
namespace {

struct ReviveFrameTest : PopupTest {
  UIReviveFrame* Open() {
    auto* frame = CanvasManager::LoadUITemplate<UIReviveFrame>(UIReviveFrame::kTemplate);
    EXPECT_NE(frame, nullptr);
    // EXPECT_NE does not stop the function, so null is returned and the caller's ASSERT_NE ends
    // the test.
    if (!frame) return nullptr;
    canvas->AddUI(frame);
    frame->SetMessage("Bạn đã bị hạ gục");
    frame->UseRevivePill = [this] { ran.push_back("pill"); };
    frame->ReviveAtPos = [this] { ran.push_back("here"); };
    frame->BackToCity = [this] { ran.push_back("city"); };
    return frame;
  }
  std::vector<std::string> ran;
};

TEST_F(ReviveFrameTest, TheCountdownShowsTheTimeLeftAndSendsToTheCityAtItsEnd) {
  UIReviveFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  loop.Step(0.25f);  // it starts
  // Read after the first step, because the countdown takes its own start time when the frame
  // starts.
  const double start = engine::Time::time();
  EXPECT_EQ(frame->UIText_CountDown->text(), "5:00");
  // Four steps of 0.25 s make the one second that turns 300 into 299, shown as "4:59".
  loop.Steps(4, 0.25f);
  EXPECT_EQ(frame->UIText_CountDown->text(), "4:59");
  while (ran.empty() && engine::Time::time() - start < 400) loop.Step(0.25f);
  EXPECT_EQ(ran, std::vector<std::string>{"city"});
  // The end is noticed on a frame, so it may come up to one step late.
  EXPECT_NEAR(engine::Time::time() - start, 300.0, 0.3);
  EXPECT_EQ(frame->UIText_CountDown->text(), "0");
  loop.Steps(8);
  // Further frames must not run the city action again.
  EXPECT_EQ(ran.size(), 1u) << "the countdown ends";
  EXPECT_FALSE(frame->gameObject().destroyed()) << "the frame never closes itself";
}

// At 0.7 s a frame, a wait of one second takes two frames, or 1.4 s. If those overruns added up,
// 300 waits would take 420 s and pass the loop's bound of 400; measured from the start, the end is
// at most one frame late.
TEST_F(ReviveFrameTest, FramesOfUnevenLengthDoNotDelayTheEnd) {
  UIReviveFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  loop.Step(0.3f);
  const double start = engine::Time::time();
  while (ran.empty() && engine::Time::time() - start < 400) loop.Step(0.7f);
  EXPECT_EQ(ran, std::vector<std::string>{"city"});
  EXPECT_NEAR(engine::Time::time() - start, 300.0, 0.7);
}

TEST_F(ReviveFrameTest, EachButtonRunsItsActionAndReviveHereCanBeBarred) {
  UIReviveFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  loop.Step();
  EXPECT_EQ(frame->UIText_Message->text(), "Bạn đã bị hạ gục");
  frame->SetAllowReviveAtPos(false);
  // A barred button refuses the click, so "here" appears just once in the list below.
  EXPECT_FALSE(frame->UIButton_ReviveAtPos->Click());
  frame->SetAllowReviveAtPos(true);
  EXPECT_TRUE(frame->UIButton_ReviveAtPos->Click());
  EXPECT_TRUE(frame->UIButton_UseRevivePill->Click());
  EXPECT_TRUE(frame->UIButton_BackToCity->Click());
  loop.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"here", "pill", "city"}));
  EXPECT_FALSE(frame->gameObject().destroyed());
}

}  // namespace
}  // namespace game
