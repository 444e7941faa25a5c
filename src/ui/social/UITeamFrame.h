#pragma once

#include <map>

#include "net/proto/RoleRecords.pb.h"

namespace game {

// The team window. So far only what outlives it: the join requests it lists when it opens.
class UITeamFrame {
 public:
  // Role id -> the player who asked to join and has no answer yet.
  static inline std::map<int, RoleDataMini> ListAskingToJoinTeam;
};

}  // namespace game
