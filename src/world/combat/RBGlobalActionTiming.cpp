/*
 * Turns speed values into distances and durations, and decides whether the leader may use another
 * skill. FinishedUseSkillAction reads the two last-use ticks and the pending flag that other code
 * sets, and changes none of them. Its pacing follows the attack speed formula, but in whole
 * milliseconds.
 */
#include <algorithm>
#include <cstdint>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

int RBGlobal::MoveSpeedToPixel(int moveSpeed) { return moveSpeed * 15; }

float RBGlobal::MoveSpeedToFrameDuration(int moveSpeed) {
  // Speed 15 gives (1 - 0.5) * 0.7 + 0.1 = 0.45 s; anything from 30 up gives the 0.1 s floor.
  float s = static_cast<float>(std::clamp(moveSpeed, 0, 30));
  return std::max((1 - s / 30) * 0.7f + 0.1f, 0.1f);
}

float RBGlobal::AttackSpeedToFrameDuration(int attackSpeed) {
  float s = static_cast<float>(std::clamp(attackSpeed, 0, 100));
  return (1 - s / 100) * 0.6f + 0.2f;
}

namespace {

// Whether the leader's branch of its faction casts rather than strikes; false when the game data
// lacks the faction or the branch.
bool CastsBySpell(const RoleData& role) {
  const FactionXML* faction = Loader::Factions.Find(role.factionid());
  const FactionXML::Sub* sub = faction ? faction->Subs.Find(role.subid()) : nullptr;
  return sub && !sub->IsPhysical;
}

}  // namespace

bool RBGlobal::FinishedUseSkillAction() {
  if (SkillManager::IsWaitingToUseSkill) return false;
  const std::int64_t now = Global::GetMyTimer();
  if (now - LastUseSkillNoAffectAtkSpeedTick < 100) return false;
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  // Without a leader the speed stays 0, which means the longest wait, 800 ms.
  int speed = 0;
  if (leader) {
    speed = leader->AttackSpeed();
    if (std::shared_ptr<RoleData> role = GData::RoleData(); role && CastsBySpell(*role)) speed = leader->CastSpeed();
  }
  // (1 - s/100) * 0.6 + 0.2 seconds, in whole milliseconds.
  const std::int64_t duration = 200 + 6 * (100 - std::clamp(speed, 0, 100));
  return now - LastUseSkillTick >= duration;
}

}  // namespace game
