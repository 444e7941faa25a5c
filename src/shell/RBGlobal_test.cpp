#include "shell/RBGlobal.h"

#include <gtest/gtest.h>

#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "net/MyDateTime.h"

namespace game {
namespace {

TEST(RBGlobalTest, PrettySizes) {
  struct Case {
    std::int64_t bytes;
    const char* text;
  } cases[] = {{0, "0B"},           {1, "1B"},          {1023, "1023B"},       {1024, "1024B"},
               {1030, "1.01KB"},    {1536, "1.5KB"},    {1048576, "1024KB"},   {1048577 * 2, "2MB"},
               {5368709120, "5GB"}, {1099511627776LL * 3, "3TB"}};
  for (const auto& c : cases) EXPECT_EQ(RBGlobal::BytesToString(c.bytes), c.text) << c.bytes;
}

TEST(RBGlobalTest, ShortDurations) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{0, "0:00"},        {59, "0:59"},        {59.9f, "0:59"},      {65, "1:05"},   {300, "5:00"},
               {3599, "59:59"},    {3600, "1 giờ"},     {86399, "23 giờ"},    {86400, "1 ngày"},
               {172800.5f, "2 ngày"}};
  for (const auto& c : cases) EXPECT_EQ(RBGlobal::DisplayTime(c.seconds), c.text) << c.seconds;
}

TEST(RBGlobalTest, LocalMillisecondsSinceYearOneAndTheServerTime) {
  struct Restart {
    ~Restart() { MyDateTime::Init(); }  // on the real clock again, once the loop's is gone
  } restart;
  engine::ScopedTimeZone zone("ICT-7");
  // 2024-03-05 02:07:02 UTC, 09:07:02 local.
  engine::TestLoop loop({}, engine::WallTime(std::chrono::seconds(1709604422)));
  // Days from 0001-01-01 to 2024-03-05: 738949.
  std::int64_t expected = (738949LL * 86400 + 9 * 3600 + 7 * 60 + 2) * 1000;
  EXPECT_EQ(RBGlobal::GetCurrentTimeMilis(), expected);
  MyDateTime::Init();  // on this loop's clock, whatever an earlier test started it on
  EXPECT_EQ(RBGlobal::GetServerTime(), RBGlobal::GetCurrentTimeMilis());
  RBGlobal::LastDiffTimeToServer = 1500;
  loop.clock().SetWall(engine::WallTime(std::chrono::seconds(1)));  // the system clock is set back
  EXPECT_EQ(RBGlobal::GetServerTime(), expected + 1500);
  RBGlobal::Reset();
}

}  // namespace
}  // namespace game
