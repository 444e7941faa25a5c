/*
 * Runs RBGlobal's formatters and time conversions against known results. The formatter tests are
 * tables looped over with one comparison per row, so a new case is a new row. The last test
 * depends on the time zone and the clock: it fixes both, then follows one moment through local
 * milliseconds, Unix seconds and server time. It also changes static state that outlives a test,
 * so it starts MyDateTime again and calls RBGlobal::Reset when it is done.
 */
#include "shell/RBGlobal.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "net/MyDateTime.h"

namespace game {
namespace {

TEST(RBGlobalTest, PrettySizes) {
  // A unit is left only when the value exceeds 1024 of it, so 1024 stays in bytes and 1048576
  // stays 1024KB. Results are rounded to two decimals with trailing zeros dropped: 1030 / 1024 =
  // 1.0059 gives 1.01KB, and 2097154 bytes, just over two megabytes, gives 2MB.
  struct Case {
    std::int64_t bytes;
    const char* text;
  } cases[] = {{0, "0B"},           {1, "1B"},          {1023, "1023B"},       {1024, "1024B"},
               {1030, "1.01KB"},    {1536, "1.5KB"},    {1048576, "1024KB"},   {1048577 * 2, "2MB"},
               {5368709120, "5GB"}, {1099511627776LL * 3, "3TB"}};
  for (const auto& c : cases) EXPECT_EQ(RBGlobal::BytesToString(c.bytes), c.text) << c.bytes;
}

TEST(RBGlobalTest, ShortDurations) {
  // Under an hour the text is minutes and two-digit seconds, and from 3600 on only the largest
  // whole unit is shown. Nothing is rounded up: 59.9 stays 0:59, and 86399, one second short of a
  // day, is 23 hours.
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{0, "0:00"},        {59, "0:59"},        {59.9f, "0:59"},      {65, "1:05"},   {300, "5:00"},
               {3599, "59:59"},    {3600, "1 giờ"},     {86399, "23 giờ"},    {86400, "1 ngày"},
               {172800.5f, "2 ngày"}};
  for (const auto& c : cases) EXPECT_EQ(RBGlobal::DisplayTime(c.seconds), c.text) << c.seconds;
}

TEST(RBGlobalTest, DisplayFormatters) {
  // NaN compares false with every limit, so a range check alone would let it through to an integer
  // conversion that is undefined for it.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Money is split at 10^8 and 10^4 and empty groups are left out: 123456789 is 1, 2345 and 6789,
  // while 100000005 is just 1 and 5. INT64_MIN has its own rows because its magnitude does not fit
  // in an int64. The 24855 days expected for 1e30 are INT32_MAX seconds divided by 86400. 90061 is
  // one day, one hour, one minute and one second, so each unit shows up once.
  struct Case {
    std::string text;
    const char* expected;
  } cases[] = {
      {RBGlobal::GetDisplayMoney(0), "0"},
      {RBGlobal::GetDisplayMoney(9999), "9999"},
      {RBGlobal::GetDisplayMoney(10000), "1 Vạn"},
      {RBGlobal::GetDisplayMoney(123456789), "1 Ức 2345 Vạn 6789"},
      {RBGlobal::GetDisplayMoney(100000005), "1 Ức 5"},
      {RBGlobal::GetDisplayMoney(100010000), "1 Ức 1 Vạn"},
      {RBGlobal::GetDisplayMoney(5000000000), "50 Ức"},
      {RBGlobal::GetDisplayMoney(-10000), "-1 Vạn"},
      {RBGlobal::GetDisplayMoney(INT64_MAX), "92233720368 Ức 5477 Vạn 5807"},
      {RBGlobal::GetDisplayMoney(INT64_MIN), "-92233720368 Ức 5477 Vạn 5808"},
      {RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(1234567)), "1.234.567"},
      {RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(123)), "123"},
      {RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(1000)), "1.000"},
      {RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(-1000)), "-1.000"},
      {RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(INT64_MIN)), "-9.223.372.036.854.775.808"},
      {RBGlobal::GetDisplayNumber(std::optional<std::int64_t>()), ""},
      {RBGlobal::GetDisplayNumber(std::optional<float>(1234.5f)), "1.234,50"},
      {RBGlobal::GetDisplayNumber(std::optional<float>(2.0625f)), "2,06"},
      {RBGlobal::GetDisplayNumber(std::optional<float>(-0.5f)), "-0,50"},
      {RBGlobal::GetMoneyName(Enum::MoneyType::DongKhoa), "Đòng khóa"},
      {RBGlobal::GetMoneyName(static_cast<Enum::MoneyType>(7)), "Unknow"},
      {RBGlobal::DisplayTime(nan), "0:00"},
      {RBGlobal::DisplayTime(1e30f), "24855 ngày"},
      {RBGlobal::DisplayTime(-65), "-1:05"},
      {RBGlobal::DisplayFullDateAndTime(90061, true), "1 ngày 1 giờ 1 phút 1 giây"},
      {RBGlobal::DisplayFullDateAndTime(3600, true), "1 giờ"},
      {RBGlobal::DisplayFullDateAndTime(0, true), "0 giây"},
      {RBGlobal::DisplayFullDateAndTime(3605, false), "1:5"},
      {RBGlobal::DisplayFullDateAndTime(90061, false), "1 ngày:1:1:1"},
      {RBGlobal::DisplayFullDateAndTime(0, false), "00:00"},
      {RBGlobal::DisplayTimeHourMinuteSecondOnly(90061, true), "25 giờ 1 phút 1 giây"},
      {RBGlobal::DisplayDateOnly(172799), "1 ngày"},
      {RBGlobal::AttributeToString(-5), "-5"},
      {RBGlobal::AttributeToString(0), "+0"},
      {RBGlobal::AttributeToString(INT32_MIN), "-2147483648"},
      {RBGlobal::AttributeToString(INT64_MIN), "-9223372036854775808"},
      {RBGlobal::AttributeToString(std::int16_t{-32768}), "-32768"},
      {RBGlobal::AttributeToString(std::uint8_t{255}), "+255"},
      {RBGlobal::AttributeToString(-1.5f), "-1.5"},
      {RBGlobal::AttributeToString(2.0), "+2"},
      {RBGlobal::SexToString(1), "Nữ"},
      {RBGlobal::SexToString(2), "Không rõ"},
      {RBGlobal::GetGuildRankName(-3), "Bang chúng"},
      {RBGlobal::GetGuildRankName(4), "Tinh anh"},
      {RBGlobal::GetGuildRankName(5), "Không rõ"},
      {RBGlobal::GetFamilyRankName(2), "Tộc phó"},
      {RBGlobal::GetFamilyRankName(3), "Không rõ"},
  };
  // The texts were all computed while the table was built, so the row index is what tells a
  // failing case apart.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].text, cases[i].expected) << "row " << i;

  // Filled beforehand so that an output left unwritten shows up in the joined text.
  std::string bundle = "x", atlas = "x", sprite = "x";
  RBGlobal::GetMoneyDisplayImage(Enum::MoneyType::Dong, bundle, atlas, sprite);
  EXPECT_EQ(bundle + "|" + atlas + "|" + sprite, "MainGame/Bag.rpk|Bag|Icon_Gold");
  // The strings still hold the names from the call before, so this passes only if an unknown type
  // clears all three.
  RBGlobal::GetMoneyDisplayImage(static_cast<Enum::MoneyType>(9), bundle, atlas, sprite);
  EXPECT_EQ(bundle + atlas + sprite, "");
}

