#pragma once

namespace game {

// The automatic fight. Only the flag the world objects clear is here; the fight itself comes with
// automatic play.
class RBAutoFightManager {
 public:
  // Waiting for a summoned companion; the leader's own path movement ends the wait.
  static inline bool IsCallingPet = false;

  static void Reset() { IsCallingPet = false; }
};

}  // namespace game
