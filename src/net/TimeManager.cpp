#include "net/TimeManager.h"

#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/ParseInteger.h"
#include "net/MyDateTime.h"
#include "shell/LogManager.h"

namespace game {

namespace {

// The last tick of 9999-12-31, the end of the calendar the ticks count on.
constexpr std::int64_t kMaxTicks = 3155378975999999999LL;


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
  std::optional<std::int64_t> sentField = engine::ParseInteger<std::int64_t>(fields[1]);
  std::optional<std::int64_t> serverField = engine::ParseInteger<std::int64_t>(fields[2]);
  if (!sentField || !serverField) {
    Reject("a tick field is not a 64-bit integer");
    return false;
  }
  std::int64_t sent = *sentField;
  std::int64_t server = *serverField;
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
