#pragma once

#include <cstdint>
#include <memory>

#include "net/proto/RoleRecords.pb.h"

namespace game {

// A world object. Only what the game session reads of the leader is here; the object itself comes
// with the world objects.
class GSprite {
 public:
  std::int64_t RoleID = 0;
  int PosX = 0;
  int PosY = 0;
  // The facing, as the direction's number.
  int Direction = 0;
  // The record of a player, the leader or a bot; shared with the global state.
  std::shared_ptr<::game::RoleData> RoleData;

  // The record's move speed; 0 without a record.
  int MoveSpeed() const { return RoleData ? RoleData->movespeed() : 0; }
};

}  // namespace game
