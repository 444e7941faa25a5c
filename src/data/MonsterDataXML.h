#pragma once

#include <cstdint>
#include <string>

namespace game {

// A monster or an NPC of the static data; both share one table and one key space.
struct MonsterDataXML {
  std::int32_t ID = 0;
  // Selects the monster's action set entry and sounds.
  std::string ResID;
  std::string Name;
  std::int64_t ThuPhuc = 0;
};

}  // namespace game
