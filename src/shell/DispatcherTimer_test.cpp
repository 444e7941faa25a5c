#include "shell/DispatcherTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "shell/DispatcherTimerDriver.h"

namespace game {
namespace {

using namespace std::chrono_literals;

struct DispatcherTimerTest : ::testing::Test {
  DispatcherTimerTest() {
    engine::Log::SetEcho(false);
    DispatcherTimerDriver::Reset();
  }
  ~DispatcherTimerTest() override {
    DispatcherTimerDriver::Reset();
    engine::Log::SetEcho(true);
  }
  engine::TestLoop loop;
  std::vector<std::string> fired;
  // One frame of 0.5 s, then the timers, as the shell runs them.
  void Frame() {
    loop.Step(0.5f);
    DispatcherTimerDriver::ExecuteTimers();
  }
  void Count(DispatcherTimer& t) {
    t.Tick.Subscribe([this](DispatcherTimer* s, const EventArgs&) {
      fired.push_back(s->Name() + "@" + std::to_string(engine::Time::frameCount()));
    });
  }
};

TEST_F(DispatcherTimerTest, FiresOnTheFramesTheClockSays) {
  DispatcherTimer started("started");
  started.SetInterval(2s);
  Count(started);
  started.Start();
  DispatcherTimer never("never");  // not started: due at the first frame
  never.SetInterval(2s);
  Count(never);
  for (int i = 0; i < 9; ++i) Frame();
  EXPECT_EQ(fired, (std::vector<std::string>{"never@1", "started@4", "never@5", "started@8", "never@9"}));
}

TEST_F(DispatcherTimerTest, TheWallClockDoesNotMoveThem) {
  DispatcherTimer t("t");
  t.SetInterval(1s);
  Count(t);
  t.Start();
  loop.clock().SetWall(engine::WallTime(std::chrono::hours(1)));  // set far back
  Frame();
  Frame();
  loop.clock().SetWall(engine::WallTime(std::chrono::hours(24 * 365 * 80)));  // set far ahead
  Frame();
  EXPECT_EQ(fired, (std::vector<std::string>{"t@2"}));
}

TEST_F(DispatcherTimerTest, ATimerDisposedOrFreedByAnotherIsNeverTouched) {
  auto a = std::make_unique<DispatcherTimer>("a");
  auto b = std::make_unique<DispatcherTimer>("b");
  DispatcherTimer c("c");
  Count(*a);
  Count(*b);
  Count(c);
  a->Tick.Subscribe([&](DispatcherTimer*, const EventArgs&) { b.reset(); });
  Frame();
  // b is gone; c moved into its index and fires; the index left empty is logged, not fatal.
  EXPECT_EQ(fired, (std::vector<std::string>{"a@1", "c@1"}));
  EXPECT_EQ(DispatcherTimerDriver::TimersList().size(), 2u);

  // A timer freed by its own handler stops calling the handlers after it. c moves into a's index,
  // which the pass has already done, so it waits for the next frame.
  fired.clear();
  int after = 0;
  a->Tick.Subscribe([&](DispatcherTimer*, const EventArgs&) { a.reset(); });
  a->Tick.Subscribe([&](DispatcherTimer*, const EventArgs&) { ++after; });
  Frame();
  EXPECT_EQ(after, 0);
  EXPECT_EQ(fired, (std::vector<std::string>{"a@2"}));
  Frame();
  EXPECT_EQ(fired, (std::vector<std::string>{"a@2", "c@3"}));
}

TEST_F(DispatcherTimerTest, AFailingTimerDoesNotStopTheOthers) {
  DispatcherTimer bad("bad");
  bad.Tick.Subscribe([](DispatcherTimer*, const EventArgs&) { throw std::runtime_error("tick failed"); });
  DispatcherTimer good("good");
  Count(good);
  Frame();
  EXPECT_EQ(fired, (std::vector<std::string>{"good@1"}));
}

TEST_F(DispatcherTimerTest, DisposedTimersAreNotFired) {
  DispatcherTimer t("t");
  Count(t);
  t.Dispose();
  Frame();
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(DispatcherTimerDriver::TimersList().empty());
}

}  // namespace
}  // namespace game
