/*
 * Turns the client's family requests into commands: most go through SendPlaying as a list of text
 * fields, while the two text changes go through Send as a filled record. The player's own role and
 * family ids are read from GData::RoleData() at the moment of each call, and a request that needs
 * them is dropped silently when there is no role data. The text fields carry no names, so their
 * order in each list is their whole meaning and must not be rearranged.
 */
#include <memory>
#include <optional>
#include <string>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/GData.h"

namespace game {

using enum TCPGameServerCmds;

namespace {

// The slogan and the join requirement travel in one record; they go out playing or not.
std::optional<ChangeSlogenFamily> FamilyTextRecord(const std::string& text) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader) return std::nullopt;
  ChangeSlogenFamily record;
  record.set_familyid(leader->familyid());
  record.set_slogen(text);
  return record;
}

}  // namespace

// The family's other requests wait for the game.

void RB_TCPHandler::SpriteCreateFamily(const std::string& name) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    SendPlaying(CMD_RB_FAMILY_CREATE, {std::to_string(leader->roleid()), name});
  }
}

void RB_TCPHandler::SendToSeverFamilyAskToJoin(int familyID) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    SendPlaying(CMD_RB_FAMILY_REQUESTJOIN, {std::to_string(leader->roleid()), std::to_string(familyID)});
  }
}

void RB_TCPHandler::SendToSeverKickMemberOutFamily(int roleID) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    // The target comes first and the family second; the leader's own role id is not sent.
    SendPlaying(CMD_RB_FAMILY_KICKMEMBER, {std::to_string(roleID), std::to_string(leader->familyid())});
  }
}

void RB_TCPHandler::SendToSeverFamilyList() {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    SendPlaying(CMD_RB_FAMILY_GETLISTFAMILY, {std::to_string(leader->roleid())});
  }
}

void RB_TCPHandler::SendToSeverDestroyFamily(const Family& family) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    // The family id is the argument's, not the one in the leader's data as for kicking, quitting
    // and opening.
    SendPlaying(CMD_RB_FAMILY_DESTROY, {std::to_string(leader->roleid()), std::to_string(family.familyid())});
  }
}

void RB_TCPHandler::SendToSeverChangeSlogsn(const std::string& slogan) {
  if (auto record = FamilyTextRecord(slogan)) Send(CMD_RB_FAMILY_CHANGENOTIFY, *record);
}

void RB_TCPHandler::SendToSeverChangeRequestFamily(const std::string& text) {
  // The text sits in the slogen field here too, so the command alone tells the two changes apart.
  if (auto record = FamilyTextRecord(text)) Send(CMD_RB_FAMILY_CHANGE_REQUESTJOIN_NOTIFY, *record);
}

void RB_TCPHandler::SendToSeverChangeRank(int roleID, int rank) {
  // Both values come from the caller, so this goes to SendPlaying even without role data.
  SendPlaying(CMD_RB_FAMILY_CHANGE_RANK, {std::to_string(roleID), std::to_string(rank)});
}

void RB_TCPHandler::SendToSeverFamilyResponseRequest(int roleID, bool accept) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    // Accepting role 12 into family 5 gives the fields 12, 1, 5; refusing gives 12, 0, 5.
    SendPlaying(CMD_RB_FAMILY_RESPONSE_REQUEST,
                {std::to_string(roleID), accept ? "1" : "0", std::to_string(leader->familyid())});
  }
}

void RB_TCPHandler::SendToSeverOutFamily() {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    SendPlaying(CMD_RB_FAMILY_QUIT, {std::to_string(leader->roleid()), std::to_string(leader->familyid())});
  }
}

void RB_TCPHandler::SendToSeverOpenFamily() {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    SendPlaying(CMD_RB_FAMILY_OPEN, {std::to_string(leader->familyid())});
  }
}

}  // namespace game
