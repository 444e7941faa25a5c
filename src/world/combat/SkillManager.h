#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class GSprite;
struct SkillDataEx;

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
  // The radius of the automatic target search, in world units.
  static constexpr int FindEnemyRange = 800;
  // The skill last aimed, kept for the retry after a chase; -1 for none.
  static inline int CurrentWaitingSkillID = -1;
  using TargetPredicate = std::function<bool(const std::shared_ptr<GSprite>&)>;

  // Checks, aims and sends one cast of the leader, or starts the chase into range: true when a
  // request went out or a chase started. A refusal clears IsWaitingToUseSkill and shows its notice
  // unless silent.
  static bool LeaderUseSkill(int skillID, bool findNearestTarget, bool ignoreTarget, bool silentMode,
                             bool isSubPhrase);
  // The leader's learnt skill is cooling down; false for a skill not learnt.
  static bool IsSkillCooldown(int skillID);
  static bool IsSkillNoNeedTarget(const SkillDataEx& skillData);
  // The level's cast interval in milliseconds; 0 without one.
  static std::int64_t GetSkillCooldown(const SkillDataEx& skillData, int level);
  // Kind, weapon, faction and branch; a notice for a failure only when asked.
  static bool ValidateUseSkill(const SkillDataEx& skillData, bool notification);
  // The level's data and cost, then ValidateUseSkill.
  static bool IsAbleToUseSkill(const SkillDataEx& skillData, int level, bool notification);
  static bool IsValidTarget(const std::shared_ptr<GSprite>& target, bool targetMustBeEnemy, bool targetMustAlive);
  // Every registered attackable living sprite, nearest to the sprite first (ties keep registry order).
  static std::vector<std::shared_ptr<GSprite>> FindNearestEnemies(const GSprite& sprite);
  // With a range (not -1), the enemies within it in the automatic fight's target order first; then
  // the nearest within FindEnemyRange. Only those the predicate accepts, when there is one.
  static std::shared_ptr<GSprite> FindNearestEnemy(const GSprite& sprite, const TargetPredicate& predicate,
                                                   int MaxRanger);
  static std::shared_ptr<GSprite> FindNearestEnemy(const GSprite& sprite) { return FindNearestEnemy(sprite, nullptr, -1); }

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
    CurrentWaitingSkillID = -1;
  }
};

}  // namespace game
