#include <string>
#include <vector>

#include "net/DataHelper.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/SkillRecords.pb.h"

namespace game {

using enum TCPGameServerCmds;

namespace {

std::string Str(std::int64_t v) { return std::to_string(v); }

}  // namespace

// The companions' requests go out whatever the session's state.

void RB_TCPHandler::SendSyncPetPos(std::int64_t petID, int x, int y) {
  if (!GameInstance::Game) return;
  GameInstance::Game->SendFields(CMD_RB_PET_CHANGEPOS, {Str(petID), Str(x), Str(y)});
}

void RB_TCPHandler::SendGetPetList() {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_GET_PET_LIST, {""});
}

void RB_TCPHandler::SendDoPetCommand(int petID, int command) {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_DO_PET_COMMAND, {Str(petID), Str(command)});
}

// A name holding ':' is refused by the session, which logs it.
void RB_TCPHandler::SendChangePetName(int petID, const std::string& name) {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_PET_CHANGENAME, {Str(petID), name});
}

void RB_TCPHandler::SendPetStudySkill(int petID, int skillBookDbID, int medicineDbID) {
  if (!GameInstance::Game) return;
  GameInstance::Game->SendFields(CMD_RB_PET_STUDYSKILL, {Str(petID), Str(skillBookDbID), Str(medicineDbID)});
}

// Members whose value is 0 are left unset, as the leader's own casts leave them.
void RB_TCPHandler::SendPetUseSkill(int, int skillID, std::int64_t targetID, int direction, int x, int y) {
  if (!GameInstance::Game) return;
  C2G_UseSkill r;
  if (skillID) r.set_skillid(skillID);
  if (direction) r.set_direction(direction);
  if (targetID) r.set_targetid(targetID);
  if (x) r.set_posx(x);
  if (y) r.set_posy(y);
  r.set_targetposx(-1);
  r.set_targetposy(-1);
  GameInstance::Game->SendRecord(CMD_RB_PET_USE_SKILL, r);
}

void RB_TCPHandler::SendAssignPetAttributes(int petID, std::int64_t str, std::int64_t dex, std::int64_t sta,
                                            std::int64_t intelligence) {
  if (!GameInstance::Game) return;
  GameInstance::Game->SendFields(CMD_RB_PET_ASSIGN_ATTRIBUTES,
                                 {Str(petID), Str(str), Str(dex), Str(sta), Str(intelligence)});
}

void RB_TCPHandler::SendResetPetAttributes(int petID) {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_PET_RESET_ATTRIBUTES, {Str(petID)});
}

void RB_TCPHandler::SendFeedPet(int petID, int type) {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_PET_FEED, {Str(petID), Str(type)});
}

void RB_TCPHandler::SendGiftPetItems(int petID, const std::vector<int>& itemDbIDs) {
  if (!GameInstance::Game) return;
  std::vector<std::string> ids;
  ids.reserve(itemDbIDs.size());
  for (int id : itemDbIDs) ids.push_back(Str(id));
  GameInstance::Game->SendFields(CMD_RB_PET_GIFT_ITEMS, {Str(petID), *DataHelper::JoinList(ids)});
}

void RB_TCPHandler::SendReleasePet(int petID) {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_PET_RELEASE, {Str(petID)});
}

void RB_TCPHandler::SendGetPlayerPetList(int roleID) {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_PET_GET_PLAYER_LIST, {Str(roleID)});
}

void RB_TCPHandler::SendSourceThuPhucPet(const MonsterData& monster) {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_THUPHUC_PET, {Str(monster.roleid())});
}

}  // namespace game
