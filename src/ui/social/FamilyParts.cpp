/*
 * Reads the player's own family data, with a fallback value when no role is loaded, and turns tick
 * counts into display text by plain calendar arithmetic.
 */
#include "ui/social/FamilyParts.h"

#include <chrono>
#include <memory>

#include <fmt/format.h>

#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"

namespace game {

std::int32_t FamilyOwnRank() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role ? role->familyrank() : -1;
}

std::int32_t FamilyOwnRoleID() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role ? role->roleid() : 0;
}

std::string FamilyDateTimeText(std::int64_t ticks) {
  using namespace std::chrono;
  constexpr std::int64_t kTicksPerSecond = 10'000'000;
  constexpr std::int64_t kYearOneToUnixDays = 719162;
  // 0001-01-01 to 10000-01-01.
  constexpr std::int64_t kLastSecond = 3'652'059LL * 86400 - 1;
  if (ticks < 0) return {};
  const std::int64_t seconds = ticks / kTicksPerSecond;
  if (seconds > kLastSecond) return {};
  const std::int64_t inDay = seconds % 86400;
  // Whole days pick the date and the remainder the time; seconds are dropped. For example,
  // 900,610,000,000 ticks are 90,061 seconds, one day and 3,661 seconds, which gives "01:01 -
  // 02/01/0001".
  const year_month_day date{sys_days{std::chrono::days{seconds / 86400 - kYearOneToUnixDays}}};
  return fmt::format("{:02}:{:02} - {:02}/{:02}/{:04}", inDay / 3600, inDay / 60 % 60,
                     static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                     static_cast<int>(date.year()));
}

}  // namespace game
