#pragma once

namespace game {

class PlayZone;
class RoleFactionChanged;

// The server's word that a role changed sect or sect route.
class RBFactionSocketManager {
 public:
  // Another role's record takes the new sect before its face is redrawn. The leader's takes it
  // too, and the leader's quick keys and aura key are emptied, since the old sect's skills are gone.
  static void ReceiveFactionRouteChanged(PlayZone& zone, const RoleFactionChanged& changed);
};

}  // namespace game
