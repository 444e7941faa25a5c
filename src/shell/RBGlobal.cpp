#include "shell/RBGlobal.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "net/MyDateTime.h"
#include "shell/UIDebugConsole.h"

namespace game {

namespace {

// Milliseconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kYearOneToUnixMs = 62135596800000LL;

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
  std::string line(i < std::size(kTags) ? kTags[i] : kTags[0]);
  line.append(text);
  return line;
}

void RBGlobal::WriteDebugConsoleLog(DebugConsoleLogType kind, std::string_view text) {
  if (UIDebugConsole* console = UIDebugConsole::Instance()) console->AddLine(DebugConsoleLine(kind, text));
}

std::int64_t RBGlobal::GetCurrentTimeMilis() { return LocalMillisSinceYearOne(engine::Time::UtcNow()); }

std::int64_t RBGlobal::GetServerTime() {
  // The corrected clock: the local time at its start carried forward by the monotonic clock.
  return MyDateTime::NowTicks() / 10000 + LastDiffTimeToServer;
}

std::string RBGlobal::GetDeviceGeneration() { return GetDeviceModel(); }

std::string RBGlobal::GetDeviceModel() {
  auto* app = engine::Application::Current();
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
    double v = round(static_cast<double>(bytes) / std::ldexp(1.0, u.shift));
    if (v > 1) return fmt::format("{}{}", v, u.unit);
  }
  return fmt::format("{}B", round(static_cast<double>(bytes)));
}

std::string RBGlobal::DisplayTime(float seconds) {
  auto t = static_cast<std::int64_t>(seconds);
  if (t >= 86400) return fmt::format("{} ngày", t / 86400);
  if (t < 3600) return fmt::format("{}:{:02}", t / 60, t % 60);
  return fmt::format("{} giờ", t / 3600);
}

void RBGlobal::Reset() {
  LastDiffTimeToServer = 0;
  IsClickOnTarget = false;
  DeviceInfo.clear();
}

}  // namespace game
