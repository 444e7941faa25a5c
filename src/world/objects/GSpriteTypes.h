#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace game {

// The kind of a world object; the registry keeps objects by kind.
enum class GSpriteTypes : std::int32_t {
  None = -1,
  Leader = 0,
  Other = 1,
  Monster = 2,
  NPC = 3,
  FakeRole = 4,
  GrowPoint = 5,
  DynamicArea = 6,
  Teleport = 7,
  GoodsPack = 8,
  Bot = 9,
  Pet = 10,
  TraderCarriage = 11,
  StallBot = 12,
};

// The member's name; empty for a value that is none of them.
constexpr std::string_view NameOf(GSpriteTypes type) {
  constexpr std::string_view kNames[] = {"None",        "Leader",    "Other", "Monster", "NPC",
                                         "FakeRole",    "GrowPoint", "DynamicArea", "Teleport",
                                         "GoodsPack",   "Bot",       "Pet",   "TraderCarriage",
                                         "StallBot"};
  auto i = static_cast<std::int32_t>(type) + 1;
  return i >= 0 && i < static_cast<std::int32_t>(std::size(kNames)) ? kNames[i] : std::string_view{};
}

}  // namespace game
