#pragma once

#include <string_view>

#include "data/Enum.h"

namespace game {

// The facing a view draws: none (-1) and the eight facings as they are; any other value from the
// server or the data is drawn facing down, with a warning naming who was given it.
Enum::Direction DrawnFacing(Enum::Direction direction, std::string_view who);

}  // namespace game
