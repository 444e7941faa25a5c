#include "world/Map.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace game {

void Map::Load() {
  engine::Log::Info(fmt::format("Map.Load: map {0}, leader at ({1}, {2})", MapCode, LeaderPosition.x, LeaderPosition.y));
}

}  // namespace game
