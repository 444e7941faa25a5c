#include <memory>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleInfo.h"
#include "ui/core/UIRoleAvartaManager.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Fields 1 to 4 of a hiding reply: robe, outer hat, wings, ornament; 1 or more hides the piece.
struct HideFlags {
  int garment, outhat, wind, trangSuc;
};

HideFlags ReadHideFlags(const FieldView& f) { return {f.Number(1), f.Number(2), f.Number(3), f.Number(4)}; }

void StoreHideFlags(RoleData& role, const HideFlags& hide) {
  role.set_hidegarment(hide.garment);
  role.set_hideouthat(hide.outhat);
  role.set_hidewind(hide.wind);
  role.set_hidetrangsuc(hide.trangSuc);
}

void ReceiveRoleAttributes(PlayZone& zone, RoleAttributesReply& reply) {
  if (!GData::PlayGame() || !reply.has_key()) return;
  // Only the flag opens the window; without it the record refreshes an open one.
  if (reply.value() && !zone.UIRoleInfo.IsOpen()) zone.ShowUIRoleInfo();
  if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->SetRoleAttributes(reply.key());
}

void ReceiveRoleAvartaChanged(PlayZone&, const FieldView& f) {
  const int roleID = f.Number(0);
  const int avartaID = f.Number(1);
  if (std::shared_ptr<RoleData> role = GData::LeaderRecord(roleID)) {
    role->set_rolepic(avartaID);
  } else if (std::shared_ptr<RoleData> other = GData::OtherRoleRecord(roleID)) {
    other->set_rolepic(avartaID);
  }
  // Portraits of a role this client holds no record of change as well.
  if (UIRoleAvartaManager* portraits = UIRoleAvartaManager::Instance()) portraits->UpdateAvarta(roleID, avartaID);
}

// A role's whole hiding state, as every piece's reply and the state sent again after a worn-item
// change carry it. The record keeps the flags even while the role is not in the scene, so that it
// comes into view dressed as it is; a shown role is redrawn with them.
void ReceiveRoleHide(PlayZone& zone, const FieldView& f) {
  const int roleID = f.Number(0);
  const HideFlags hide = ReadHideFlags(f);
  if (std::shared_ptr<RoleData> leader = GData::LeaderRecord(roleID)) {
    if (zone.scene && RBGlobal::FindSpriteByID(roleID)) {
      zone.scene->ServerRealiveTest(roleID, leader->posx(), leader->posy(), leader->roledirection(), hide.garment,
                                    hide.outhat, hide.wind, hide.trangSuc);
    }
    StoreHideFlags(*leader, hide);
    if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->RefreshRoleEquips();
    return;
  }
  std::shared_ptr<RoleData> other = GData::OtherRoleRecord(roleID);
  if (!other) return;
  StoreHideFlags(*other, hide);
  if (!zone.scene) return;
  if (std::shared_ptr<GSprite> sprite = RBGlobal::FindSpriteByID(roleID)) {
    zone.scene->ChangeBodyCodeDoi(*sprite, roleID, hide.garment, hide.outhat, hide.wind, hide.trangSuc);
  }
}

// The same state for a piece no longer worn: kept, not redrawn. The leader's open character window
// redraws its equipment.
void ReceiveRoleHide1(PlayZone& zone, const FieldView& f) {
  const int roleID = f.Number(0);
  const HideFlags hide = ReadHideFlags(f);
  std::shared_ptr<RoleData> role = GData::KnownRole(roleID);
  if (role) StoreHideFlags(*role, hide);
  if (!GData::LeaderRecord(roleID)) return;
  if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->RefreshRoleEquips();
}

}  // namespace

// The cases of the role's attributes and appearance.
void RegisterRoleAppearanceHandlers(CommandRegistry& registry) {
  registry.OnRecord<RoleAttributesReply>(CMD_RB_ROLE_ATRIBUTES, ReceiveRoleAttributes);
  registry.OnFields(CMD_RB_CHANGE_AVARTA, FieldRule::MoreThan(1), ReceiveRoleAvartaChanged);
  // Robe, outer hat, wings (and the whole state again), ornament.
  for (TCPGameServerCmds cmd :
       {CMD_RB_HIE_GARMENT, CMD_RB_HIE_OUTHAT, CMD_RB_HIE_WIND, CMD_RB_HIE, CMD_RB_HIE_TRANGSUC}) {
    registry.OnFields(cmd, FieldRule::MoreThan(4), ReceiveRoleHide);
  }
  for (TCPGameServerCmds cmd : {CMD_RB_HIE_GARMENT1, CMD_RB_HIE_OUTHAT1, CMD_RB_HIE_WIND1, CMD_RB_HIE_TRANGSUC1}) {
    registry.OnFields(cmd, FieldRule::MoreThan(4), ReceiveRoleHide1);
  }
}

}  // namespace game
