/*
 * Range-checks a facing by its integer value before it is drawn: 7 passes through silently, 8 logs
 * a warning and becomes DOWN.
 */
#include "world/objects/DrawnFacing.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace game {

Enum::Direction DrawnFacing(Enum::Direction direction, std::string_view who) {
  const int value = static_cast<int>(direction);
  if (value >= -1 && value <= 7) return direction;
  engine::Log::Warning(fmt::format("{0}: direction {1} is drawn facing down", who, value));
  return Enum::Direction::DOWN;
}

}  // namespace game
