#pragma once

#include <cstdint>
#include <memory>

namespace game {

class GSprite;

// The skill layer: the leader's casts and targets, bullets, explosions, effects and skill sounds.
// Main thread only.
class SkillManager {
 public:
  // The target the player picked.
  static inline std::weak_ptr<GSprite> SelectedTarget;
  // The target a skill waits to reach.
  static inline std::weak_ptr<GSprite> LastWaitingTarget;
  // A skill is being started: the leader takes no clicks or steering until it is.
  static inline bool IsWaitingToUseSkill = false;

  // The object's current life from the role, monster, companion or carriage tables, in that order
  // by its role id; 0 for none.
  static std::int64_t GetTargetTrueHP(const std::shared_ptr<GSprite>& target);

  // Skill use by the leader, target search (SkillManagerUse.cpp).

  // Bullets, explosions, the sweep (SkillManagerBullets.cpp).

  // Casts, blinks and jumps that combat messages play on sprites (SkillManagerMessages.cpp).

  // State effects and skill sounds (SkillManagerEffects.cpp).

  // Forgets the targets (the scene is cleared).
  static void Refresh() {
    SelectedTarget.reset();
    LastWaitingTarget.reset();
  }
  static void Reset() {
    Refresh();
    IsWaitingToUseSkill = false;
  }
};

}  // namespace game
