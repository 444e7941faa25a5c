/*
 * Feeds guild commands from the server into a replayed game screen and checks what follows: the
 * leader's guild id and rank, message boxes, notifications, open windows and the requests sent
 * back. Receive delivers a payload as the server would, and the results are read from the role,
 * the zone's window slots, the error log and the list of sent commands. GuildLeader runs after the
 * replay is built and before the payloads whose requests are counted. The last test goes the other
 * way, calling the senders of RB_TCPHandler directly and comparing the exact payloads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/CommandTable.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIMessageBox.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/WindowSlotTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The leader (role 1) in guild `guildID` at `guildRank`, of family 9 at `familyRank`; what the
// screen sent as it started is forgotten.
void GuildLeader(Replay& r, int guildID, int guildRank, int familyRank = 0) {
  // Without this, the exact counts and the "nothing sent" checks in the tests would include the
  // requests made at start-up.
  r.w.sent.clear();
  r.w.role->set_guildid(guildID);
  r.w.role->set_guildrank(guildRank);
  // The family id 9 turns up again in the answers to an invitation, as in "1:21:31:9:1".
  r.w.role->set_familyid(9);
  r.w.role->set_familyrank(familyRank);
}

// Keeps the sending order and skips other commands, so a test that must rule out further requests
// also checks the size of `sent`.
std::vector<std::string> GuildPayloads(const Replay& r, TCPGameServerCmds cmd) {
  std::vector<std::string> payloads;
  for (const Sent& s : r.w.SentOf(cmd)) payloads.push_back(s.payload);
  return payloads;
}

// Joins title and content with '|' so that one comparison covers both texts of a box.
std::string GuildBoxText(const UIMessageBox& box) {
  return box.UIText_Title->text() + "|" + box.UIText_Content->text();
}

TEST(GuildHandlersTest, ACreatedGuildMakesTheLeaderItsMasterBeforeItsInformationArrives) {
  CanvasReplay r;
  GuildLeader(r, 0, 0);
  // A result other than 0 must leave the role alone, even though a readable guild id follows it.
  r.Receive(CMD_RB_GUILD_CREATE, "-2:77");
  // Here the result is success but the id is unreadable. Fields count from 0, so the log names
  // field 1, and the rank must not have been raised before the id was read.
  r.Receive(CMD_RB_GUILD_CREATE, "0:x");
  EXPECT_EQ(r.w.role->guildid(), 0);
  EXPECT_EQ(r.w.role->guildrank(), 0);
  EXPECT_TRUE(r.w.sent.empty());
  EXPECT_NE(r.w.log.Text("Error").find("Command 50100 CMD_RB_GUILD_CREATE dropped: field 1 is not a number"),
            std::string::npos);

  r.Receive(CMD_RB_GUILD_CREATE, "0:77");
  EXPECT_EQ(r.w.role->guildid(), 77);
  EXPECT_EQ(r.w.role->guildrank(), 1);
  // The request holds role 1 and the new guild 77, which shows that the role is updated before the
  // information is asked for.
  EXPECT_EQ(GuildPayloads(r, CMD_RB_GUILD_GETINFO), std::vector<std::string>{"1:77"});
  EXPECT_EQ(r.w.sent.size(), 1u);
}

TEST(GuildHandlersTest, AJoinRequestAsksOnlyAGuildMasterAndAnInvitationOnlyAFamilyChiefWithoutAGuild) {
  // The rows vary one condition at a time. In guild 5 with rank 2, being family chief does not
  // help a join request; rank 1 with guild 0 does not count as a master either. For an invitation,
  // both 0 and -1 mean "no guild", while family rank 2 is not enough.
  struct Case {
    TCPGameServerCmds cmd;
    int guildID, guildRank, familyRank;
    bool asked;
  } cases[] = {
      {CMD_RB_GUILD_ASKJOIN, 5, 1, 0, true},   {CMD_RB_GUILD_ASKJOIN, 5, 2, 1, false},
      {CMD_RB_GUILD_ASKJOIN, 0, 1, 1, false},  {CMD_RB_GUILD_INVITE, 0, 0, 1, true},
      {CMD_RB_GUILD_INVITE, -1, 0, 1, true},   {CMD_RB_GUILD_INVITE, 5, 1, 1, false},
      {CMD_RB_GUILD_INVITE, 0, 0, 2, false},
  };
  for (const Case& c : cases) {
    // A new replay for each row keeps the boxes of earlier rows out of the count.
    CanvasReplay r;
    GuildLeader(r, c.guildID, c.guildRank, c.familyRank);
    r.Receive(c.cmd, "20:Lão Hổ:30:Thiên Long");
    EXPECT_EQ(r.Boxes().size(), c.asked ? 1u : 0u) << CmdId(c.cmd) << " " << c.guildID << "/" << c.guildRank << "/"
                                                    << c.familyRank;
  }
}

// Opens two boxes of the same kind and answers the later one first. If the boxes shared their
// values, or read the latest message when clicked, the refusal would carry 21 and 31 instead of 20
// and 30.
TEST(GuildHandlersTest, TheJoinBoxesAnswerWithTheirOwnMessagesValues) {
  struct Case {
    TCPGameServerCmds cmd, answer;
    int guildID, guildRank, familyRank;
    // Title and content of the first box, in the form GuildBoxText gives.
    const char* box;
    const char* yes;  // the second message's answer, then the first's
    const char* no;
  } cases[] = {
      {CMD_RB_GUILD_ASKJOIN, CMD_RB_GUILD_RESPONSEASK, 5, 1, 0,
       "Thông báo|<color=#24c1ff>[Lão Hổ]</color>, tộc trưởng của gia tộc <color=yellow>[Thiên Long]</color> xin vào "
       "bang hội của bạn, đồng ý không?",
       "1:21:31:5", "0:20:30:5"},
      {CMD_RB_GUILD_INVITE, CMD_RB_GUILD_RESPONSEINVITE, 0, 0, 1,
       "Thông báo|<color=#24c1ff>[Lão Hổ]</color>, bang chủ của bang <color=yellow>[Thiên Long]</color> chiêu mộ gia "
       "tộc của bạn, đồng ý không?",
       "1:21:31:9:1", "0:20:30:9:1"},
  };
  for (const Case& c : cases) {
    CanvasReplay r;
    GuildLeader(r, c.guildID, c.guildRank, c.familyRank);
    // The fields are role id, role name, a second id and its name. The second id is the
    // applicant's family in a join request and the inviter's guild in an invitation.
    r.Receive(c.cmd, "20:Lão Hổ:30:Thiên Long");
    r.Receive(c.cmd, "21:Khác:31:Khác");
    std::vector<UIMessageBox*> boxes = r.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(GuildBoxText(*boxes[0]), c.box);
    EXPECT_TRUE(r.w.sent.empty()) << "nothing before an answer";
    // OK answers 1 and Cancel answers 0 in the first field. For the join request, this click sends
    // "1:21:31:5": yes, role 21, family 31, into the leader's guild 5. For the invitation the
    // leader's own family 9 and role 1 come last.
    ASSERT_TRUE(boxes[1]->UIButton_OK->Click());
    ASSERT_TRUE(boxes[0]->UIButton_Cancel->Click());
    EXPECT_EQ(GuildPayloads(r, c.answer), (std::vector<std::string>{c.yes, c.no})) << CmdId(c.cmd);
    EXPECT_EQ(r.w.sent.size(), 2u);
  }

  // Malformed messages. This leader may be asked about joining, so the first message lacks a box
  // because of its bad id and not because of rank. The second would show no box to a guild master
  // anyway, so the log line is what proves it was dropped.
  CanvasReplay r;
  GuildLeader(r, 5, 1);
  r.Receive(CMD_RB_GUILD_ASKJOIN, "x:Lão Hổ:30:Thiên Long");
  // Three fields have the indexes 0 to 2, hence "field 3 is missing" for the absent name.
  r.Receive(CMD_RB_GUILD_INVITE, "20:Lão Hổ:30");
  EXPECT_TRUE(r.Boxes().empty());
  const std::string errors = r.w.log.Text("Error");
  EXPECT_NE(errors.find("Command 50116 CMD_RB_GUILD_ASKJOIN dropped"), std::string::npos);
  EXPECT_NE(errors.find("Command 50118 CMD_RB_GUILD_INVITE dropped: field 3 is missing"), std::string::npos);
}

TEST(GuildHandlersTest, AnUnreadableRecordIsToldWhereTheWindowNamesItsLoss) {
  struct Case {
    TCPGameServerCmds cmd;
    const char* told;  // empty for a loss that is not told
  } cases[] = {
      {CMD_RB_GUILD_GETINFO, "Có lỗi khi truy vấn thông tin bang hội, hãy thử lại!"},
      {CMD_RB_GUILD_GETMEMBERLIST, "Có lỗi khi truy vấn danh sách thành viên bang hội, hãy thử lại!"},
      {CMD_RB_GUILD_GETGIFTED, "Có lỗi khi truy vấn danh sách thành viên ưu tú, hãy thử lại!"},
      {CMD_RB_GUILD_OFFICE_RANK, "Có lỗi khi truy vấn danh sách quan hàm, hãy thử lại!"},
      {CMD_RB_GUILD_TERRITORY, "Có lỗi khi truy vấn danh sách lãnh thổ, hãy thử lại!"},
      {CMD_RB_GUILD_GETSHARE, "Có lỗi khi truy vấn danh sách cổ tức bang hội, hãy thử lại!"},
      {CMD_RB_GUILD_CHANGE_NOTIFY, ""},
      {CMD_RB_GETTERRORY_DATA, ""},
  };
  CanvasReplay r;
  GuildLeader(r, 5, 1);
  // The first pass sends a complete protobuf field, which parses, so no loss may be told for any
  // of the commands.
  for (const Case& c : cases) {
    r.Receive(c.cmd, "\x08\x05");
    EXPECT_TRUE(r.Notifications().empty()) << CmdId(c.cmd);
  }
  // The second pass announces five bytes of data and supplies none, so parsing fails.
  // Notifications pile up in the one replay, so each row compares against the count taken just
  // before it.
  for (const Case& c : cases) {
    const std::size_t before = r.Notifications().size();
    r.Receive(c.cmd, "\x0A\x05");  // cut short
    // `*c.told` is the first character of the text, which is zero for an empty string, so such
    // rows expect no new notification. The log must name the command either way.
    EXPECT_EQ(r.Notifications().size(), before + (*c.told ? 1 : 0)) << CmdId(c.cmd);
    if (*c.told) {
      EXPECT_EQ(r.LastNotification(), c.told);
    }
    EXPECT_NE(r.w.log.Text("Error").find("Command " + std::to_string(CmdId(c.cmd))), std::string::npos)
        << CmdId(c.cmd);
  }
  // An empty payload is treated as a missing guild record and told with the same text as a damaged
  // one.
  r.Receive(CMD_RB_GUILD_GETINFO, "");
  EXPECT_EQ(r.LastNotification(), "Có lỗi khi truy vấn thông tin bang hội, hãy thử lại!") << "no record";
  // A failed reply does not make the client ask again.
  EXPECT_TRUE(r.w.sent.empty());
}

// The two commands differ on success: a readable territory record leaves the loading frame up,
// while the map data hides it. When the record is damaged both hide it, so the player is not left
// waiting, and empty map data hides it too.
TEST(GuildHandlersTest, TheColonyRepliesHideTheLoadingFrame) {
  struct Case {
    TCPGameServerCmds cmd;
    std::string payload;
    bool hides;
  } cases[] = {
      {CMD_RB_GUILD_TERRITORY, "\x08\x05", false},
      {CMD_RB_GUILD_TERRITORY, "\x0A\x05", true},
      {CMD_RB_GETTERRORY_DATA, ListPayload(std::vector<GuildWarMiniMap>(2)), true},
      {CMD_RB_GETTERRORY_DATA, "", true},
      {CMD_RB_GETTERRORY_DATA, "\x0A\x05", true},
  };
  CanvasReplay r;
  for (const Case& c : cases) {
    // The frame is shown again for every row, since a row before it may have hidden it.
    RBGlobal::ShowLoadingFrame("Đang tải...");
    r.Receive(c.cmd, c.payload);
    EXPECT_EQ(r.LoadingFrame().Visible(), !c.hides) << CmdId(c.cmd) << " " << c.payload.size();
  }
}

TEST(GuildHandlersTest, RankAndFamilyRepliesReloadAnOpenMemberListFromItsFirstPage) {
  CanvasReplay r;
  GuildLeader(r, 5, 3);
  PlayZone& zone = *r.w.zone;
  // A rank of -1 is a refusal and keeps rank 3, while 2 is stored as the new rank.
  r.Receive(CMD_RB_GUILD_CHANGERANK, "-1");
  EXPECT_EQ(r.w.role->guildrank(), 3);
  r.Receive(CMD_RB_GUILD_CHANGERANK, "2");
  EXPECT_EQ(r.w.role->guildrank(), 2);
  // For a kicked family, 0 leaves the leader in guild 5; the "1" sent further down takes the
  // leader out of it.
  r.Receive(CMD_RB_GUILD_KICKFAMILY, "0");
  EXPECT_EQ(r.w.role->guildid(), 5);
  EXPECT_TRUE(r.w.sent.empty()) << "no member list open";

  // From here the member list counts as open, so the same replies now also close it and ask for
  // page 1.
  PutStandInWindow(r.w.loop.scene(), zone.UIGuildMemberList);
  // Even the refused rank change reloads the list: the rank stays 2, yet "1:5:1" (role, guild,
  // page) goes out.
  r.Receive(CMD_RB_GUILD_CHANGERANK, "-1");
  EXPECT_EQ(r.w.role->guildrank(), 2);
  EXPECT_FALSE(zone.UIGuildMemberList.IsOpen());
  EXPECT_EQ(GuildPayloads(r, CMD_RB_GUILD_GETMEMBERLIST), std::vector<std::string>{"1:5:1"});

  PutStandInWindow(r.w.loop.scene(), zone.UIGuildMemberList);
  // The role loses its guild and rank before the reload is sent, so the second request reads
  // "1:0:1" and not "1:5:1".
  r.Receive(CMD_RB_GUILD_KICKFAMILY, "1");
  EXPECT_EQ(r.w.role->guildid(), 0);
  EXPECT_EQ(r.w.role->guildrank(), 0);
  EXPECT_FALSE(zone.UIGuildMemberList.IsOpen());
  EXPECT_EQ(GuildPayloads(r, CMD_RB_GUILD_GETMEMBERLIST), (std::vector<std::string>{"1:5:1", "1:0:1"}));

  // Opened once more because the reply before closed it. An unreadable rank must drop the command
  // before the window is touched, leaving the request count at 2.
  PutStandInWindow(r.w.loop.scene(), zone.UIGuildMemberList);
  r.Receive(CMD_RB_GUILD_CHANGERANK, "x");
  EXPECT_TRUE(zone.UIGuildMemberList.IsOpen()) << "a bad rank changes nothing";
  EXPECT_EQ(r.w.SentOf(CMD_RB_GUILD_GETMEMBERLIST).size(), 2u);
}

TEST(GuildHandlersTest, VotesAndColonyChangesAskAgainOnlyWhileTheirWindowIsOpen) {
  struct Case {
    TCPGameServerCmds cmd;
    // Picks the slot from a zone given later, because every row builds its own replay and a slot
    // chosen in the table would have no zone to belong to.
    std::function<WindowSlotBase&(PlayZone&)> window;
    TCPGameServerCmds asked;
    const char* payload;
  } cases[] = {
      {CMD_RB_GUILD_VOTEGIFTED, [](PlayZone& z) -> WindowSlotBase& { return z.UIGuildVote; }, CMD_RB_GUILD_GETGIFTED,
       "1:5:1"},
      {CMD_RB_GUILD_SETCITY, [](PlayZone& z) -> WindowSlotBase& { return z.UIGuildActivity; }, CMD_RB_GUILD_TERRITORY,
       "5"},
      {CMD_RB_GUILD_SETTAX, [](PlayZone& z) -> WindowSlotBase& { return z.UIGuildActivity; }, CMD_RB_GUILD_TERRITORY,
       "5"},
  };
  for (const Case& c : cases) {
    CanvasReplay r;
    GuildLeader(r, 5, 1);
    // The first reply comes with the window closed and must send nothing; the same reply is
    // repeated below with the window open.
    r.Receive(c.cmd, "");
    EXPECT_TRUE(r.w.sent.empty()) << CmdId(c.cmd);
    WindowSlotBase& slot = c.window(*r.w.zone);
    PutStandInWindow(r.w.loop.scene(), slot);
    r.Receive(c.cmd, "");
    // Unlike the member list, this window stays open while its data is asked for again.
    EXPECT_TRUE(slot.IsOpen()) << CmdId(c.cmd);
    EXPECT_EQ(GuildPayloads(r, c.asked), std::vector<std::string>{c.payload}) << CmdId(c.cmd);
    EXPECT_EQ(r.w.sent.size(), 1u) << CmdId(c.cmd);
  }
}

// Only the reading of the number is checked here: "1500" logs no error for the command and "many"
// does.
TEST(GuildHandlersTest, TheWindowsNumbersAreReadOrTheCommandIsDropped) {
  const TCPGameServerCmds numbered[] = {CMD_RB_GUILD_DONATE, CMD_RB_GUILD_CHANGE_MAXWITHDRAW, CMD_RB_GUILD_DOWTIHDRAW};
  CanvasReplay r;
  for (TCPGameServerCmds cmd : numbered) {
    r.Receive(cmd, "1500");
    const std::string line = "Command " + std::to_string(CmdId(cmd));
    // The log keeps growing over the loop, so the good value must come before the bad one.
    // Searching for the command's own id keeps errors of earlier commands from matching.
    EXPECT_EQ(r.w.log.Text("Error").find(line), std::string::npos) << CmdId(cmd);
    r.Receive(cmd, "many");
    EXPECT_NE(r.w.log.Text("Error").find(line), std::string::npos) << CmdId(cmd);
  }
}

TEST(GuildHandlersTest, TheRequestsCarryTheLeadersIdsWhetherPlayingOrNot) {
  struct Case {
    // Wrapped in a lambda so that the call runs inside the loop, after the leader's ids are set
    // and `sent` is cleared.
    std::function<void()> send;
    TCPGameServerCmds cmd;
    // Payloads built from the leader use role 1, guild 5 and family 9; other numbers come from the
    // arguments. The order of the fields may differ from that of the parameters:
    // SendResponseInviteToGuild(40, 6, 0) gives "0:40:6:9:1".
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
  // With the session not playing, all rows must still send, so a sender that waited for play would
  // fail here.
  r.w.game->CurrentSession.PlayGame = false;
  for (const Case& c : cases) {
    r.w.sent.clear();
    c.send();
    // Must stop the test on failure, because the next lines index the first sent command.
    ASSERT_EQ(r.w.sent.size(), 1u) << CmdId(c.cmd);
    EXPECT_EQ(r.w.sent[0].cmd, CmdId(c.cmd));
    EXPECT_EQ(r.w.sent[0].payload, c.payload) << CmdId(c.cmd);
  }
  // The guild's name went out as UTF-8, as its row says.
  EXPECT_EQ(FindCommand(CmdId(CMD_RB_GUILD_CREATE))->sent, SentKind::Utf8Text);

  r.w.sent.clear();
  // A ':' separates fields, so a name holding one would reach the server as two fields. The
  // command is refused as a whole and logged. The slogan "a:b" above passes because it travels
  // inside a record.
  RB_TCPHandler::SendCreateGuild("Bang:Hội");
  EXPECT_TRUE(r.w.sent.empty());
  EXPECT_NE(r.w.log.Text().find("TCPGame: command 50100 not sent: a value holds ':'"), std::string::npos);
}

}  // namespace
}  // namespace game