TEST(RBGlobalTest, LocalMillisecondsSinceYearOneAndTheServerTime) {
  // Declared first and so destroyed last: its Init runs after the loop and the zone below are
  // gone.
  struct Restart {
    ~Restart() { MyDateTime::Init(); }  // on the real clock again, once the loop's is gone
  } restart;
  // POSIX zone strings count westward, so the minus sign means seven hours ahead of UTC.
  engine::ScopedTimeZone zone("ICT-7");
  // 2024-03-05 02:07:02 UTC, 09:07:02 local.
  engine::TestLoop loop({}, engine::WallTime(std::chrono::seconds(1709604422)));
  // Days from 0001-01-01 to 2024-03-05: 738949.
  std::int64_t expected = (738949LL * 86400 + 9 * 3600 + 7 * 60 + 2) * 1000;
  // Midnight of day 738949 plus 09:07:02 is the local wall time, not UTC, in milliseconds.
  EXPECT_EQ(RBGlobal::GetCurrentTimeMilis(), expected);
  // Back to Unix seconds, the epoch taken at 07:00 local; fractions dropped.
  EXPECT_EQ(RBGlobal::ConvertDateTimeInt(expected + 999), 1709604422);
  // 719162 days separate 0001-01-01 from 1970-01-01, and at Unix time zero the local clock read
  // 07:00.
  const std::int64_t localEpoch = (719162LL * 86400 + 7 * 3600) * 1000;
  EXPECT_EQ(RBGlobal::ConvertDateTimeInt(localEpoch), 0);
  // Times before the epoch come out negative rather than being cut off at zero.
  EXPECT_EQ(RBGlobal::ConvertDateTimeInt(localEpoch - 1000), -1);
  MyDateTime::Init();  // on this loop's clock, whatever an earlier test started it on
  EXPECT_EQ(RBGlobal::GetServerTime(), RBGlobal::GetCurrentTimeMilis());
  RBGlobal::LastDiffTimeToServer = 1500;
  // Server time has to go on from where MyDateTime was started, so only the 1500 ms offset may
  // show in the result, not the jump of the wall clock.
  loop.clock().SetWall(engine::WallTime(std::chrono::seconds(1)));  // the system clock is set back
  EXPECT_EQ(RBGlobal::GetServerTime(), expected + 1500);
  RBGlobal::Reset();
}

}  // namespace
}  // namespace game
