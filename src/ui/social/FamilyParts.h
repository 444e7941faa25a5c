#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Color.h"

namespace game {

// What the family windows share.

// The player's own family rank, -1 without a role.
std::int32_t FamilyOwnRank();
// The player's own role id, 0 without a role.
std::int32_t FamilyOwnRoleID();
// Leader or deputy.
inline bool FamilyRankManages(std::int32_t rank) { return rank == 1 || rank == 2; }
// "HH:mm - dd/MM/yyyy" of a date-time in 100-ns ticks from the year 1, as it stands (no time
// zone); empty for a negative one or one past the year 9999.
std::string FamilyDateTimeText(std::int64_t ticks);

}  // namespace game
