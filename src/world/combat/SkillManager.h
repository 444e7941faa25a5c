#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "engine/SoundClip.h"

namespace engine {
class SceneObject;
}

namespace game {

class AudioPlayer;
class Bullet;
class Effect;
class ExplodeEffect;
class GSprite;
class PlayZone;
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
  static constexpr std::int64_t BulletKeepTicks = 5000;
  static constexpr std::int64_t TrapKeepTicks = 30000;
  static constexpr std::int64_t ExplodeEffectKeepTicks = 3000;
  static constexpr float AutoCollectGarbageSec = 1.0f;
  // The longest stay the server may give a throwing or static bullet, in seconds: ten times the
  // longest in the sample fight (a trap of 10 s; the sample bullet table's longest is 2 s). A
  // bullet without an id is never swept, so a lifetime of a day would hold its object a day.
  static constexpr float MaxBulletLifeTime = 100;

  // The explosions on one target object, by bullet resource id.
  struct TargetExplosions {
    engine::Handle<engine::SceneObject> Target;
    std::map<std::int32_t, engine::Handle<ExplodeEffect>> ByResID;
  };

  // Live bullets by the server's id; chasing bullets of id -1 wait in unkeyedBullets for the sweep.
  static inline std::map<std::int32_t, engine::Handle<Bullet>> bullets;
  static inline std::vector<engine::Handle<Bullet>> unkeyedBullets;
  static inline std::map<const engine::SceneObject*, TargetExplosions> explodeEffects;

  // Each returns the bullet it launched, or null. Nothing at the lowest render quality; a bullet of
  // an id in use replaces it; nothing more while bullets are hidden. Negative times count as 0; a
  // lifetime longer than MaxBulletLifeTime counts as that.
  static Bullet* CreateBullet(const std::shared_ptr<GSprite>& caster, float delay, std::int32_t bulletID,
                              std::int32_t resID, engine::Vector2 fromPos, engine::Vector2 toPos, float velocity,
                              bool comeback, bool repeatAnimation);
  static Bullet* CreateBulletThrowing(const std::shared_ptr<GSprite>& caster, float delay, std::int32_t bulletID,
                                      std::int32_t resID, engine::Vector2 position, float maxLifeTime,
                                      float velocity, bool repeatAnimation);
  static Bullet* CreateBulletLinearFlyThenGoToPos(const std::shared_ptr<GSprite>& caster, std::int32_t bulletID,
                                                  std::int32_t resID, engine::Vector2 fromPos, engine::Vector2 toPos,
                                                  float velocity, bool repeatAnimation);
  static Bullet* CreateBulletChaseTarget(const std::shared_ptr<GSprite>& caster, float delay, std::int32_t bulletID,
                                         std::int32_t resID, engine::Vector2 fromPos, engine::SceneObject* chaseTarget,
                                         float velocity, bool repeatAnimation);
  static Bullet* CreateBulletStatic(const std::shared_ptr<GSprite>& caster, float delay, std::int32_t bulletID,
                                    std::int32_t resID, engine::Vector2 position, float maxLifeTime,
                                    bool repeatAnimation, bool isTrap);
  // Forgets the id; the bullet itself is not touched.
  static void DestroyBullet(std::int32_t bulletID);
  static void DestroyBulletImmediately(std::int32_t bulletID);
  static void DestroyBulletImmediately(Bullet* bullet);
  // Nothing at the lowest render quality or while explosions are hidden. A second explosion of the
  // resource on one target replaces the first, which ends `delay` seconds later.
  static ExplodeEffect* CreateExplosion(float delay, std::int32_t bulletResID, engine::Vector2 position,
                                        engine::SceneObject* target);
  static void DestroyExplosionImmediately(ExplodeEffect* explode);
  // One pass of the sweep: bullets older than their keep time and explosions older than theirs.
  static void CollectGarbage();

  // Casts, blinks and jumps that combat messages play on sprites (SkillManagerMessages.cpp).
  // Turns the sprite and plays the skill's cast; nothing without a view, for the dead or for an
  // unknown skill.
  static void SpriteUseSkill(const std::shared_ptr<GSprite>& sprite, int direction, int skillID, bool isSpecialAttack);
  // Slides the sprite onto the point over `duration` seconds, running unless dragged. Both moves
  // stop a move in progress, land at once for a duration of 0 and end with their sprite.
  static void SpriteBlinkToPosition(const std::shared_ptr<GSprite>& sprite, int x, int y, float duration,
                                    bool isDragged);
  // Jumps a living character onto the point in an arc.
  static void SpriteFlyToPosition(const std::shared_ptr<GSprite>& sprite, int x, int y, float duration);

  // State effects and skill sounds (SkillManagerEffects.cpp).
  // A state effect of the game data from the pool, following `owner`; null at low render quality,
  // for an id the game data lacks, or when the pool has none. The caller sets its type and end
  // callback, then refreshes and plays it.
  static Effect* CreateEffect(int resID, engine::SceneObject* owner);
  // Plays a skill sound once on a pooled standalone player at the skill volume. False at low
  // render quality, without a clip, while a sound of that name still plays, or when the pool has
  // no player.
  static bool CreateStandaloneAudioPlayer(const std::string& soundName,
                                          engine::AssetHandle<engine::SoundClip> audio);
  // The skill sounds now playing, by name.
  static inline std::map<std::string, engine::Handle<AudioPlayer>, std::less<>> playingSounds;

  // The scene is cleared: forgets the targets and the playing skill sounds, destroys every bullet
  // and explosion and restarts the sweep on the game screen.
  static void Refresh();
  static void Reset();

 private:
  // Runs AutoCollectGarbage on the game screen; stopped and started again by Refresh.
  static engine::Sequence AutoCollectGarbage();
  static void DestroyBulletsAndExplosions();
  static inline engine::Handle<PlayZone> sweepHost_;
  static inline engine::SequenceId sweep_ = 0;
};

}  // namespace game
