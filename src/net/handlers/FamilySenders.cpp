#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/GData.h"

namespace game {

using enum TCPGameServerCmds;

namespace {

std::string Str(int v) { return std::to_string(v); }

// The leader's record while playing, else null: the family's text requests wait for the game.
std::shared_ptr<RoleData> PlayingLeader() {
  return GameInstance::Game && GData::PlayGame() ? GData::RoleData() : nullptr;
}

// The slogan and the join requirement travel in one record; they go out playing or not.
std::optional<ChangeSlogenFamily> FamilyTextRecord(const std::string& text) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return std::nullopt;
  ChangeSlogenFamily record;
  record.set_familyid(leader->familyid());
  record.set_slogen(text);
  return record;
}

}  // namespace

void RB_TCPHandler::SpriteCreateFamily(const std::string& name) {
  if (std::shared_ptr<RoleData> leader = PlayingLeader()) {
    GameInstance::Game->SendFields(CMD_RB_FAMILY_CREATE, {Str(leader->roleid()), name});
  }
}

void RB_TCPHandler::SendToSeverFamilyAskToJoin(int familyID) {
  if (std::shared_ptr<RoleData> leader = PlayingLeader()) {
    GameInstance::Game->SendFields(CMD_RB_FAMILY_REQUESTJOIN, {Str(leader->roleid()), Str(familyID)});
  }
}

void RB_TCPHandler::SendToSeverKickMemberOutFamily(int roleID) {
  if (std::shared_ptr<RoleData> leader = PlayingLeader()) {
    GameInstance::Game->SendFields(CMD_RB_FAMILY_KICKMEMBER, {Str(roleID), Str(leader->familyid())});
  }
}

void RB_TCPHandler::SendToSeverFamilyList() {
  if (std::shared_ptr<RoleData> leader = PlayingLeader()) {
    GameInstance::Game->SendFields(CMD_RB_FAMILY_GETLISTFAMILY, {Str(leader->roleid())});
  }
}

void RB_TCPHandler::SendToSeverDestroyFamily(const Family& family) {
  if (std::shared_ptr<RoleData> leader = PlayingLeader()) {
    GameInstance::Game->SendFields(CMD_RB_FAMILY_DESTROY, {Str(leader->roleid()), Str(family.familyid())});
  }
}

void RB_TCPHandler::SendToSeverChangeSlogsn(const std::string& slogan) {
  if (auto record = FamilyTextRecord(slogan)) GameInstance::Game->SendRecord(CMD_RB_FAMILY_CHANGENOTIFY, *record);
}

void RB_TCPHandler::SendToSeverChangeRequestFamily(const std::string& text) {
  if (auto record = FamilyTextRecord(text)) {
    GameInstance::Game->SendRecord(CMD_RB_FAMILY_CHANGE_REQUESTJOIN_NOTIFY, *record);
  }
}

void RB_TCPHandler::SendToSeverChangeRank(int roleID, int rank) {
  if (GameInstance::Game && GData::PlayGame()) {
    GameInstance::Game->SendFields(CMD_RB_FAMILY_CHANGE_RANK, {Str(roleID), Str(rank)});
  }
}

void RB_TCPHandler::SendToSeverFamilyResponseRequest(int roleID, bool accept) {
  if (std::shared_ptr<RoleData> leader = PlayingLeader()) {
    GameInstance::Game->SendFields(CMD_RB_FAMILY_RESPONSE_REQUEST,
                                   {Str(roleID), accept ? "1" : "0", Str(leader->familyid())});
  }
}

void RB_TCPHandler::SendToSeverOutFamily() {
  if (std::shared_ptr<RoleData> leader = PlayingLeader()) {
    GameInstance::Game->SendFields(CMD_RB_FAMILY_QUIT, {Str(leader->roleid()), Str(leader->familyid())});
  }
}

void RB_TCPHandler::SendToSeverOpenFamily() {
  if (std::shared_ptr<RoleData> leader = PlayingLeader()) {
    GameInstance::Game->SendFields(CMD_RB_FAMILY_OPEN, {Str(leader->familyid())});
  }
}

}  // namespace game
