#include "net/TimeManager.h"

#include <charconv>

#include <fmt/format.h>

#include "net/MyDateTime.h"
#include "shell/LogManager.h"

namespace game {

namespace {

// The last tick of 9999-12-31, the end of the calendar the ticks count on.
constexpr std::int64_t kMaxTicks = 3155378975999999999LL;

bool ParseInt64(const std::string& text, std::int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// With both tick counts inside the calendar, no difference taken here or by the readers of the
// offset can overflow.
bool InCalendar(std::int64_t ticks) { return ticks >= 0 && ticks <= kMaxTicks; }

void Reject(std::string_view why) {
  LogManager::WriteLog(LogTypes::Warning, fmt::format("Time synchronisation reply ignored: {}", why));
}

}  // namespace

std::int64_t TimeManager::GetCorrectLocalTime() {
  return (MyDateTime::NowTicks() - LocalTimeSubServerTime) / 10000;
}

std::int64_t TimeManager::GetTimeStamp() {
  return (MyDateTime::NowTicks() - LocalTimeSubServerTime - MyDateTime::Ticks2000) / 10000;
}

bool TimeManager::OnTimeSynchronization(const std::vector<std::string>& fields) {
  if (fields.size() < 3) {
    Reject(fmt::format("{} fields, 3 expected", fields.size()));
    return false;
  }
  std::int64_t sent = 0;
  std::int64_t server = 0;
  if (!ParseInt64(fields[1], sent) || !ParseInt64(fields[2], server)) {
    Reject("a tick field is not a 64-bit integer");
    return false;
  }
  if (!InCalendar(sent) || !InCalendar(server)) {
    Reject("a tick field is outside 0001-01-01 to 9999-12-31");
    return false;
  }
  std::int64_t now = MyDateTime::NowTicks();
  std::int64_t roundTrip = now - sent;
  // Division truncates toward zero, as the halving must.
  LocalTimeSubServerTime = now - roundTrip / 2 - server;
  return true;
}

}  // namespace game
