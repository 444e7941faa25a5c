#include "net/TimeManager.h"

#include <optional>
#include <string_view>
#include <utility>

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

// The echoed client ticks and the server's ticks of fields 1 and 2, both inside the calendar; none,
// with the log line, otherwise.
std::optional<std::pair<std::int64_t, std::int64_t>> ReadTicks(const std::vector<std::string>& fields) {
  if (fields.size() < 3) {
    Reject(fmt::format("{} fields, 3 expected", fields.size()));
    return std::nullopt;
  }
  std::optional<std::int64_t> sent = engine::ParseInteger<std::int64_t>(fields[1]);
  std::optional<std::int64_t> server = engine::ParseInteger<std::int64_t>(fields[2]);
  if (!sent || !server) {
    Reject("a tick field is not a 64-bit integer");
    return std::nullopt;
  }
  if (!InCalendar(*sent) || !InCalendar(*server)) {
    Reject("a tick field is outside 0001-01-01 to 9999-12-31");
    return std::nullopt;
  }
  return std::pair{*sent, *server};
}

// Division truncates toward zero, as the halving must.
std::int64_t OffsetOf(std::int64_t now, std::int64_t sent, std::int64_t server) {
  return now - (now - sent) / 2 - server;
}

}  // namespace

std::int64_t TimeManager::GetCorrectLocalTime() {
  return (MyDateTime::NowTicks() - LocalTimeSubServerTime) / 10000;
}

std::int64_t TimeManager::GetTimeStamp() {
  return (MyDateTime::NowTicks() - LocalTimeSubServerTime - MyDateTime::Ticks2000) / 10000;
}

bool TimeManager::OnTimeSynchronization(const std::vector<std::string>& fields) {
  auto ticks = ReadTicks(fields);
  if (!ticks) return false;
  LocalTimeSubServerTime = OffsetOf(MyDateTime::NowTicks(), ticks->first, ticks->second);
  return true;
}

bool TimeManager::OnSyncTimeReply(const std::vector<std::string>& fields) {
  OnTimeSynchronization(fields);
  return fields.size() >= 3;
}

bool TimeManager::OnTimeSynchronizationByClient(const std::vector<std::string>& fields) {
  auto ticks = ReadTicks(fields);
  if (!ticks) return false;
  std::int64_t limit = kMaxRoundTrip;
  if (fields.size() > 3) {
    std::optional<std::int64_t> given = engine::ParseInteger<std::int64_t>(fields[3]);
    if (!given) {
      Reject("the round-trip limit is not a 64-bit integer");
      return false;
    }
    limit = *given;
  }
  std::int64_t now = MyDateTime::NowTicks();
  if (now - ticks->first >= limit) return false;
  LocalTimeSubServerTime = OffsetOf(now, ticks->first, ticks->second);
  return true;
}

bool TimeManager::OnTimeSynchronizationByServer(const std::vector<std::string>& fields) {
  if (fields.size() < 3) {
    Reject(fmt::format("{} fields, 3 expected", fields.size()));
    return false;
  }
  std::optional<std::int64_t> server = engine::ParseInteger<std::int64_t>(fields[2]);
  if (!engine::ParseInteger<std::int64_t>(fields[1]) || !server) {
    Reject("a tick field is not a 64-bit integer");
    return false;
  }
  if (!InCalendar(*server)) {
    Reject("a tick field is outside 0001-01-01 to 9999-12-31");
    return false;
  }
  LocalTimeSubServerTime = MyDateTime::NowTicks() - *server;
  return true;
}

}  // namespace game
