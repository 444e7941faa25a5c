/*
 * Connects the skill bar's callbacks to the leader's actions, the automatic fight and the windows
 * the bar can open. PlayZone::BindSkillBar assigns the callbacks, and the free functions above it
 * read the leader and role afresh on each press. Jump, sit and mount check that the leader can
 * act, then either notify the player or send a request. Callbacks that need the bar or the screen
 * hold an engine::Handle and test it when they run, not when they are bound.
 */
#include <memory>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "data/Enum.h"
#include "net/handlers/RBTCPSkillManager.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UISkillBar.h"
#include "ui/screen/PlayZone.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

// The lightness skill, and the stand a moving leader takes before it.
constexpr int kJumpSkill = 10;
constexpr double kJumpStand = 0.2;
constexpr int kHorsePosition = static_cast<int>(Enum::KE_EQUIP_POSITION::emEQUIPPOS_HORSE);

std::shared_ptr<GSprite> BarLeader() { return Global::Data ? Global::Data->Leader() : nullptr; }

// A learnt skill's level counts its bonus only once learnt.
int LearntLevel(const RoleData& role, int skillID) {
  for (const SkillData& skill : role.skilldatalist()) {
    if (skill.skillid() != skillID) continue;
    // The first entry with this ID decides the result. Level 3 with bonus 2 gives 5, while level 0
    // with bonus 2 gives 0, which Jump reads as not learnt.
    return skill.skilllevel() >= 1 ? skill.skilllevel() + skill.bonuslevel() : 0;
  }
  return 0;
}

void Jump() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role || LearntLevel(*role, kJumpSkill) == 0) {
    RBGlobal::AddNotification("Bạn chưa học kỹ năng khinh công!");
    return;
  }
  std::shared_ptr<GSprite> leader = BarLeader();
  if (!leader || !leader->CanDoLogic()) return;
  // Taken before the stop, which ends the walk: a leader that was walking settles first.
  const bool moving = leader->IsMoving;
  RBLeaderMovingManager::StopMove(true, true);
  RBLeaderMovingManager::StopChasingTarget();
  if (!moving) {
    RBTCPSkillManager::SendUseSkill(kJumpSkill, false);
    return;
  }
  // On this path the request is left to the callback given to DoStand; a leader that was already
  // standing sends it directly above.
  leader->DoStand(kJumpStand, [] { RBTCPSkillManager::SendUseSkill(kJumpSkill, false); });
}

void Sit() {
  std::shared_ptr<GSprite> leader = BarLeader();
  if (!leader || !leader->CanDoLogic()) return;
  // The walk is stopped before the checks below, so a press refused for a stall or a mount still
  // halts the leader.
  RBLeaderMovingManager::StopMoveImmediately(true, true);
  if (leader->CurrentAction() == Enum::KE_NPC_DOING::do_sit || (Global::Data && Global::Data->StallDataItem)) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (role && role->isriding()) {
    RBGlobal::AddNotification("Đang trong trạng thái cưỡi, không thể thực hiện ngồi!");
    return;
  }
  // While a skill action is unfinished the press is dropped without a message.
  if (RBGlobal::FinishedUseSkillAction()) RBTCPSkillManager::SendLeaderChangeAction(static_cast<int>(Enum::KE_NPC_DOING::do_sit));
}

void ToggleMount() {
  std::shared_ptr<GSprite> leader = BarLeader();
  if (!leader || !leader->CanDoLogic()) {
    RBGlobal::AddNotification("Bạn đang bị khống chế, không thể thay đổi trạng thái cưỡi!");
    return;
  }
  std::shared_ptr<RoleData> role = GData::RoleData();
  // Equipped means that the item's position equals the horse position; a horse merely carried does
  // not count. A missing role ends in the same message as an empty position.
  const bool horse = role && std::any_of(role->goodsdatalist().begin(), role->goodsdatalist().end(),
                                         [](const GoodsData& item) { return item.using_() == kHorsePosition; });
  if (!horse) {
    RBGlobal::AddNotification("Bạn chưa trang bị ngựa cưỡi!");
    return;
  }
  RB_TCPHandler::SendChangeToggleHorseState();
}

// Pressing the running fight's own button stops it; any other press restarts the fight as asked.
void AutomaticFight(bool running, bool other, void (*start)()) {
  RBAutoFightManager::StopAutoFight();
  // Both flags were read by the caller before the stop above, so they still describe the moment of
  // the press. Running alone only stops; not running, or both flags set, stops and then starts.
  if (!(running && !other)) start();
  AutoPathManager::Instance()->StopAutoPath();
  AutoQuest::Instance()->StopAutoQuest();
}

void LockJoyStick(bool on) {
  if (Global::Data) Global::Data->LockJoyStickMove = on;
  RBGlobal::AddNotification(on ? "Mở chức năng dùng JoyStick chỉ đổi hướng nhân vật."
                               : "Tắt chức năng dùng JoyStick chỉ đổi hướng nhân vật.");
}

}  // namespace

void PlayZone::BindSkillBar(::game::UISkillBar& bar) {
  engine::Handle<::game::UISkillBar> skills(&bar);
  engine::Handle<PlayZone> self(this);
  bar.SkillButtonClicked = [skills](std::int32_t skillID, bool ignoreTarget) {
    // The ID -1 stands for no skill and must not reach SkillManager.
    if (skillID == -1 || !skills) return;
    SkillManager::LeaderUseSkill(skillID, skills->ShowMainSkill(), ignoreTarget, false, false);
  };
  bar.AruaButtonClicked = [skills] {
    if (skills) RBTCPSkillManager::SendSaveAndActivateAruaKey(skills->AruaSkillID, skills->ActivateArua);
  };
  bar.JumpClicked = Jump;
  bar.SitClicked = Sit;
  bar.ToggleMountClicked = ToggleMount;
  bar.AutoFarm = [skills] {
    if (skills) AutomaticFight(skills->AutoFarmEnable(), skills->AutoPKEnable(), RBAutoFightManager::StartAutoFarm);
  };
  bar.AutoPK = [skills] {
    if (skills) AutomaticFight(skills->AutoPKEnable(), skills->AutoFarmEnable(), RBAutoFightManager::StartAutoPK);
  };
  bar.LockJoyStickMove = LockJoyStick;
  bar.OpenRoleAttributes = RB_TCPHandler::SendGetRoleAttributes;
  bar.OpenBag = [self] {
    if (self) self->ShowUIBag();
  };
  bar.OpenAutoSetting = [self] {
    if (self) self->OpenUIAutoFight();
  };
  bar.RoleFaceSelected = [self](bool on) {
    ::game::UIBottomBar* bottom = self ? self->UIBottomBar.Get() : nullptr;
    // The bottom bar is looked up at each selection, and the change is skipped while there is
    // none.
    if (!bottom) return;
    if (on) {
      bottom->ShowUIControlButtons(false);
    } else {
      bottom->ShowUISkillBar(false);
    }
  };
}

}  // namespace game
