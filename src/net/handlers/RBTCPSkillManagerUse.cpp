/*
 * Builds the leader's cast request from the leader's present facing and place and the selected
 * target, and sends it at once. It refuses, returning false, outside the game world, without a
 * leader, during a jump, or while the leader cannot act.
 */
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/RBTCPSkillManager.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

// Record members whose value is 0 are left unset, as the codecs leave them.
bool RBTCPSkillManager::SendUseSkill(int skillID, bool ignoreTarget) {
  if (!GData::PlayGame() || !GameInstance::Game || !Global::Data) return false;
  std::shared_ptr<GSprite> leader = Global::Data->Leader();
  if (!leader || leader->CurrentAction() == Enum::KE_NPC_DOING::do_jump || !leader->CanDoLogic()) return false;
  C2G_UseSkill r;
  if (skillID) r.set_skillid(skillID);
  if (int direction = static_cast<int>(leader->Direction())) r.set_direction(direction);
  std::shared_ptr<GSprite> target = SkillManager::SelectedTarget.lock();
  // The selection is held weakly, so a target that has vanished counts as none and is sent as -1.
  const std::int64_t targetID = target && !ignoreTarget ? target->RoleID : -1;
  if (targetID) r.set_targetid(targetID);
  if (leader->PosX()) r.set_posx(leader->PosX());
  if (leader->PosY()) r.set_posy(leader->PosY());
  GameInstance::Game->SendRecord(TCPGameServerCmds::CMD_RB_C2G_USESKILL, r);
  return true;
}

}  // namespace game
