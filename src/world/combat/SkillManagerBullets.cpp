/*
 * Spawns the bullets and explosions of skills from the object pool, tracks them and clears them
 * away. A bullet passes through BeginBullet, gets the fields of its kind from the calling Create
 * method, and ends in Launch, which registers it before starting the flight. The registries
 * bullets, unkeyedBullets and explodeEffects hold handles, so an entry can outlive its object and
 * is tested before use. Destroy can run a Destroyed callback that edits these registries, so code
 * that destroys works on copies or looks its entry up again. Refresh starts the periodic sweep
 * that removes what has stayed too long.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "autoplay/RBSystemSetting.h"
#include "engine/SceneObject.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/RBTimerManager.h"
#include "ui/screen/PlayZone.h"
#include "world/combat/Bullet.h"
#include "world/combat/ExplodeEffect.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

// The quality is read as it stands; without a game object nothing is lowered.
bool LowestQuality() {
  const MainGame* game = MainGame::Instance();
  return game && game->mRenderQuality == RenderQuality::Low;
}

// Negative (and unreadable) times count as none.
float AtLeastZero(float seconds) { return seconds > 0 ? seconds : 0; }

// The result lies between 0 and MaxBulletLifeTime: -3 gives 0, and a value above the maximum gives
// the maximum.
float LifeTimeOf(float seconds) { return std::min(AtLeastZero(seconds), SkillManager::MaxBulletLifeTime); }

// The steps every kind shares before its own fields: quality, replacement of the id, the hide
// setting, the pool and the resource. `refused` is the kind's own refusal after the hide setting.
Bullet* BeginBullet(const std::shared_ptr<GSprite>& caster, std::int32_t bulletID, std::int32_t resID,
                    bool refused = false) {
  // This test comes before the replacement, so at low quality a bullet already registered under
  // the id stays. The hide setting and a refusal come after it, so they do remove the old bullet
  // and then create none.
  if (LowestQuality()) return nullptr;
  if (bulletID != -1) SkillManager::DestroyBulletImmediately(bulletID);
  if (RBSystemSetting::HideSkillBullet() || refused) return nullptr;
  RBObjectPoolManager* pool = RBObjectPoolManager::Instance();
  if (!pool) return nullptr;
  engine::SceneObject* object = pool->Instantiate(Bullet::kPoolName);
  if (!object) return nullptr;
  Bullet* bullet = object->GetComponent<Bullet>();
  // An object without the component is handed back, or the pool would go on counting it as taken.
  if (!bullet) {
    pool->ReturnToPool(object);
    return nullptr;
  }
  bullet->ResID = resID;
  bullet->RefreshAction();
  bullet->Caster = caster;
  bullet->CreateTick = Global::GetMyTimer();
  return bullet;
}

// Registered before the launch: a flight that ends within it (a zero-time fall) unregisters
// itself, and only the entry that still holds this bullet is removed.
Bullet* Launch(Bullet* bullet, std::int32_t bulletID, bool keepDestroyed, bool sweptWithoutID) {
  // Fly can end the bullet, so its state is read through this handle afterwards and not through
  // the bare pointer.
  engine::Handle<Bullet> self(bullet);
  if (bulletID != -1) {
    SkillManager::bullets[bulletID] = self;
  } else if (sweptWithoutID) {
    SkillManager::unkeyedBullets.push_back(self);
  }
  if (keepDestroyed) {
    // The raw pointer is only compared, never dereferenced. When a newer bullet has taken the same
    // id, the comparison fails and the newer entry stays.
    bullet->Destroyed = [bulletID, raw = bullet] {
      if (bulletID != -1) {
        auto it = SkillManager::bullets.find(bulletID);
        if (it != SkillManager::bullets.end() && it->second.get() == raw) SkillManager::bullets.erase(it);
      } else {
        std::erase_if(SkillManager::unkeyedBullets, [raw](const engine::Handle<Bullet>& h) { return h.get() == raw; });
      }
    };
  }
  bullet->Fly(false);
  // A flight that is already over yields null, so the caller does not get a bullet that has ended.
  return self.get() && self->State != BulletState::None ? bullet : nullptr;
}

}  // namespace

// Flies between two points. The life time is a fixed 20 here and in the other two flying kinds
// that take no life time from the caller.
Bullet* SkillManager::CreateBullet(const std::shared_ptr<GSprite>& caster, float delay, std::int32_t bulletID,
                                   std::int32_t resID, engine::Vector2 fromPos, engine::Vector2 toPos,
                                   float velocity, bool comeback, bool repeatAnimation) {
  Bullet* b = BeginBullet(caster, bulletID, resID);
  if (!b) return nullptr;
  b->FromPos = fromPos;
  b->ToPos = toPos;
  b->Velocity = velocity;
  b->MaxLifeTime = 20;
  b->Delay = AtLeastZero(delay);
  b->Comeback = comeback;
  b->RepeatAnimation = repeatAnimation;
  return Launch(b, bulletID, true, false);
}

// Start and end are the same position, and IsThrowing marks the kind. With id -1 the bullet enters
// neither registry, so the sweep and DestroyBulletsAndExplosions do not reach it.
Bullet* SkillManager::CreateBulletThrowing(const std::shared_ptr<GSprite>& caster, float delay, std::int32_t bulletID,
                                           std::int32_t resID, engine::Vector2 position, float maxLifeTime,
                                           float velocity, bool repeatAnimation) {
  Bullet* b = BeginBullet(caster, bulletID, resID);
  if (!b) return nullptr;
  b->FromPos = b->ToPos = position;
  b->Velocity = velocity;
  b->MaxLifeTime = LifeTimeOf(maxLifeTime);
  b->Delay = AtLeastZero(delay);
  // CollectGarbage picks the keep time by this flag, so a thrown bullet is measured against
  // BulletKeepTicks.
  b->IsTrap = false;
  b->IsThrowing = true;
  b->RepeatAnimation = repeatAnimation;
  return Launch(b, bulletID, bulletID != -1, false);
}

// Takes no delay and differs from CreateBullet by FlyToStartPosFirst; Comeback is not set here.
Bullet* SkillManager::CreateBulletLinearFlyThenGoToPos(const std::shared_ptr<GSprite>& caster, std::int32_t bulletID,
                                                       std::int32_t resID, engine::Vector2 fromPos,
                                                       engine::Vector2 toPos, float velocity, bool repeatAnimation) {
  Bullet* b = BeginBullet(caster, bulletID, resID);
  if (!b) return nullptr;
  b->FromPos = fromPos;
  b->ToPos = toPos;
  b->Velocity = velocity;
  b->MaxLifeTime = 20;
  b->Delay = 0;
  b->FlyToStartPosFirst = true;
  b->RepeatAnimation = repeatAnimation;
  return Launch(b, bulletID, true, false);
}

Bullet* SkillManager::CreateBulletChaseTarget(const std::shared_ptr<GSprite>& caster, float delay,
                                              std::int32_t bulletID, std::int32_t resID, engine::Vector2 fromPos,
                                              engine::SceneObject* chaseTarget, float velocity,
                                              bool repeatAnimation) {
  // The negated test refuses 10 itself as well as NaN, while 10.5 passes. Because a refusal
  // follows the replacement, a chase with id 7 and velocity 10 destroys the registered bullet 7
  // and returns null.
  Bullet* b = BeginBullet(caster, bulletID, resID, !(velocity > 10));
  if (!b) return nullptr;
  b->FromPos = fromPos;
  b->ToPos = {};
  b->ChaseTarget = chaseTarget;
  b->Velocity = velocity;
  b->MaxLifeTime = 20;
  b->Delay = AtLeastZero(delay);
  b->RepeatAnimation = repeatAnimation;
  // The one kind that is tracked without an id too: with -1 it goes into unkeyedBullets, where the
  // sweep can find it.
  return Launch(b, bulletID, true, true);
}

// Stands at one position with velocity 0 for the capped life time. As with the thrown kind, id -1
// means no registration. isTrap selects the longer-lived or shorter-lived keep limit that
// CollectGarbage applies, TrapKeepTicks or BulletKeepTicks.
Bullet* SkillManager::CreateBulletStatic(const std::shared_ptr<GSprite>& caster, float delay, std::int32_t bulletID,
                                         std::int32_t resID, engine::Vector2 position, float maxLifeTime,
                                         bool repeatAnimation, bool isTrap) {
  Bullet* b = BeginBullet(caster, bulletID, resID);
  if (!b) return nullptr;
  b->FromPos = b->ToPos = position;
  b->Velocity = 0;
  b->MaxLifeTime = LifeTimeOf(maxLifeTime);
  b->Delay = AtLeastZero(delay);
  b->IsTrap = isTrap;
  b->RepeatAnimation = repeatAnimation;
  return Launch(b, bulletID, bulletID != -1, false);
}

// Drops the registry entry without calling Destroy on the bullet. When that bullet ends later, its
// callback finds no entry of its own and changes nothing.
void SkillManager::DestroyBullet(std::int32_t bulletID) { bullets.erase(bulletID); }

void SkillManager::DestroyBulletImmediately(std::int32_t bulletID) {
  auto it = bullets.find(bulletID);
  if (it == bullets.end()) return;
  Bullet* bullet = it->second.get();
  // Destroy may run the callback set in Launch, which erases the entry and invalidates the
  // iterator, hence the second lookup below.
  if (bullet) bullet->Destroy();
  // Its own clean-up took the entry, unless the bullet was gone or already pooled.
  it = bullets.find(bulletID);
  // For a bullet that was already gone both sides are null, so the dead entry is erased. A
  // different bullet registered under the id during Destroy does not match and stays.
  if (it != bullets.end() && it->second.get() == bullet) bullets.erase(it);
}

// Tests only for null, so the pointer must still be valid. The registry entry goes through the
// bullet's own Destroyed callback.
void SkillManager::DestroyBulletImmediately(Bullet* bullet) {
  if (bullet) bullet->Destroy();
}

// A target holds at most one registered explosion per resource: a new one takes the entry, and the
// old one is ended after the same delay that the new one is given. Without a target nothing is
// registered or replaced.
ExplodeEffect* SkillManager::CreateExplosion(float delay, std::int32_t bulletResID, engine::Vector2 position,
                                             engine::SceneObject* target) {
  if (LowestQuality() || RBSystemSetting::HideSkillExplodeEffect()) return nullptr;
  delay = AtLeastZero(delay);
  if (target) {
    // This creates the target's entry when there is none. If the pool then yields no explosion,
    // the entry can stay empty until CollectGarbage drops it.
    TargetExplosions& on = explodeEffects[target];
    // An entry of a freed object that had the same address starts over.
    if (on.Target.get() != target) on = TargetExplosions{engine::Handle<engine::SceneObject>(target), {}};
    auto it = on.ByResID.find(bulletResID);
    if (it != on.ByResID.end()) {
      engine::Handle<ExplodeEffect> old = it->second;
      on.ByResID.erase(it);
      if (ExplodeEffect* o = old.get()) {
        // Through a handle and its use: the old one may end and be reused meanwhile.
        auto end = [old, use = o->Use()] {
          ExplodeEffect* e = old.get();
          if (e && e->Use() == use && e->gameObject().activeInHierarchy()) e->Destroy();
        };
        if (RBTimerManager* timers = RBTimerManager::Instance()) {
          timers->SetTimeout(delay, std::move(end));
        } else {
          // Without a timer manager the old explosion ends at once instead of after the delay.
          end();
        }
      }
    }
  }
  RBObjectPoolManager* pool = RBObjectPoolManager::Instance();
  engine::SceneObject* object = pool ? pool->Instantiate(ExplodeEffect::kPoolName) : nullptr;
  ExplodeEffect* explode = object ? object->GetComponent<ExplodeEffect>() : nullptr;
  if (!explode) {
    if (object) pool->ReturnToPool(object);
    return nullptr;
  }
  // Looked up again instead of through the earlier reference: ending the old explosion at once can
  // erase the target's whole entry and leave that reference dangling.
  if (target) explodeEffects[target].ByResID[bulletResID] = explode;
  explode->CreateTick = Global::GetMyTimer();
  explode->Position = position;
  explode->Delay = delay;
  explode->ResID = bulletResID;
  explode->Target = target;
  // Both captured pointers serve only for lookup and comparison, so the callback may run after the
  // target is freed. The last explosion to go takes the target's entry with it.
  explode->Destroyed = [key = static_cast<const engine::SceneObject*>(target), bulletResID, raw = explode] {
    auto on = explodeEffects.find(key);
    if (on == explodeEffects.end()) return;
    auto it = on->second.ByResID.find(bulletResID);
    if (it != on->second.ByResID.end() && it->second.get() == raw) on->second.ByResID.erase(it);
    if (on->second.ByResID.empty()) explodeEffects.erase(on);
  };
  // An explosion destroyed during Play is reported through the handle as null and not as a
  // dangling pointer.
  engine::Handle<ExplodeEffect> self(explode);
  explode->RefreshAction();
  explode->Play();
  return self.get();
}

void SkillManager::DestroyExplosionImmediately(ExplodeEffect* explode) {
  if (explode) explode->Destroy();
}

// Removes registered objects whose age has reached their keep time, and entries whose object is
// gone. An age equal to the limit already counts as expired, since only a smaller one is skipped.
void SkillManager::CollectGarbage() {
  const std::int64_t now = Global::GetMyTimer();
  // The ids are copied first because destroying a bullet erases from the map, which would break a
  // loop running over it. Each id is then looked up again, as an earlier Destroy may have removed
  // it.
  std::vector<std::int32_t> ids;
  for (const auto& [id, bullet] : bullets) ids.push_back(id);
  for (std::int32_t id : ids) {
    auto it = bullets.find(id);
    if (it == bullets.end()) continue;
    Bullet* b = it->second.get();
    if (!b) {
      bullets.erase(it);
      continue;
    }
    if (now - b->CreateTick < (b->IsTrap ? TrapKeepTicks : BulletKeepTicks)) continue;
    DestroyBulletImmediately(id);
  }
  std::vector<engine::Handle<Bullet>> unkeyed = unkeyedBullets;
  for (const engine::Handle<Bullet>& h : unkeyed) {
    Bullet* b = h.get();
    if (b && now - b->CreateTick < BulletKeepTicks) continue;
    if (b) b->Destroy();
    // For an empty handle b is null, so this clears the dead handles in one go, and later empty
    // ones in the copy find nothing left to remove.
    std::erase_if(unkeyedBullets, [b](const engine::Handle<Bullet>& e) { return e.get() == b; });
  }
  std::vector<const engine::SceneObject*> targets;
  for (const auto& [target, on] : explodeEffects) targets.push_back(target);
  for (const engine::SceneObject* target : targets) {
    auto on = explodeEffects.find(target);
    if (on == explodeEffects.end()) continue;
    std::vector<engine::Handle<ExplodeEffect>> all;
    for (const auto& [res, explode] : on->second.ByResID) all.push_back(explode);
    for (const engine::Handle<ExplodeEffect>& h : all) {
      ExplodeEffect* e = h.get();
      if (e && now - e->CreateTick < ExplodeEffectKeepTicks) continue;
      if (e) e->Destroy();
      // Destroying the target's last explosion can erase its entry, so the iterator is renewed
      // before it is used.
      on = explodeEffects.find(target);
      if (on == explodeEffects.end()) break;
      std::erase_if(on->second.ByResID, [e](const auto& entry) { return entry.second.get() == e; });
    }
    on = explodeEffects.find(target);
    if (on != explodeEffects.end() && on->second.ByResID.empty()) explodeEffects.erase(on);
  }
}

// Sweeps once at the start and again after each wait. The loop has no end of its own, so it runs
// until its host stops the sequence.
engine::Sequence SkillManager::AutoCollectGarbage() {
  for (;;) {
    CollectGarbage();
    co_await engine::WaitForSeconds{AutoCollectGarbageSec};
  }
}

void SkillManager::DestroyBulletsAndExplosions() {
  std::vector<engine::Handle<Bullet>> liveBullets = unkeyedBullets;
  for (const auto& [id, bullet] : bullets) liveBullets.push_back(bullet);
  std::vector<engine::Handle<ExplodeEffect>> liveExplosions;
  for (const auto& [target, on] : explodeEffects) {
    for (const auto& [res, explode] : on.ByResID) liveExplosions.push_back(explode);
  }
  // The registries are emptied before anything is destroyed, so the callbacks find no entries to
  // erase and the loops below run over local copies only.
  bullets.clear();
  unkeyedBullets.clear();
  explodeEffects.clear();
  for (const engine::Handle<Bullet>& h : liveBullets) {
    if (Bullet* b = h.get()) b->Destroy();
  }
  for (const engine::Handle<ExplodeEffect>& h : liveExplosions) {
    if (ExplodeEffect* e = h.get()) e->Destroy();
  }
}

// Ends the old scene's state and starts a new sweep on the current game screen; without a screen
// no sweep runs. Clearing playingSounds only frees the names, it does not stop the players.
void SkillManager::Refresh() {
  SelectedTarget.reset();
  LastWaitingTarget.reset();
  playingSounds.clear();
  DestroyBulletsAndExplosions();
  // Stopped on the screen that started it, which need not be the current one. Without this a
  // second Refresh would leave two sweeps running.
  if (PlayZone* host = sweepHost_.get(); host && sweep_) host->StopSequence(sweep_);
  sweepHost_.Reset();
  sweep_ = 0;
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) {
    sweepHost_ = zone;
    sweep_ = zone->StartSequence(AutoCollectGarbage());
  }
}

// Unlike Refresh, this forgets bullets and explosions without destroying them, also clears the
// waiting skill, and starts no new sweep.
void SkillManager::Reset() {
  SelectedTarget.reset();
  LastWaitingTarget.reset();
  IsWaitingToUseSkill = false;
  CurrentWaitingSkillID = -1;
  playingSounds.clear();
  bullets.clear();
  unkeyedBullets.clear();
  explodeEffects.clear();
  if (PlayZone* host = sweepHost_.get(); host && sweep_) host->StopSequence(sweep_);
  sweepHost_.Reset();
  sweep_ = 0;
}

}  // namespace game
