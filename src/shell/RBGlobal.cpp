/*
 * Formats durations, money, attributes and ranks as display text, converts clock readings, writes
 * debug console lines and resets shared state. Durations given as floats pass through
 * TruncateToInt32 before they are split into units. Signed 64-bit amounts pass through Magnitude,
 * so the sign is written apart from the digits. GetCurrentTimeMilis and ConvertDateTimeInt share
 * one form of time, local milliseconds since year 1, while GetServerTime depends on
 * LastDiffTimeToServer having been set.
 */
#include "shell/RBGlobal.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "net/MyDateTime.h"
#include "net/TimeManager.h"
#include "shell/UIDebugConsole.h"

namespace game {

namespace {

// Milliseconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kYearOneToUnixMs = 62135596800000LL;

// Shifts the instant by the zone offset in force at that moment: at UTC+7 tm_gmtoff is 25200
// seconds, which adds 25200000 ms.
std::int64_t LocalMillisSinceYearOne(engine::WallTime t) {
  std::int64_t unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
  std::tm local = engine::ToLocal(t);
  return unixMs + static_cast<std::int64_t>(local.tm_gmtoff) * 1000 + kYearOneToUnixMs;
}

}  // namespace

std::string RBGlobal::DebugConsoleLine(DebugConsoleLogType kind, std::string_view text) {
  // By kind, in the enumeration's order. The warning line carries the error tag, as the console
  // has always shown it.
  static constexpr std::string_view kTags[] = {
      "<b><color=#dedede>[LOG]</color></b> ",     "<b><color=#7eff2e>[SUCCESS]</color></b> ",
      "<b><color=#70c1ff>[INFO]</color></b> ",    "<b><color=#ff1f1f>[ERROR]</color></b> ",
      "<b><color=#ffea70>[ERROR]</color></b> ",   "<b><color=#ffb92e>[EXCEPTION]</color></b> ",
  };
  auto i = static_cast<std::size_t>(kind);
  // A kind outside the table gets the LOG tag. The cast to an unsigned type turns a negative value
  // into a huge one, so the single upper bound covers both sides.
  std::string line(i < std::size(kTags) ? kTags[i] : kTags[0]);
  line.append(text);
  return line;
}

void RBGlobal::WriteDebugConsoleLog(DebugConsoleLogType kind, std::string_view text) {
  // Without a console the text is dropped, and the line is not even built.
  if (UIDebugConsole* console = UIDebugConsole::Instance()) console->AddLine(DebugConsoleLine(kind, text));
}

std::int64_t RBGlobal::GetCurrentTimeMilis() { return LocalMillisSinceYearOne(engine::Time::UtcNow()); }

std::int64_t RBGlobal::ConvertDateTimeInt(std::int64_t localMillisSinceYearOne) {
  // The epoch is put in the same local form as the argument, so the two can be subtracted. At
  // UTC+7 it is 62135622000000, and an argument 5500 ms later gives 5, the fraction being cut.
  const std::int64_t epochLocalMs =
      kYearOneToUnixMs + static_cast<std::int64_t>(engine::ToLocal(engine::WallTime{}).tm_gmtoff) * 1000;
  return (localMillisSinceYearOne - epochLocalMs) / 1000;
}

std::int64_t RBGlobal::GetTimeStamp() { return TimeManager::GetTimeStamp(); }

// Both terms must be milliseconds: the ticks are divided down to that unit before the offset is
// added.
std::int64_t RBGlobal::GetServerTime() {
  // The corrected clock: the local time at its start carried forward by the monotonic clock.
  return MyDateTime::NowTicks() / 10000 + LastDiffTimeToServer;
}

std::string RBGlobal::GetDeviceGeneration() { return GetDeviceModel(); }

std::string RBGlobal::GetDeviceModel() {
  auto* app = engine::Application::Current();
  // Gives an empty text while no application exists.
  return app ? app->deviceModel() : std::string();
}

std::string RBGlobal::ToPrettySize(std::int64_t bytes, int decimals) {
  double scale = std::pow(10.0, decimals);
  // Ties go to the even neighbour under the default rounding mode.
  auto round = [scale](double v) { return std::nearbyint(v * scale) / scale; };
  static constexpr struct {
    int shift;
    const char* unit;
  } kUnits[] = {{40, "TB"}, {30, "GB"}, {20, "MB"}, {10, "KB"}};
  for (const auto& u : kUnits) {
    // Units are tried from the largest down, and the value is rounded before it is compared. For
    // 1536 bytes with two decimals the TB, GB and MB steps round to 0, and the KB step gives
    // "1.5KB".
    double v = round(static_cast<double>(bytes) / std::ldexp(1.0, u.shift));
    if (v > 1) return fmt::format("{}{}", v, u.unit);
  }
  return fmt::format("{}B", round(static_cast<double>(bytes)));
}

std::int32_t RBGlobal::TruncateToInt32(float value) {
  // Comes first because NaN fails both comparisons below and would reach the cast.
  if (std::isnan(value)) return 0;
  // As a float this literal is 2147483648, the first value that does not fit, hence >=. The next
  // smaller float, 2147483520, fits. Casting a float outside the integer's range would be
  // undefined.
  if (value >= 2147483647.0f) return INT32_MAX;
  if (value <= -2147483648.0f) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

std::string RBGlobal::DisplayTime(float seconds) {
  std::int64_t t = TruncateToInt32(seconds);
  // t is 64 bits wide, so even the smallest 32-bit value can be negated. The nested call gets a
  // positive number and clamps it again, so it goes one level deep.
  if (t < 0) return "-" + DisplayTime(static_cast<float>(-t));
  if (t >= 86400) return fmt::format("{} ngày", t / 86400);
  // 90 gives "1:30" and 3599 gives "59:59"; from 3600 on, the hours stand alone and the rest is
  // cut.
  if (t < 3600) return fmt::format("{}:{:02}", t / 60, t % 60);
  return fmt::format("{} giờ", t / 3600);
}

namespace {

// |value| without overflow, and whether it was negative.
std::uint64_t Magnitude(std::int64_t value, bool& negative) {
  negative = value < 0;
  // Negating the smallest 64-bit value directly would overflow. Adding 1 first makes it negatable,
  // and the 1 is given back in unsigned arithmetic, which gives 9223372036854775808.
  return negative ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
}

std::string Grouped(std::uint64_t value) {
  std::string digits = std::to_string(value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A point goes in where the digits still to come are a multiple of three, but not at the
    // front: 1234567 becomes "1.234.567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back('.');
    out.push_back(digits[i]);
  }
  return out;
}

// Expects t to be 0 or more; SignedTime takes the sign off first. Each unit takes its share and
// leaves the remainder to the next, so 3605 with full names reads "1 giờ 5 giây".
std::string FullTime(std::int64_t t, bool fullNames, bool withDays) {
  std::string out;
  auto add = [&](std::string part) {
    if (!out.empty()) out += fullNames ? " " : ":";
    out += part;
  };
  // When days are not wanted their seconds stay in t and count as hours: 90000 gives "25 giờ".
  if (withDays && t >= 86400) {
    add(fmt::format("{} ngày", t / 86400));
    t %= 86400;
  }
  if (t >= 3600) {
    add(fullNames ? fmt::format("{} giờ", t / 3600) : std::to_string(t / 3600));
    t %= 3600;
  }
  if (t >= 60) {
    add(fullNames ? fmt::format("{} phút", t / 60) : std::to_string(t / 60));
    t %= 60;
  }
  if (t > 0) add(fullNames ? fmt::format("{} giây", t) : std::to_string(t));
  if (out.empty()) return fullNames ? "0 giây" : "00:00";
  return out;
}

std::string SignedTime(float seconds, bool fullNames, bool withDays) {
  std::int64_t t = RBGlobal::TruncateToInt32(seconds);
  return t < 0 ? "-" + FullTime(-t, fullNames, withDays) : FullTime(t, fullNames, withDays);
}

template <class Real>
std::string RealAttribute(Real value) {
  // NaN would fail the test below and come out with a minus sign.
  if (std::isnan(value)) return "+0";
  return value >= 0 ? fmt::format("+{}", value) : fmt::format("-{}", -value);
}

}  // namespace

std::string RBGlobal::GetDisplayMoney(std::int64_t amount) {
  bool negative = false;
  const std::uint64_t m = Magnitude(amount, negative);
  // Groups of four digits: 123456789 splits into 1, 2345 and 6789 and reads "1 Ức 2345 Vạn 6789".
  const std::uint64_t w = m / 100000000, v = m / 10000 % 10000, u = m % 10000;
  std::string out;
  if (w > 0) out += fmt::format("{} Ức ", w);
  if (v > 0) out += fmt::format("{} Vạn ", v);
  if (u > 0) out += fmt::format("{}", u);
  if (out.empty()) return "0";
  // The first two parts end in a blank, which is left over when the last part is zero, as in "1
  // Ức".
  if (out.back() == ' ') out.pop_back();
  return negative ? "-" + out : out;
}

std::string RBGlobal::GetDisplayNumber(std::optional<std::int64_t> number) {
  if (!number) return {};
  bool negative = false;
  const std::uint64_t m = Magnitude(*number, negative);
  return (negative ? "-" : "") + Grouped(m);
}

std::string RBGlobal::GetDisplayNumber(std::optional<float> number) {
  if (!number) return {};
  double value = std::isnan(*number) ? 0.0 : static_cast<double>(*number);
  const bool negative = value < 0;
  value = std::fabs(value);
  const double whole = std::trunc(value);
  // Keeps a whole part too large for 64 signed bits from reaching the integer conversion. The
  // hundredths are cut, not rounded: 1234.5 gives "1.234,50".
  const auto wholePart = whole >= 9.2e18 ? static_cast<std::uint64_t>(INT64_MAX) : static_cast<std::uint64_t>(whole);
  const auto hundredths = static_cast<int>((value - whole) * 100);
  return fmt::format("{}{},{:02}", negative ? "-" : "", Grouped(wholePart), hundredths);
}

std::string RBGlobal::GetMoneyName(Enum::MoneyType type) {
  switch (type) {
    case Enum::MoneyType::BacKhoa: return "Bạc khóa";
    case Enum::MoneyType::Bac: return "Bạc";
    case Enum::MoneyType::Dong: return "Đồng";
    case Enum::MoneyType::DongKhoa: return "Đòng khóa";
  }
  return "Unknow";
}

const std::map<Enum::MoneyType, std::string>& RBGlobal::MoneySpriteName() {
  static const std::map<Enum::MoneyType, std::string> names = {{Enum::MoneyType::Bac, "Icon_Bac"},
                                                         {Enum::MoneyType::BacKhoa, "Icon_BacKhoa"},
                                                         {Enum::MoneyType::Dong, "Icon_Gold"},
                                                         {Enum::MoneyType::DongKhoa, "Icon_GoldKhoa"}};
  return names;
}

// All three outputs are written on either path, so a caller that reuses its strings does not keep
// the icon of an earlier kind.
void RBGlobal::GetMoneyDisplayImage(Enum::MoneyType type, std::string& bundleDir, std::string& atlasName,
                                    std::string& spriteName) {
  auto it = MoneySpriteName().find(type);
  if (it == MoneySpriteName().end()) {
    bundleDir.clear();
    atlasName.clear();
    spriteName.clear();
    return;
  }
  bundleDir = MoneyIconBundleDir;
  atlasName = MoneyIconAtlasName;
  spriteName = it->second;
}

std::string RBGlobal::DisplayFullDateAndTime(float seconds, bool fullNames) {
  return SignedTime(seconds, fullNames, true);
}

std::string RBGlobal::DisplayTimeHourMinuteSecondOnly(float seconds, bool fullNames) {
  return SignedTime(seconds, fullNames, false);
}

std::string RBGlobal::DisplayDateOnly(float seconds) {
  std::int64_t t = TruncateToInt32(seconds);
  return t < 0 ? fmt::format("-{} ngày", -t / 86400) : fmt::format("{} ngày", t / 86400);
}

std::string RBGlobal::SexToString(int sex) {
  if (sex == 0) return "Nam";
  if (sex == 1) return "Nữ";
  return "Không rõ";
}

std::string RBGlobal::AttributeToString(std::int64_t value) {
  bool negative = false;
  const std::uint64_t m = Magnitude(value, negative);
  return fmt::format("{}{}", negative ? "-" : "+", m);
}
// The braces widen the value to 64 bits, which selects the 64-bit overload; passing it unchanged
// would call this same function again.
std::string RBGlobal::AttributeToString(std::int32_t value) { return AttributeToString(std::int64_t{value}); }
std::string RBGlobal::AttributeToString(std::int16_t value) { return AttributeToString(std::int64_t{value}); }
std::string RBGlobal::AttributeToString(std::uint8_t value) { return fmt::format("+{}", value); }
std::string RBGlobal::AttributeToString(float value) { return RealAttribute(value); }
std::string RBGlobal::AttributeToString(double value) { return RealAttribute(value); }

std::string RBGlobal::GetGuildRankName(std::int32_t rank) {
  if (rank <= 0) return "Bang chúng";
  switch (rank) {
    case 1: return "Bang chủ";
    case 2: return "Phó bang chủ";
    case 3: return "Trưởng lão";
    case 4: return "Tinh anh";
    default: return "Không rõ";
  }
}

std::string RBGlobal::GetFamilyRankName(std::int32_t rank) {
  if (rank <= 0) return "Thành viên";
  if (rank == 1) return "Tộc trưởng";
  if (rank == 2) return "Tộc phó";
  return "Không rõ";
}

void RBGlobal::Reset() {
  LastDiffTimeToServer = 0;
  IsClickOnTarget = false;
  DeviceInfo.clear();
  // kNeverTick is a quarter of the 64-bit minimum, so subtracting it from a clock reading gives a
  // very long time without overflowing.
  LastUseSkillTick = LastUseSkillNoAffectAtkSpeedTick = kNeverTick;
  ChallengePartnerID = -1;
  ActiveFightWith.clear();
  // Back to the default colour, which makes the next read parse the name colours again.
  _EnemyPlayerNameColor = _DangerousPlayerNameColor = engine::Color{};
  WarnedDescriptionIDs.clear();
  ResetTables();
}

}  // namespace game
