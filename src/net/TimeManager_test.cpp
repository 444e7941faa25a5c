#include "net/TimeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/TestSupport.h"
#include "net/MyDateTime.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// 2024-03-05 02:07:02 UTC, 09:07:02 at UTC+7.
constexpr std::int64_t kStartTicks = 638452264220000000LL;  // 738949 days and 32822 s after 0001-01-01

struct TimeManagerTest : ::testing::Test {
  engine::ScopedTimeZone zone{"ICT-7"};
  engine::ManualClock clock{engine::WallTime(std::chrono::seconds(1709604422))};
  engine::ScopedClock scoped{clock};

  TimeManagerTest() {
    ResetGameState();
    MyDateTime::Init();
  }
  ~TimeManagerTest() override { ResetGameState(); }
};

TEST_F(TimeManagerTest, TheLocalClockFollowsTheTickCounterNotTheWallClock) {
  EXPECT_EQ(MyDateTime::NowTicks(), kStartTicks);
  // Before the first synchronisation the corrected clock is the local clock.
  EXPECT_EQ(TimeManager::GetCorrectLocalTime(), kStartTicks / 10000);
  // 8830 days from 2000-01-01 to 2024-03-05, then 32822 s.
  EXPECT_EQ(TimeManager::GetTimeStamp(), (8830LL * 86400 + 32822) * 1000);

  clock.SetWall(engine::WallTime(std::chrono::seconds(1)));  // the device clock is set back
  EXPECT_EQ(MyDateTime::NowTicks(), kStartTicks);
  EXPECT_EQ(TimeManager::GetCorrectLocalTime(), kStartTicks / 10000);

  // 25 days: past the wrap of a 32-bit millisecond count.
  clock.Advance(std::chrono::hours(24 * 25) + 1500ms);
  EXPECT_EQ(MyDateTime::NowTicks(), kStartTicks + 25LL * 864000000000LL + 15000000);
  EXPECT_EQ(MyDateTime::Now(), engine::WallTime(std::chrono::seconds(1709604422 + 25 * 86400) + 1500ms));
}

TEST_F(TimeManagerTest, AReplyWithAKnownDelaySetsTheOffset) {
  std::string sent = std::to_string(MyDateTime::NowTicks());
  ASSERT_EQ(sent, "638452264220000000");
  clock.Advance(200ms);  // round trip of 0.2 s
  // The server answered 5 s behind the local clock, counted at the reply.
  ASSERT_TRUE(TimeManager::OnTimeSynchronization({"7", sent, "638452264172000000"}));
  EXPECT_EQ(TimeManager::LocalTimeSubServerTime, 49000000);
  // 4.9 s behind the local clock of 09:07:02.200.
  EXPECT_EQ(TimeManager::GetCorrectLocalTime(), 63845226422200LL - 4900);
  EXPECT_EQ(TimeManager::GetTimeStamp(), 762944822200LL - 4900);
  // The heartbeat's offset is another one.
  EXPECT_EQ(RBGlobal::LastDiffTimeToServer, 0);

  clock.SetWall(engine::WallTime(std::chrono::seconds(1)));
  EXPECT_EQ(TimeManager::GetCorrectLocalTime(), 63845226422200LL - 4900);
}

TEST_F(TimeManagerTest, TheHalfRoundTripIsTruncatedTowardZero) {
  struct Case {
    std::int64_t roundTrip;
    std::int64_t offset;  // with the server's ticks 100 below now
  } cases[] = {{3, 99}, {2, 99}, {1, 100}, {0, 100}, {-3, 101}};
  for (const auto& c : cases) {
    std::int64_t now = kStartTicks;
    ASSERT_TRUE(TimeManager::OnTimeSynchronization(
        {"1", std::to_string(now - c.roundTrip), std::to_string(now - 100), "extra"}))
        << c.roundTrip;
    EXPECT_EQ(TimeManager::LocalTimeSubServerTime, c.offset) << c.roundTrip;
  }
}

TEST_F(TimeManagerTest, ABadReplyLeavesTheOffsetWithOneLogLine) {
  engine::TempFolder dir;
  engine::LogSink::Instance().SetPersistentFolder(dir.path());
  engine::Log::SetEcho(false);
  auto lines = [&] {
    std::string text = engine::ReadWholeFile(dir / "log" / "Warning_20240305.log");
    return std::count(text.begin(), text.end(), '\n');
  };

  const std::string now = std::to_string(kStartTicks);
  const std::vector<std::string> cases[] = {
      {},
      {"1"},
      {"1", now},
      {"1", "abc", now},
      {"1", now, "12a"},
      {"1", "", now},
      {"1", "+-5", now},
      {"1", "1.5", now},
      {"1", now, "9223372036854775808"},
      {"1", "-1", now},
      {"1", now, "3155378976000000000"},
      {"1", "-9223372036854775808", "9223372036854775807"},
  };
  TimeManager::LocalTimeSubServerTime = 12345;
  long expectedLines = 0;
  for (const auto& fields : cases) {
    std::string shown;
    for (const auto& f : fields) shown += "[" + f + "]";
    EXPECT_FALSE(TimeManager::OnTimeSynchronization(fields)) << shown;
    EXPECT_EQ(TimeManager::LocalTimeSubServerTime, 12345) << shown;
    EXPECT_EQ(lines(), ++expectedLines) << shown;
  }
  // The last tick of the calendar is still accepted.
  EXPECT_TRUE(TimeManager::OnTimeSynchronization({"1", now, "3155378975999999999"}));
  EXPECT_EQ(TimeManager::LocalTimeSubServerTime, kStartTicks - 3155378975999999999LL);
  EXPECT_EQ(lines(), expectedLines);

  engine::Log::SetEcho(true);
  engine::LogSink::Instance().SetPersistentFolder({});
}

}  // namespace
}  // namespace game
