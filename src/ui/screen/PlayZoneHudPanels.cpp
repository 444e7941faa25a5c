// The game screen's bindings of the HUD's panels: the nearby lists, the browse panel and the
// escort task frame.
#include "ui/screen/PlayZone.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>

#include "autoplay/RBAutoFightManager.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/EventRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/hud/UIBrowseOtherRoleInfo.h"
#include "ui/hud/UICargoCarriageTaskInfo.h"
#include "ui/hud/UINearbyEnemyPlayer.h"
#include "ui/hud/UINearbyPlayer.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

// ---- nearby lists, shortcut NPC talk, browse panel ----

namespace {

// The player picked from a nearby list, while still in view and in the scene.
std::shared_ptr<GSprite> NearbyPlayerInView(std::int64_t roleID) {
  // Both lookups have to succeed, so a player who has left gives null even if a caller still holds
  // the record; a missing Global::Data counts as out of view.
  if (!Global::Data || !Global::Data->OtherRoles.contains(roleID)) return nullptr;
  return RBGlobal::FindSpriteByID(roleID);
}

// Targets the player for skills and the automatic fight, then taps it in the scene.
void TargetNearbyPlayer(const std::shared_ptr<GSprite>& sprite, GScene* scene) {
  // Both targets are set before the tap, so that whatever the tap starts already finds them.
  // Without a scene only the tap is skipped.
  SkillManager::SelectedTarget = sprite;
  RBAutoFightManager::ChangeAutoFightTarget(sprite);
  if (scene) scene->OtherRoleClick(sprite);
}

constexpr const char* kBrowsedPlayerGone = "Không tìm thấy người chơi tương ứng xung quanh!";

}  // namespace

void PlayZone::InitUINearbyPlayer() {
  ::game::UINearbyPlayer* list = UINearbyPlayer.Open();
  if (!list) return;
  engine::Handle<PlayZone> self(this);
  // The list hands over a record, not a sprite, so the sprite is looked up at the moment of the
  // click. If the player has gone, nothing happens.
  list->PlayerSelected = [self](const std::shared_ptr<RoleData>& role) {
    if (!self || !role) return;
    std::shared_ptr<GSprite> sprite = NearbyPlayerInView(role->roleid());
    if (sprite) TargetNearbyPlayer(sprite, self->scene.get());
  };
}

void PlayZone::InitUINearbyEnemyPlayer() {
  ::game::UINearbyEnemyPlayer* strip = UINearbyEnemyPlayer.Open();
  if (!strip) return;
  engine::Handle<PlayZone> self(this);
  strip->Click = [self](const std::shared_ptr<GSprite>& tapped) {
    if (!self || !tapped) return;
    // The strip does hand over a sprite, but its player may have left since; the lookup by RoleID
    // gives the current one, and the notice appears only if it succeeds.
    std::shared_ptr<GSprite> sprite = NearbyPlayerInView(tapped->RoleID);
    if (!sprite) return;
    RBGlobal::AddNotification(fmt::format("Chọn mục tiêu {0}", tapped->RoleName()));
    TargetNearbyPlayer(sprite, self->scene.get());
  };
}

