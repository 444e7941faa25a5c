#pragma once

#include <cstdint>
#include <memory>
#include <set>

namespace game {

class GSprite;

// The automatic fight. Only the state the world objects and the scene touch is here; the fight
// itself comes with automatic play.
class RBAutoFightManager {
 public:
  // Waiting for a summoned companion; the leader's own path movement ends the wait.
  static inline bool IsCallingPet = false;
  // Dropped items (auto ids) the fight no longer tries to pick up.
  static inline std::set<int> IgnoredGoodsPacks;
  static inline bool DoingAutoSell = false;
  static inline bool DoingAutoFireCamp = false;
  static inline bool IsAutoFighting = false;
  // The attacker a running fight turns on; the turn itself comes with automatic play.
  static inline std::int64_t TrigerAttackID = -1;
  static inline bool IsTriger = false;
  // The fight's current target, when it last changed (wall-clock milliseconds) and its life then.
  static inline std::weak_ptr<GSprite> AutoFightLastTarget;
  static inline std::int64_t AutoFightLastSuccessAttackTick = 0;
  static inline std::int64_t AutoFightLastTargetHP = 0;

  // The player picked a target (a tap, the nearby lists): the fight turns to it.
  static void ChangeAutoFightTarget(const std::shared_ptr<GSprite>& target);

  // Forgets the ignored dropped items (the scene is cleared).
  static void Clear() { IgnoredGoodsPacks.clear(); }
  static void StopAutoFight() { IsAutoFighting = false; }
  // The fight on monsters, or on players; the fight loop itself comes with automatic play.
  static void StartAutoFarm();
  static void StartAutoPK();
  static void StopAutoFireCamp() { DoingAutoFireCamp = false; }
  static void StopAutoSell() { DoingAutoSell = false; }
  // Revenge on the attacker that hurt the leader, while the fight runs.
  static void ForceTaget(std::int64_t roleID) {
    if (!IsAutoFighting) return;
    TrigerAttackID = roleID;
    IsTriger = true;
  }

  static void Reset() {
    IsCallingPet = false;
    IgnoredGoodsPacks.clear();
    DoingAutoSell = false;
    DoingAutoFireCamp = false;
    IsAutoFighting = false;
    TrigerAttackID = -1;
    IsTriger = false;
    AutoFightLastTarget.reset();
    AutoFightLastSuccessAttackTick = 0;
    AutoFightLastTargetHP = 0;
  }
};

}  // namespace game
