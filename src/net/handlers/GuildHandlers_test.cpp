#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/CommandTable.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/handlers/ReplayTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The leader (role 1) in guild `guildID` at `guildRank`, of family 9 at `familyRank`; what the
// screen sent as it started is forgotten.
void GuildLeader(Replay& r, int guildID, int guildRank, int familyRank = 0) {
  r.w.sent.clear();
  r.w.role->set_guildid(guildID);
  r.w.role->set_guildrank(guildRank);
  r.w.role->set_familyid(9);
  r.w.role->set_familyrank(familyRank);
}

TEST(GuildHandlersTest, TheRequestsCarryTheLeadersIdsWhetherPlayingOrNot) {
  struct Case {
    std::function<void()> send;
    TCPGameServerCmds cmd;
    std::string payload;
  } cases[] = {
      {[] { RB_TCPHandler::SendCreateGuild("Thiên Hạ Đệ Nhất"); }, CMD_RB_GUILD_CREATE,
       "Thi\xC3\xAAn H\xE1\xBA\xA1 \xC4\x90\xE1\xBB\x87 Nh\xE1\xBA\xA5t"},
      {[] { RB_TCPHandler::SendGetGuildInfo(); }, CMD_RB_GUILD_GETINFO, "1:5"},
      {[] { RB_TCPHandler::SendGetGuildMembers(3); }, CMD_RB_GUILD_GETMEMBERLIST, "1:5:3"},
      {[] { RB_TCPHandler::SendChangeGuildMemberRank(40, 2); }, CMD_RB_GUILD_CHANGERANK, "40:2"},
      {[] { RB_TCPHandler::SendGuildKickoutFamily(12); }, CMD_RB_GUILD_KICKFAMILY, "5:12"},
      {[] { RB_TCPHandler::SendGetGuildExcellenceMembers(2); }, CMD_RB_GUILD_GETGIFTED, "1:5:2"},
      {[] { RB_TCPHandler::SendGetGuildOfficialRankInfo(); }, CMD_RB_GUILD_OFFICE_RANK, "1:5"},
      {[] { RB_TCPHandler::SendVoteExcellenceMember(40); }, CMD_RB_GUILD_VOTEGIFTED, "1:5:40"},
      {[] { RB_TCPHandler::SendDedicateMoneyToGuild(1000); }, CMD_RB_GUILD_DONATE, "1:5:1000"},
      {[] { RB_TCPHandler::SendGetGuildColonyDisputeInfo(); }, CMD_RB_GUILD_TERRITORY, "5"},
      {[] { RB_TCPHandler::SendSetGuildColonyAsMainCastle(21); }, CMD_RB_GUILD_SETCITY, "5:21"},
      {[] { RB_TCPHandler::SendSetGuildColonyTax(21, 15); }, CMD_RB_GUILD_SETTAX, "5:21:15"},
      {[] { RB_TCPHandler::SendChangeGuildProfit(30); }, CMD_RB_GUILD_CHANGE_MAXWITHDRAW, "5:30"},
      // Slogan [1] "a:b", GuildID [2] 5.
      {[] { RB_TCPHandler::SendChangeGuildSlogan("a:b"); }, CMD_RB_GUILD_CHANGE_NOTIFY, "\x0A\x03" "a:b\x10\x05"},
      {[] { RB_TCPHandler::SendGetGuildShareList(4); }, CMD_RB_GUILD_GETSHARE, "5:4"},
      {[] { RB_TCPHandler::SendAskToJoinGuild(6, 40); }, CMD_RB_GUILD_ASKJOIN, "6:40"},
      {[] { RB_TCPHandler::SendResponseAskToJoinGuildRequest(1, 40, 12); }, CMD_RB_GUILD_RESPONSEASK, "1:40:12:5"},
      {[] { RB_TCPHandler::SendInviteToGuild(40); }, CMD_RB_GUILD_INVITE, "40"},
      {[] { RB_TCPHandler::SendResponseInviteToGuild(40, 6, 0); }, CMD_RB_GUILD_RESPONSEINVITE, "0:40:6:9:1"},
      {[] { RB_TCPHandler::SendWithdrawSelfGuildMoney(700); }, CMD_RB_GUILD_DOWTIHDRAW, "700"},
      {[] { RB_TCPHandler::SendFamilyQuitGuild(); }, CMD_RB_GUILD_FAMILYQUIT, "5"},
      {[] { RB_TCPHandler::SendGetGuildsColonyMaps(); }, CMD_RB_GETTERRORY_DATA, ""},
  };
  Replay r;
  GuildLeader(r, 5, 1);
  r.w.game->CurrentSession.PlayGame = false;
  for (const Case& c : cases) {
    r.w.sent.clear();
    c.send();
    ASSERT_EQ(r.w.sent.size(), 1u) << CmdId(c.cmd);
    EXPECT_EQ(r.w.sent[0].cmd, CmdId(c.cmd));
    EXPECT_EQ(r.w.sent[0].payload, c.payload) << CmdId(c.cmd);
  }
  // The guild's name went out as UTF-8, as its row says.
  EXPECT_EQ(FindCommand(CmdId(CMD_RB_GUILD_CREATE))->sent, SentKind::Utf8Text);

  r.w.sent.clear();
  RB_TCPHandler::SendCreateGuild("Bang:Hội");
  EXPECT_TRUE(r.w.sent.empty());
  EXPECT_NE(r.w.log.Text().find("TCPGame: command 50100 not sent: a value holds ':'"), std::string::npos);
}

}  // namespace
}  // namespace game
