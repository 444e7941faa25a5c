/*
 * Turns bullet, explosion and trap records into SkillManager calls. The Receive methods run the
 * Create methods under RBDebug::Guarded, and the list forms go through the single ones, so each
 * record is guarded by itself. At the lowest render quality bullets and explosions are skipped,
 * but traps are still made. A trap is a static bullet whose trap id serves as bullet id, which is
 * how its removal finds it.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "engine/Log.h"
#include "net/handlers/RBTCPSkillManager.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBDebug.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

// Without a MainGame instance the quality counts as not lowest, and effects are made.
bool LowestQuality() {
  const MainGame* game = MainGame::Instance();
  return game && game->mRenderQuality == RenderQuality::Low;
}

// Traps are neither made nor removed before the leader exists.
bool HasLeader() { return Global::Data && Global::Data->Leader(); }

// A record with a real that is not a number or is endless is dropped, with one line saying so.
bool Finite(std::string_view record, float a, float b = 0) {
  // The second number defaults to 0, so a record with a single real passes on that one alone.
  if (std::isfinite(a) && std::isfinite(b)) return true;
  engine::Log::Warning(std::string(record) + " dropped: a real is not finite");
  return false;
}

// An id of -1 means no caster. Null can also mean that the caster was not found, and the bullet is
// made in either case.
std::shared_ptr<GSprite> CasterOf(std::int32_t casterID) {
  return casterID == -1 ? nullptr : RBTCPSkillManager::FindSprite(casterID);
}

}  // namespace

// The order of the tests picks the kind. A target id other than -1 gives a chasing bullet,
// whatever the end point. Otherwise equal start and end points give a thrown or a static bullet,
// and only then does the delay choose between the two kinds of straight flight.
void RBTCPSkillManager::CreateBullet(const G2C_CreateBullet& r) {
  if (LowestQuality()) return;
  if (!Finite("G2C_CreateBullet", r.lifetime(), r.delay())) return;
  std::shared_ptr<GSprite> caster = CasterOf(r.casterid());
  const engine::Vector2 from{static_cast<float>(r.fromx()), static_cast<float>(r.fromy())};
  const engine::Vector2 to{static_cast<float>(r.tox()), static_cast<float>(r.toy())};
  const float velocity = static_cast<float>(r.velocity());
  if (r.targetid() != -1) {
    std::shared_ptr<GSprite> target = FindSprite(r.targetid());
    engine::SceneObject* view = target ? target->Role2D() : nullptr;
    // A chasing bullet needs something to follow, so it is dropped if its target has no view.
    if (!view) {
      RBDebug::Log("Create Chase Target bullet -> Target not FOUND");
      return;
    }
    SkillManager::CreateBulletChaseTarget(caster, r.delay(), r.bulletid(), r.resid(), from, view, velocity,
                                          r.loopanimation());
    return;
  }
  // Widened before subtracting, so coordinates far apart cannot overflow an integer.
  const double dx = static_cast<double>(r.tox()) - r.fromx(), dy = static_cast<double>(r.toy()) - r.fromy();
  if (dx * dx + dy * dy < 1e-10) {
    // From (100, 100) to (100, 100), velocity 1 makes a thrown bullet and velocity 0 a static one.
    // Both live for the record's lifetime.
    if (r.velocity() >= 1) {
      SkillManager::CreateBulletThrowing(caster, r.delay(), r.bulletid(), r.resid(), from, r.lifetime(), velocity,
                                         r.loopanimation());
    } else {
      // The last argument depends on the lifetime: 5 passes true, 4.9 passes false. Traps pass
      // true regardless.
      SkillManager::CreateBulletStatic(caster, r.delay(), r.bulletid(), r.resid(), from, r.lifetime(),
                                       r.loopanimation(), r.lifetime() >= 5);
    }
    return;
  }
  // The kind is chosen on the delay as sent; the bullets themselves count a negative one as none.
  if (r.delay() < 0) {
    // This call takes no delay and no comeback flag, so both are left behind here.
    SkillManager::CreateBulletLinearFlyThenGoToPos(caster, r.bulletid(), r.resid(), from, to, velocity,
                                                   r.loopanimation());
  } else {
    SkillManager::CreateBullet(caster, r.delay(), r.bulletid(), r.resid(), from, to, velocity, r.comeback(),
                               r.loopanimation());
  }
}

void RBTCPSkillManager::ReceiveCreateBullet(const G2C_CreateBullet& record) {
  RBDebug::Guarded([&] { CreateBullet(record); });
}

void RBTCPSkillManager::ReceiveCreateBullets(const std::vector<G2C_CreateBullet>& records) {
  // With 45 records the first 30 are made and 15 are reported as dropped.
  const std::size_t kept = std::min(records.size(), MaxBulletsPerList);
  if (kept < records.size()) {
    engine::Log::Warning(fmt::format("CMD_RB_G2C_CREATEBULLETS: {0} of {1} bullets dropped, past the first {2}",
                                     records.size() - kept, records.size(), kept));
  }
  for (std::size_t i = 0; i < kept; ++i) ReceiveCreateBullet(records[i]);
}

void RBTCPSkillManager::CreateBulletExplode(const G2C_BulletExplode& r) {
  if (LowestQuality()) return;
  if (!Finite("G2C_BulletExplode", r.delay())) return;
  // Unlike a chasing bullet, an explosion whose target is missing still appears, at the record's
  // position.
  std::shared_ptr<GSprite> target = r.targetid() != -1 ? FindSprite(r.targetid()) : nullptr;
  SkillManager::CreateExplosion(r.delay(), r.resid(), {static_cast<float>(r.posx()), static_cast<float>(r.posy())},
                                target ? target->Role2D() : nullptr);
}

void RBTCPSkillManager::ReceiveBulletExplode(const G2C_BulletExplode& record) {
  RBDebug::Guarded([&] { CreateBulletExplode(record); });
}

void RBTCPSkillManager::ReceiveBulletExplodes(const std::vector<G2C_BulletExplode>& records) {
  for (const G2C_BulletExplode& record : records) ReceiveBulletExplode(record);
}

void RBTCPSkillManager::ReceiveNewTrap(const TrapRole& r) {
  RBDebug::Guarded([&] {
    if (!HasLeader()) return;
    if (!Finite("TrapRole", r.lifetime())) return;
    // A trap starts without delay and loops its animation.
    SkillManager::CreateBulletStatic(FindSprite(r.casterid()), 0, r.id(), r.resid(),
                                     {static_cast<float>(r.posx()), static_cast<float>(r.posy())}, r.lifetime(), true,
                                     true);
  });
}

void RBTCPSkillManager::ReceiveDelTrap(std::int64_t trapID) {
  RBDebug::Guarded([&] {
    if (!HasLeader()) return;
    // Bullet ids are 32-bit; a wider one names no bullet.
    if (trapID < std::numeric_limits<std::int32_t>::min() || trapID > std::numeric_limits<std::int32_t>::max()) return;
    SkillManager::DestroyBulletImmediately(static_cast<std::int32_t>(trapID));
  });
}

}  // namespace game