// Binds the browse panel's buttons. The callbacks read the shown player through other when
// pressed, so one binding serves whichever player the panel shows later. Exchange, Fight and
// Challenge also ask inView, while the rest work from the record alone.
void PlayZone::InitializeUIBrowseOtherRoleInfo() {
  ::game::UIBrowseOtherRoleInfo* panel = UIBrowseOtherRoleInfo.Open();
  if (!panel) return;
  engine::Handle<PlayZone> self(this);
  // The shown player's record, read when the button is pressed.
  const auto other = [self]() -> std::shared_ptr<RoleData> {
    const ::game::UIBrowseOtherRoleInfo* shown = self ? self->UIBrowseOtherRoleInfo.Get() : nullptr;
    return shown ? shown->RoleData() : nullptr;
  };
  // Gives its own notice on failure, so the callers just return.
  const auto inView = [](const RoleData& role) {
    if (Global::Data && Global::Data->OtherRoles.contains(role.roleid())) return true;
    RBGlobal::AddNotification(kBrowsedPlayerGone);
    return false;
  };
  panel->Close = [self] {
    if (self) self->HideBrowseOtherRoleInfo();
  };
  panel->InviteToTeam = [other] {
    std::shared_ptr<RoleData> them = other(), me = GData::RoleData();
    if (!them || !me) return;
    // A teamid of -1 means no team. The invitation goes out only if this player leads a team and
    // the other has none; otherwise the press does nothing.
    if (me->teamid() != -1 && me->teamleaderroleid() == me->roleid() && them->teamid() == -1) {
      RB_TCPHandler::SendInviteToTeam(them->roleid());
    }
  };
  panel->AskToJoinTeam = [other] {
    std::shared_ptr<RoleData> them = other(), me = GData::RoleData();
    // The reverse of InviteToTeam: this player must be without a team and the other in one.
    if (them && me && me->teamid() == -1 && them->teamid() != -1) RB_TCPHandler::SendAskToJoinTeam(them->roleid());
  };
  panel->OpenEquipInfo = [other] {
    if (std::shared_ptr<RoleData> them = other()) RB_TCPHandler::RequestGetOtherPlayerEquipInfo(them->roleid());
  };
  // The answer (82) opens the other player's companion window.
  panel->OpenPetInfo = [other] {
    if (std::shared_ptr<RoleData> them = other()) RB_TCPHandler::SendGetPlayerPetList(them->roleid());
  };
  panel->AddFriend = [other] {
    std::shared_ptr<RoleData> them = other();
    if (them && GameInstance::Game) GameInstance::Game->SpriteAskFriend(them->roleid());
  };
  panel->Exchange = [other, inView] {
    std::shared_ptr<RoleData> them = other();
    if (!them || !inView(*them)) return;
    if (GameInstance::Game) GameInstance::Game->SpriteGoodsExchange(them->roleid(), 1, -1);
  };
  panel->Fight = [other, inView] {
    std::shared_ptr<RoleData> them = other();
    if (!them || !inView(*them)) return;
    std::shared_ptr<RoleData> me = GData::RoleData();
    const bool freePK = Global::CurrentMapData && Global::CurrentMapData->Setting.FreePK;
    // Chooses only the wording of the question. Outside a free-PK map, a target with pkvalue 0
    // gives true; a target with 3 gives false if this player has 0 and true if this player has 2.
    const bool raisesPK = !freePK && (them->pkvalue() < 1 || (me && me->pkvalue() > 0));
    const std::string text = fmt::format(
        "Xác nhận tuyên chiến với <color=#0acaff>{0}</color>? Giết đối phương <color=green>{1}</color> làm tăng sát "
        "khí bản thân.",
        them->rolename(), raisesPK ? "sẽ" : "không");
    // The box is answered later, so its callback carries the id by value; hiding the panel or
    // showing another player meanwhile does not change whom the request names.
    const std::int32_t id = them->roleid();
    RBGlobal::ShowMessageBox("Tuyên chiến", text, [id] { RB_TCPHandler::SendActiveFight(id); }, true);
  };
  panel->Challenge = [other, inView] {
    std::shared_ptr<RoleData> them = other();
    if (them && inView(*them)) RB_TCPHandler::SendAskChallenge(them->roleid());
  };
  panel->PrivateChat = [other] {
    if (std::shared_ptr<RoleData> them = other()) RBGlobal::OpenPrivateChatBoxWith(them->rolename());
  };
  panel->InviteToGuild = [other] {
    if (std::shared_ptr<RoleData> them = other()) RB_TCPHandler::SendInviteToGuild(them->roleid());
  };
  panel->AskToJoinGuild = [other] {
    std::shared_ptr<RoleData> them = other();
    if (them) RB_TCPHandler::SendAskToJoinGuild(them->guildid(), them->roleid());
  };
}

// ---- escort task frame ----

void PlayZone::OpenUICargoCarriageTaskInfo(const G2C_CargoCarriageTaskData& task) {
  ::game::UICargoCarriageTaskInfo* icon = UICargoCarriageTaskInfo.Open();
  if (!icon) return;
  // The task is a reference to the caller's message, so the icon gets a copy of its own that can
  // outlive it.
  icon->SetData(std::make_shared<G2C_CargoCarriageTaskData>(task));
  // Clears a completed mark that an already open icon may carry from an earlier task.
  icon->SetCompleted(false);
}

}  // namespace game
