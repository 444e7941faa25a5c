/*
 * Turns calls from the game's screens into guild commands, passing each one's values to Send as a
 * list of texts that goes out joined by ':'. Senders that need the player's own role, guild or
 * family id read it from GData::RoleData() at the moment of the call and send nothing when there
 * is no role. The others pass on just their arguments. The slogan is the exception in form and
 * travels as a protobuf record. Field order is part of the protocol and does not always follow the
 * parameter order.
 */
#include <memory>
#include <string>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/GData.h"

namespace game {

using enum TCPGameServerCmds;

// The guild's requests go out whether or not the session is playing; the server judges them.
void RB_TCPHandler::SendCreateGuild(const std::string& name) { Send(CMD_RB_GUILD_CREATE, {name}); }

// The shared pointer holds the role while both ids are read. Role 1 in guild 5 gives "1:5".
void RB_TCPHandler::SendGetGuildInfo() {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_GETINFO, {std::to_string(leader->roleid()), std::to_string(leader->guildid())});
  }
}

// The page goes last and is sent as given: page 3 gives "1:5:3".
void RB_TCPHandler::SendGetGuildMembers(int page) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_GETMEMBERLIST,
         {std::to_string(leader->roleid()), std::to_string(leader->guildid()), std::to_string(page)});
  }
}

// Names the member whose rank changes and not the sender, so it needs no role data: role 40 to
// rank 2 gives "40:2".
void RB_TCPHandler::SendChangeGuildMemberRank(int roleID, int rank) {
  Send(CMD_RB_GUILD_CHANGERANK, {std::to_string(roleID), std::to_string(rank)});
}

// The guild comes before the family, without the sender's role id: "5:12" puts family 12 out of
// guild 5.
void RB_TCPHandler::SendGuildKickoutFamily(int familyID) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_KICKFAMILY, {std::to_string(leader->guildid()), std::to_string(familyID)});
  }
}

// Uses the same role, guild, page order as SendGetGuildMembers; the command alone tells the two
// lists apart.
void RB_TCPHandler::SendGetGuildExcellenceMembers(int page) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_GETGIFTED,
         {std::to_string(leader->roleid()), std::to_string(leader->guildid()), std::to_string(page)});
  }
}

void RB_TCPHandler::SendGetGuildOfficialRankInfo() {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_OFFICE_RANK, {std::to_string(leader->roleid()), std::to_string(leader->guildid())});
  }
}

// The first field is the voter and the last the member voted for, so "1:5:40" is role 1 voting for
// role 40.
void RB_TCPHandler::SendVoteExcellenceMember(int memberRoleID) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_VOTEGIFTED,
         {std::to_string(leader->roleid()), std::to_string(leader->guildid()), std::to_string(memberRoleID)});
  }
}

// The amount goes out as given after the role and guild: 1000 gives "1:5:1000".
void RB_TCPHandler::SendDedicateMoneyToGuild(int amount) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_DONATE,
         {std::to_string(leader->roleid()), std::to_string(leader->guildid()), std::to_string(amount)});
  }
}

void RB_TCPHandler::SendGetGuildColonyDisputeInfo() {
  if (std::shared_ptr<RoleData> leader = GData::RoleData())
    Send(CMD_RB_GUILD_TERRITORY, {std::to_string(leader->guildid())});
}

// The leader's guild, then the map: map 21 gives "5:21".
void RB_TCPHandler::SendSetGuildColonyAsMainCastle(int colonyMapID) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_SETCITY, {std::to_string(leader->guildid()), std::to_string(colonyMapID)});
  }
}

// Both parameters are plain ints, so swapped arguments would compile; the map comes first, and map
// 21 at rate 15 gives "5:21:15".
void RB_TCPHandler::SendSetGuildColonyTax(int colonyMapID, int taxRate) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_SETTAX,
         {std::to_string(leader->guildid()), std::to_string(colonyMapID), std::to_string(taxRate)});
  }
}

void RB_TCPHandler::SendChangeGuildProfit(int rate) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_CHANGE_MAXWITHDRAW, {std::to_string(leader->guildid()), std::to_string(rate)});
  }
}

// Sent as a record because a slogan is free text: a ':' in it would clash with the field
// separator, whereas in the record "a:b" arrives whole.
void RB_TCPHandler::SendChangeGuildSlogan(const std::string& slogan) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader) return;
  GuildChangeSlogan record;
  record.set_slogan(slogan);
  record.set_guildid(leader->guildid());
  Send(CMD_RB_GUILD_CHANGE_NOTIFY, record);
}

// Carries no role id, unlike the member and excellence lists: page 4 gives "5:4".
void RB_TCPHandler::SendGetGuildShareList(int page) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_GETSHARE, {std::to_string(leader->guildid()), std::to_string(page)});
  }
}

// Names the guild first, then the role: guild 6 and role 40 give "6:40".
void RB_TCPHandler::SendAskToJoinGuild(int guildID, int roleID) {
  Send(CMD_RB_GUILD_ASKJOIN, {std::to_string(guildID), std::to_string(roleID)});
}

// The answer leads, then the applicant's role and family, and the leader's own guild closes:
// "1:40:12:5" accepts.
void RB_TCPHandler::SendResponseAskToJoinGuildRequest(int response, int partnerRoleID, int partnerFamilyID) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_RESPONSEASK, {std::to_string(response), std::to_string(partnerRoleID),
                                    std::to_string(partnerFamilyID), std::to_string(leader->guildid())});
  }
}

void RB_TCPHandler::SendInviteToGuild(int partnerRoleID) { Send(CMD_RB_GUILD_INVITE, {std::to_string(partnerRoleID)}); }

// The response is the last parameter but the first field. The inviter's role and guild follow,
// then the player's own family and role.
void RB_TCPHandler::SendResponseInviteToGuild(int inviterRoleID, int inviterGuildID, int response) {
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_GUILD_RESPONSEINVITE,
         {std::to_string(response), std::to_string(inviterRoleID), std::to_string(inviterGuildID),
          std::to_string(leader->familyid()), std::to_string(leader->roleid())});
  }
}

void RB_TCPHandler::SendWithdrawSelfGuildMoney(int amount) { Send(CMD_RB_GUILD_DOWTIHDRAW, {std::to_string(amount)}); }

// Sends whatever guild id the role holds at the call, so it has to run before that id is cleared.
void RB_TCPHandler::SendFamilyQuitGuild() {
  if (std::shared_ptr<RoleData> leader = GData::RoleData())
    Send(CMD_RB_GUILD_FAMILYQUIT, {std::to_string(leader->guildid())});
}

// One empty field makes an empty payload.
void RB_TCPHandler::SendGetGuildsColonyMaps() { Send(CMD_RB_GETTERRORY_DATA, {""}); }

}  // namespace game
