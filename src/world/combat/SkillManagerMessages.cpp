/*
 * Carries out skill casts, blinks and jumps on sprites. A cast sets the direction, adds the cast
 * effect, starts the action and records the time of use for the leader or the leader's pet. Blinks
 * and jumps run as coroutines on the game screen that move the sprite once per frame, and
 * FlyingSequence on the sprite names the running one. A new move stops the previous one first,
 * because two routines would both write the sprite's coordinate.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "autoplay/RBAutoPetManager.h"
#include "autoplay/RBSystemSetting.h"
#include "data/Enum.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBResourceManager.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/RBMath.h"
#include "world/combat/SkillManager.h"
#include "world/objects/Character.h"
#include "world/objects/GSprite.h"
#include "world/objects/Monster.h"
#include "world/objects/SpriteSets.h"
#include "world/objects/SpriteView.h"

namespace game {
namespace {

using Enum::KE_NPC_DOING;

constexpr float kMaxJumpHeight = 150;

// Compares the squared distance, so points closer than about 0.00001 count as the same.
bool SamePoint(engine::Vector2 a, engine::Vector2 b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  return dx * dx + dy * dy < 1e-10f;
}

// Negative and non-finite times count as none.
float MoveSeconds(float duration) { return std::isfinite(duration) && duration > 0 ? duration : 0; }

// The casts cut off the fraction: from 10 to 15 at k 0.5 gives 12.5, stored as 12.
Point Between(engine::Vector2 start, engine::Vector2 target, float k) {
  return Point(static_cast<int>(start.x + (target.x - start.x) * k), static_cast<int>(start.y + (target.y - start.y) * k));
}

void StopFlight(GSprite& sprite) {
  sprite.FlyingSequence.Stop();
  sprite.FlyingSequence = {};
}

void Trail(GSprite& sprite, bool on) {
  if (auto* character = dynamic_cast<Character*>(sprite.ComponentCharacter())) {
    character->ActivateTrailEffect(on);
  } else if (auto* monster = dynamic_cast<Monster*>(sprite.ComponentMonster())) {
    monster->ActivateTrailEffect(on);
  }
}

// The caster's voice from the cast sound archive (kept until the scene changes), once per name.
void PlayCastSound(const GSprite& sprite, const SkillDataEx& skill) {
  // A sprite without RoleData gets the male sound name.
  const bool female = sprite.RoleData && sprite.RoleData->rolesex() != 0;
  const std::string& name = female ? skill.FemaleCastSound : skill.MaleCastSound;
  RBResourceManager* cache = RBResourceManager::Instance();
  if (name.empty() || !cache) return;
  SpriteSets::LoadClip(Loader::SkillCastSoundBundleDir, name);
  engine::AssetHandle<engine::SoundClip> clip = cache->GetAsset<engine::SoundClip>(Loader::SkillCastSoundBundleDir, name);
  if (clip) SkillManager::CreateStandaloneAudioPlayer(name, std::move(clip));
}

void FaceTowards(GSprite& sprite, engine::Vector2 target) {
  const engine::Vector2 from = sprite.PositionInVector2();
  sprite.SetDirection(RBMath::GetDirectionByAngle360(RBMath::GetAngle360WithXAxis({target.x - from.x, target.y - from.y})));
}

// Runs a move's frames on the game screen, held by the sprite; without a game screen the move
// lands at once.
void StartFlight(GSprite& sprite, engine::Sequence sequence) {
  PlayZone* zone = PlayZone::GlobalPlayZone();
  if (!zone) return;
  const engine::SequenceId id = zone->StartSequence(std::move(sequence));
  // With id 0 FlyingSequence stays empty; the callers see that through Running() and land the
  // sprite themselves.
  if (id != 0) sprite.FlyingSequence = {engine::Handle<engine::Component>(zone), id};
}

void LandBlink(GSprite& sprite, engine::Vector2 target) {
  sprite.SetCoordinate(Point(static_cast<int>(target.x), static_cast<int>(target.y)));
  Trail(sprite, false);
  sprite.DoStand(-1.0, nullptr);
  // Cleared without Stop(), since this can be called from inside the very routine that
  // FlyingSequence names.
  sprite.FlyingSequence = {};
}

// Expects a duration above 0, as it divides by it; the caller lands a zero-time move directly.
// With duration 0.4 and x going from 100 to 300, a t of 0.1 puts the sprite at 150.
engine::Sequence BlinkRoutine(std::weak_ptr<GSprite> weak, engine::Vector2 start, engine::Vector2 target,
                              float duration) {
  for (float t = 0;;) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    // Locked anew after each wait and released before the next, so the routine does not keep a
    // removed sprite alive.
    std::shared_ptr<GSprite> self = weak.lock();
    if (!self) co_return;
    if (t >= duration) {
      LandBlink(*self, target);
      co_return;
    }
    self->SetCoordinate(Between(start, target, t / duration));
  }
}

// Shifts only the model, relative to its original position, so the sprite's coordinate stays on
// the ground path during a jump.
void SetModelOffset(GSprite& sprite, engine::Vector3 offset) {
  auto* character = dynamic_cast<Character*>(sprite.ComponentCharacter());
  if (character && character->Model) character->Model->transform().localPosition = character->OriginModelPos() + offset;
}

void LandJump(GSprite& sprite, engine::Vector2 target) {
  sprite.SetCoordinate(Point(static_cast<int>(target.x), static_cast<int>(target.y)));
  // Takes away the height that the last frame of the jump left on the model.
  if (SpriteView* view = sprite.ComponentCharacter()) view->ResetModelPosition();
  sprite.DoStand(-1.0, nullptr);
  sprite.FlyingSequence = {};
  Trail(sprite, false);
}

engine::Sequence JumpRoutine(std::weak_ptr<GSprite> weak, engine::Vector2 start, engine::Vector2 target,
                             float duration, float height) {
  float t = 0;
  for (int frame = 1;; ++frame) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    std::shared_ptr<GSprite> self = weak.lock();
    if (!self) co_return;
    // Runs before the landing test, so when the jump ends on this same frame, the DoStand in
    // LandJump still comes last.
    if (frame == 2) self->DoFly(duration);
    if (t >= duration) {
      LandJump(*self, target);
      co_return;
    }
    // Whatever turned the view meanwhile, the jump faces the sprite's own way.
    self->ChangeDirection(self->Direction());
    const float p = t / duration;
    // Height rises in a straight line to the middle and falls the same way: with height 100, p
    // 0.25 gives 50, 0.5 gives 100 and 0.75 gives 50.
    const float rise = p <= 0.5f ? 2 * p * height : (1 - 2 * (p - 0.5f)) * height;
    SetModelOffset(*self, {0, rise, 0});
    self->SetCoordinate(Between(start, target, p));
  }
}

// Both ids are widened to 64 bits before the base is added, so the sum cannot overflow a 32-bit
// id.
bool IsLeadersPet(const GSprite& sprite) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role && sprite.PetData &&
         static_cast<std::int64_t>(sprite.PetData->id()) ==
             static_cast<std::int64_t>(role->currentpetid()) + GScene::kPetBaseID;
}

// A FixedAttackActionCount of -1 means no fixed count; then a single attack is made, with the
// skill's physical and cooldown flags passed on.
void AttackAction(GSprite& sprite, const SkillDataEx& skill, bool isSpecialAttack) {
  if (skill.FixedAttackActionCount != -1) {
    if (isSpecialAttack) {
      sprite.DoSpecialAttackMultipleTimes(skill.FixedAttackActionCount);
    } else {
      sprite.DoAttackMultipleTimes(skill.FixedAttackActionCount);
    }
  } else if (isSpecialAttack) {
    sprite.DoSpecialAttack(skill.IsPhysical, skill.IsSkillNoAddAttackSpeedCooldown);
  } else {
    sprite.DoNormalAttack(skill.IsPhysical, skill.IsSkillNoAddAttackSpeedCooldown);
  }
}

bool JumpingOrRunAttacking(const GSprite& sprite) {
  return sprite.CurrentAction() == KE_NPC_DOING::do_jump || sprite.CurrentAction() == KE_NPC_DOING::do_runattack;
}

}  // namespace

// A sprite with a monster component is handled completely in the first branch, pets included, and
// does not reach the character part. An unknown skill returns before the direction is changed.
void SkillManager::SpriteUseSkill(const std::shared_ptr<GSprite>& sprite, int direction, int skillID,
                                  bool isSpecialAttack) {
  if (!sprite || !sprite->Role2D() || sprite->IsDeath) return;
  const SkillDataEx* skill = Loader::Skills.Find(skillID);
  if (!skill) return;
  sprite->SetDirection(static_cast<Enum::Direction>(direction));
  if (SpriteView* monster = sprite->ComponentMonster()) {
    if (!RBSystemSetting::HideSkillCastEffect()) monster->AddEffect(skill->CastEffectID, Enum::EffectType::CastEffect);
    AttackAction(*sprite, *skill, isSpecialAttack);
    RBAutoPetManager* pets = RBAutoPetManager::Instance();
    if (pets && IsLeadersPet(*sprite)) {
      const std::int64_t now = Global::GetMyTimer();
      // A skill flagged this way has its own tick and leaves LastUseSkillTick and LastUseSkillID
      // as they were.
      if (skill->IsSkillNoAddAttackSpeedCooldown) {
        pets->LastUseSkillNoAffectAtkSpeedTick = now;
      } else {
        pets->LastUseSkillTick = now;
        pets->LastUseSkillID = skillID;
      }
      pets->IsWaitingToUseSkill = false;
    }
    return;
  }
  SpriteView* character = sprite->ComponentCharacter();
  if (!character) return;
  if (!RBSystemSetting::HideSkillCastEffect()) character->AddEffect(skill->CastEffectID, Enum::EffectType::CastEffect);
  // Only 11 and 9 start an action, and neither interrupts a jump or run attack. Effect, sound and
  // the leader's tick follow in those cases too.
  if (skill->CastActionID == 11) {
    if (!JumpingOrRunAttacking(*sprite)) sprite->DoMagic(skill->IsPhysical, skill->IsSkillNoAddAttackSpeedCooldown);
  } else if (skill->CastActionID == 9) {
    if (!JumpingOrRunAttacking(*sprite)) AttackAction(*sprite, *skill, isSpecialAttack);
  }
  PlayCastSound(*sprite, *skill);
  if (sprite->IsLeader()) {
    (skill->IsSkillNoAddAttackSpeedCooldown ? RBGlobal::LastUseSkillNoAffectAtkSpeedTick : RBGlobal::LastUseSkillTick) =
        Global::GetMyTimer();
    IsWaitingToUseSkill = false;
  }
}

// A blink to the present position returns before StopFlight, so a running move goes on. A dead
// sprite has its move stopped but gets no new one.
void SkillManager::SpriteBlinkToPosition(const std::shared_ptr<GSprite>& sprite, int x, int y, float duration,
                                         bool isDragged) {
  if (!sprite) return;
  const engine::Vector2 start = sprite->PositionInVector2();
  const engine::Vector2 target{static_cast<float>(x), static_cast<float>(y)};
  if (SamePoint(start, target)) return;
  StopFlight(*sprite);
  if (sprite->IsDeath) return;
  duration = MoveSeconds(duration);
  FaceTowards(*sprite, target);
  if (!isDragged) sprite->DoRunAttack(duration);
  Trail(*sprite, true);
  if (duration == 0) {
    LandBlink(*sprite, target);
    return;
  }
  StartFlight(*sprite, BlinkRoutine(sprite, start, target, duration));
  if (!sprite->FlyingSequence.Running()) LandBlink(*sprite, target);
}

// Unlike the blink, this leaves a dead sprite's running move alone, and it needs a character
// component.
void SkillManager::SpriteFlyToPosition(const std::shared_ptr<GSprite>& sprite, int x, int y, float duration) {
  if (!sprite || sprite->IsDeath || !sprite->ComponentCharacter()) return;
  const engine::Vector2 start = sprite->PositionInVector2();
  const engine::Vector2 target{static_cast<float>(x), static_cast<float>(y)};
  if (SamePoint(start, target)) return;
  StopFlight(*sprite);
  duration = MoveSeconds(duration);
  FaceTowards(*sprite, target);
  if (auto* character = dynamic_cast<Character*>(sprite->ComponentCharacter())) character->JumpDuration = duration;
  // The move just stopped may have been a jump in mid-air, which would leave its height on the
  // model.
  sprite->ComponentCharacter()->ResetModelPosition();
  Trail(*sprite, true);
  if (duration == 0) {
    LandJump(*sprite, target);
    return;
  }
  const float distance = std::hypot(target.x - start.x, target.y - start.y);
  // The peak is half the distance, capped at kMaxJumpHeight: a jump of 200 rises 100, one of 400
  // rises 150.
  StartFlight(*sprite, JumpRoutine(sprite, start, target, duration, std::min(distance * 0.5f, kMaxJumpHeight)));
  if (!sprite->FlyingSequence.Running()) LandJump(*sprite, target);
}

}  // namespace game
