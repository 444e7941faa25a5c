#pragma once

#include <cstdint>

namespace game {

// The game's own requests of the world scene, sent on the current game session; nothing without
// one.
class RB_TCPHandler {
 public:
  // The NPC the leader talks to, by its server id.
  static void NPCClick(std::int64_t npcID);
  // The grow point the leader gathers from, by its server id.
  static void GrowPointClick(std::int64_t id);
};

}  // namespace game
