#include <memory>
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

}  // namespace

// The guild's requests go out whether or not the session is playing; the server judges them.
void RB_TCPHandler::SendCreateGuild(const std::string& name) {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_GUILD_CREATE, {name});
}

void RB_TCPHandler::SendGetGuildInfo() {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_GETINFO, {Str(leader->roleid()), Str(leader->guildid())});
}

void RB_TCPHandler::SendGetGuildMembers(int page) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_GETMEMBERLIST,
                                 {Str(leader->roleid()), Str(leader->guildid()), Str(page)});
}

void RB_TCPHandler::SendChangeGuildMemberRank(int roleID, int rank) {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_GUILD_CHANGERANK, {Str(roleID), Str(rank)});
}

void RB_TCPHandler::SendGuildKickoutFamily(int familyID) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_KICKFAMILY, {Str(leader->guildid()), Str(familyID)});
}

void RB_TCPHandler::SendGetGuildExcellenceMembers(int page) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_GETGIFTED, {Str(leader->roleid()), Str(leader->guildid()), Str(page)});
}

void RB_TCPHandler::SendGetGuildOfficialRankInfo() {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_OFFICE_RANK, {Str(leader->roleid()), Str(leader->guildid())});
}

void RB_TCPHandler::SendVoteExcellenceMember(int memberRoleID) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_VOTEGIFTED,
                                 {Str(leader->roleid()), Str(leader->guildid()), Str(memberRoleID)});
}

void RB_TCPHandler::SendDedicateMoneyToGuild(int amount) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_DONATE, {Str(leader->roleid()), Str(leader->guildid()), Str(amount)});
}

void RB_TCPHandler::SendGetGuildColonyDisputeInfo() {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_TERRITORY, {Str(leader->guildid())});
}

void RB_TCPHandler::SendSetGuildColonyAsMainCastle(int colonyMapID) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_SETCITY, {Str(leader->guildid()), Str(colonyMapID)});
}

void RB_TCPHandler::SendSetGuildColonyTax(int colonyMapID, int taxRate) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_SETTAX, {Str(leader->guildid()), Str(colonyMapID), Str(taxRate)});
}

void RB_TCPHandler::SendChangeGuildProfit(int rate) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_CHANGE_MAXWITHDRAW, {Str(leader->guildid()), Str(rate)});
}

void RB_TCPHandler::SendChangeGuildSlogan(const std::string& slogan) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GuildChangeSlogan record;
  record.set_slogan(slogan);
  record.set_guildid(leader->guildid());
  GameInstance::Game->SendRecord(CMD_RB_GUILD_CHANGE_NOTIFY, record);
}

void RB_TCPHandler::SendGetGuildShareList(int page) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_GETSHARE, {Str(leader->guildid()), Str(page)});
}

void RB_TCPHandler::SendAskToJoinGuild(int guildID, int roleID) {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_GUILD_ASKJOIN, {Str(guildID), Str(roleID)});
}

void RB_TCPHandler::SendResponseAskToJoinGuildRequest(int response, int partnerRoleID, int partnerFamilyID) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_RESPONSEASK,
                                 {Str(response), Str(partnerRoleID), Str(partnerFamilyID), Str(leader->guildid())});
}

void RB_TCPHandler::SendInviteToGuild(int partnerRoleID) {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_GUILD_INVITE, {Str(partnerRoleID)});
}

void RB_TCPHandler::SendResponseInviteToGuild(int inviterRoleID, int inviterGuildID, int response) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_RESPONSEINVITE, {Str(response), Str(inviterRoleID), Str(inviterGuildID),
                                                               Str(leader->familyid()), Str(leader->roleid())});
}

void RB_TCPHandler::SendWithdrawSelfGuildMoney(int amount) {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_GUILD_DOWTIHDRAW, {Str(amount)});
}

void RB_TCPHandler::SendFamilyQuitGuild() {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!GameInstance::Game || !leader) return;
  GameInstance::Game->SendFields(CMD_RB_GUILD_FAMILYQUIT, {Str(leader->guildid())});
}

void RB_TCPHandler::SendGetGuildsColonyMaps() {
  if (GameInstance::Game) GameInstance::Game->SendFields(CMD_RB_GETTERRORY_DATA, {});
}

}  // namespace game
