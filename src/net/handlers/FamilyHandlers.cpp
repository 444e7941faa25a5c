#include <optional>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/UIFamily.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The family windows open with, or change from, these replies; the family window keeps its own
// Family record, so nothing is kept here for it. A reply for a window that is not open is dropped.

void ReceiveCreateFamily(PlayZone& zone) { zone.ClosUICreateFamily(); }

// Fields: two numbers, read and nothing more.
void ReceiveFamilyAskToJoin(PlayZone&, const FieldView& fields) {
  fields.Number(0);
  fields.Number(1);
}

// Fields: result, role id. Only a result of 1 removes the member.
void ReceiveKickMemberOutFamily(PlayZone& zone, const FieldView& fields) {
  const int result = fields.Number(0);
  const int roleID = fields.Number(1);
  if (result != 1) return;
  if (::game::UIFamily* family = zone.UIFamily.Get()) family->ServerKickOutFamilyMember(roleID);
}

// An empty payload is the empty list, not a lost one.
void ReceiveFamilyList(PlayZone& zone, std::vector<FamilyInfo>& families) { zone.OpenUIFamilyList(families); }

void ReceiveChangeSlogan(PlayZone& zone, ChangeSlogenFamily& change) {
  if (::game::UIFamily* family = zone.UIFamily.Get()) family->ServerChangeSlogan(change.slogen());
}

// Fields: role id, new rank.
void ReceiveChangeRank(PlayZone& zone, const FieldView& fields) {
  const int roleID = fields.Number(0);
  const int rank = fields.Number(1);
  if (::game::UIFamily* family = zone.UIFamily.Get()) family->RefreshMemberData(roleID, rank);
}

// Fields: result, the requester's role id and, for an accepted request (200), the new member's
// role name, sect, rank, level, prestige and online state.
void ReceiveResponseRequest(PlayZone& zone, const FieldView& fields) {
  const int result = fields.Number(0);
  const int roleID = fields.Number(1);
  std::optional<FamilyMember> joined;
  // Without all of the member's fields no member is added.
  if (result == 200 && fields.size() >= 8) {
    FamilyMember& m = joined.emplace();
    m.set_roleid(roleID);
    m.set_rolename(fields.Text(2));
    m.set_factionid(fields.Number(3));
    m.set_rank(fields.Number(4));
    m.set_level(fields.Number(5));
    m.set_prestige(fields.Number(6));
    m.set_onlienstatus(fields.Number(7));
  }
  if (result < 1) return;
  ::game::UIFamily* family = zone.UIFamily.Get();
  if (!family) return;
  family->ServerRemoveAskToJoinPlayer(roleID);
  if (joined) family->ServerAddNewMember(*joined);
}

void ReceiveOpenFamily(PlayZone& zone, Family& family) { zone.OpenUIFamily(family); }

}  // namespace

// The cases of the family.
void RegisterFamilyHandlers(CommandRegistry& registry) {
  registry.OnNothing(CMD_RB_FAMILY_CREATE, ReceiveCreateFamily);
  registry.OnFields(CMD_RB_FAMILY_REQUESTJOIN, FieldRule::Exactly(2), ReceiveFamilyAskToJoin);
  registry.OnFields(CMD_RB_FAMILY_KICKMEMBER, FieldRule::Exactly(2), ReceiveKickMemberOutFamily);
  registry.OnList<FamilyInfo>(CMD_RB_FAMILY_GETLISTFAMILY, ReceiveFamilyList, [](PlayZone&) {
    RBGlobal::AddNotification("Truy vấn danh sách gia tộc thất bại, hãy thử lại!");
  });
  registry.OnRecord<ChangeSlogenFamily>(CMD_RB_FAMILY_CHANGENOTIFY, ReceiveChangeSlogan);
  registry.OnFields(CMD_RB_FAMILY_CHANGE_RANK, FieldRule::MoreThan(1), ReceiveChangeRank);
  registry.OnFields(CMD_RB_FAMILY_RESPONSE_REQUEST, FieldRule::MoreThan(1), ReceiveResponseRequest);
  registry.OnRecord<Family>(CMD_RB_FAMILY_OPEN, ReceiveOpenFamily, [](PlayZone&) {
    RBGlobal::AddNotification("Truy vấn thông tin gia tộc thất bại, hãy thử lại!");
  });
}

}  // namespace game
