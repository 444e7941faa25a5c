/*
 * Turns companion requests into payloads and hands them to Send, which, unlike SendPlaying, does
 * not wait for the game to be playing. All but the cast are text: the fields are given in the
 * order the server reads them and end up joined by ':', so reordering them changes the message.
 * The cast is a protobuf record. Nothing local is changed here; the roster and the current
 * companion change when the answers arrive.
 */
#include <string>
#include <vector>

#include "net/DataHelper.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/SkillRecords.pb.h"

namespace game {

using enum TCPGameServerCmds;

// The companions' requests go out whatever the session's state.

void RB_TCPHandler::SendSyncPetPos(std::int64_t petID, int x, int y) {
  // The id is the 64-bit object id, as in 2155293952:10:20, not the small roster id the other
  // requests take.
  Send(CMD_RB_PET_CHANGEPOS, {std::to_string(petID), std::to_string(x), std::to_string(y)});
}

// A single empty field makes an empty payload.
void RB_TCPHandler::SendGetPetList() { Send(CMD_RB_GET_PET_LIST, {""}); }

void RB_TCPHandler::SendDoPetCommand(int petID, int command) {
  Send(CMD_RB_DO_PET_COMMAND, {std::to_string(petID), std::to_string(command)});
}

// A name holding ':' is refused by the session, which logs it.
void RB_TCPHandler::SendChangePetName(int petID, const std::string& name) {
  Send(CMD_RB_PET_CHANGENAME, {std::to_string(petID), name});
}

// The answer comes under the same command but is laid out differently: companion, skill list,
// enlightenment.
void RB_TCPHandler::SendPetStudySkill(int petID, int skillBookDbID, int medicineDbID) {
  Send(CMD_RB_PET_STUDYSKILL, {std::to_string(petID), std::to_string(skillBookDbID), std::to_string(medicineDbID)});
}

// Members whose value is 0 are left unset, as the leader's own casts leave them.
void RB_TCPHandler::SendPetUseSkill(int, int skillID, std::int64_t targetID, int direction, int x, int y) {
  C2G_UseSkill r;
  if (skillID) r.set_skillid(skillID);
  if (direction) r.set_direction(direction);
  if (targetID) r.set_targetid(targetID);
  if (x) r.set_posx(x);
  if (y) r.set_posy(y);
  // Set on every cast, whatever the target, so that the receiver reads -1 and not an unset member.
  r.set_targetposx(-1);
  r.set_targetposy(-1);
  Send(CMD_RB_PET_USE_SKILL, r);
}

void RB_TCPHandler::SendAssignPetAttributes(int petID, std::int64_t str, std::int64_t dex, std::int64_t sta,
                                            std::int64_t intelligence) {
  Send(CMD_RB_PET_ASSIGN_ATTRIBUTES, {std::to_string(petID), std::to_string(str), std::to_string(dex),
                                      std::to_string(sta), std::to_string(intelligence)});
}

void RB_TCPHandler::SendResetPetAttributes(int petID) { Send(CMD_RB_PET_RESET_ATTRIBUTES, {std::to_string(petID)}); }

void RB_TCPHandler::SendFeedPet(int petID, int type) {
  Send(CMD_RB_PET_FEED, {std::to_string(petID), std::to_string(type)});
}

void RB_TCPHandler::SendGiftPetItems(int petID, const std::vector<int>& itemDbIDs) {
  // The ids become one field, joined by '|': {11, 12, 13} for companion 3 gives "3:11|12|13", and
  // an empty list gives "3:".
  std::vector<std::string> ids;
  ids.reserve(itemDbIDs.size());
  for (int id : itemDbIDs) ids.push_back(std::to_string(id));
  Send(CMD_RB_PET_GIFT_ITEMS, {std::to_string(petID), *DataHelper::JoinList(ids)});
}

void RB_TCPHandler::SendReleasePet(int petID) { Send(CMD_RB_PET_RELEASE, {std::to_string(petID)}); }

void RB_TCPHandler::SendGetPlayerPetList(int roleID) { Send(CMD_RB_PET_GET_PLAYER_LIST, {std::to_string(roleID)}); }

void RB_TCPHandler::SendSourceThuPhucPet(const MonsterData& monster) {
  Send(CMD_THUPHUC_PET, {std::to_string(monster.roleid())});
}

}  // namespace game
