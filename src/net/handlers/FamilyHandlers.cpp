#include <optional>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The family windows (UIFamily, the family list) open with, or change from, these replies once
// they exist; the family window keeps its own Family record, so nothing is kept here for it.

void ReceiveCreateFamily(PlayZone& zone) { zone.ClosUICreateFamily(); }

// Fields: two numbers, read and nothing more.
void ReceiveFamilyAskToJoin(PlayZone&, const FieldView& fields) {
  fields.Number(0);
  fields.Number(1);
}

// Fields: result, role id. Removing the member from the family window
// (UIFamily.ServerKickOutFamilyMember, for a result of 1 or more) waits for the window.
void ReceiveKickMemberOutFamily(PlayZone&, const FieldView& fields) {
  fields.Number(0);
  const int roleID = fields.Number(1);
  RBDebug::LogError("Family kick-out reply for role {0}", roleID);
}

// An empty payload is the empty list, not a lost one.
void ReceiveFamilyList(PlayZone& zone, std::vector<FamilyInfo>& families) { zone.OpenUIFamilyList(families); }

// UIFamily.ServerChangeSlogan waits for the window.
void ReceiveChangeSlogan(PlayZone&, ChangeSlogenFamily&) {}

// Fields: role id, new rank. The member's rank in the family window (UIFamily.RefreshMemberData)
// waits for the window.
void ReceiveChangeRank(PlayZone&, const FieldView& fields) {
  fields.Number(0);
  fields.Number(1);
}

// Fields: result, the requester's role id and, for an accepted request (200), the new member's
// role name, sect, rank, level, prestige and online state.
void ReceiveResponseRequest(PlayZone&, const FieldView& fields) {
  const int result = fields.Number(0);
  const int roleID = fields.Number(1);
  [[maybe_unused]] std::optional<FamilyMember> joined;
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
  RBDebug::LogError("Family join request reply for role {0}", roleID);
  // For a result of 1 or more the family window drops the request (UIFamily.ServerRemoveAskToJoinPlayer)
  // and adds `joined` when there is one (UIFamily.ServerAddNewMember): both wait for the window.
}

// Opening the family window (PlayZone.OpenUIFamily) waits for the window.
void ReceiveOpenFamily(PlayZone&, Family&) {}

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
