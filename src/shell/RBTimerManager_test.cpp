/*
 * Checks when delayed actions run by recording the frame number of each call.
 */
#include "shell/RBTimerManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/TestLoop.h"

namespace game {
namespace {

TEST(RBTimerManagerTest, SetTimeoutWaitsInGameTimeAndZeroMeansNextFrame) {
  engine::TestLoop loop;
  auto* timers = loop.scene().CreateObject("timers")->AddComponent<RBTimerManager>();
  ASSERT_EQ(RBTimerManager::Instance(), timers);
  std::vector<std::int64_t> ranAt;
  auto record = [&] { ranAt.push_back(engine::Time::frameCount()); };
  timers->SetTimeout(0, record);
  timers->SetTimeout(1.0f, record);  // four frames of 0.25 s
  // An empty action must be accepted, and adds no entry to ranAt.
  timers->SetTimeout(0.1f, nullptr);
  EXPECT_TRUE(ranAt.empty());
  loop.Steps(5);
  // The zero delay gives frame 1 and 1.0 / 0.25 gives frame 4; the fifth step would show a repeat.
  EXPECT_EQ(ranAt, (std::vector<std::int64_t>{1, 4}));
}

}  // namespace
}  // namespace game
