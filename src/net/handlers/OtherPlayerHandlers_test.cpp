/*
 * Replays the server's replies about other players into a game screen with its canvas, and checks
 * which of them are dropped, which tell the player something and which touch the loading frame.
 * The last test goes the other way and compares the text of the queries sent. Replies reach the
 * handlers through Receive, and a dropped one is recognised by its command number in the error
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/CommandTable.h"
#include "net/GameInstance.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/events/EventTemplates.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/WindowSlotTestSupport.h"
#include "ui/social/SocialTemplates.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

bool OtherPlayerReplyDropped(const CanvasReplay& r, TCPGameServerCmds cmd) {
  return r.w.log.Text("Error").find("Command " + std::to_string(CmdId(cmd))) != std::string::npos;
}

TEST(OtherPlayerHandlersTest, AMissingEquipmentRecordIsToldAndAPresentOneSaysNothing) {
  CanvasReplay r;
  RoleData other;
  other.set_roleid(7);
  other.set_rolename("Bảy");
  r.Receive(CMD_OTHER_ROLE_DATA, other.SerializeAsString());
  // The first reply came with the window closed; this fills its slot, so the second takes the
  // early return for an open window. Neither way may notify the player.
  PutStandInWindow(r.w.loop.scene(), r.w.zone->UIOtherRoleInfo);
  r.Receive(CMD_OTHER_ROLE_DATA, other.SerializeAsString());
  EXPECT_TRUE(r.Notifications().empty());
  EXPECT_FALSE(OtherPlayerReplyDropped(r, CMD_OTHER_ROLE_DATA));
  // An empty payload counts as a missing record here, just like one that is cut short, and both
  // lead to the notification.
  for (const char* missing : {"", "\x0A\x05"}) {
    r.Receive(CMD_OTHER_ROLE_DATA, missing);
    EXPECT_EQ(r.LastNotification(), "Kiểm tra thông tin người chơi thất bại, hãy thử lại sau giây lát!");
  }
  EXPECT_EQ(r.Notifications().size(), 2u);
  EXPECT_TRUE(OtherPlayerReplyDropped(r, CMD_OTHER_ROLE_DATA));
}

TEST(OtherPlayerHandlersTest, TheRankingHidesTheLoadingFrameOnlyForAnOpenBoard) {
  CanvasReplay r;
  RegisterEventTemplates();
  const std::string ranking = Rec("Ranking", {{"Type", 2}, {"TotalPlayers", 40}});
  RBGlobal::ShowLoadingFrame("Đang tải...");
  r.Receive(CMD_RB_QUERY_PLAYERRANKING, ranking);
  EXPECT_TRUE(r.LoadingFrame().Visible()) << "the board is closed";
  r.w.zone->ShowUIRanking();
  r.w.Step(4);
  // Shown again after the board has opened, so the checks below do not depend on what opening it
  // did to the frame.
  RBGlobal::ShowLoadingFrame("Đang tải...");
  r.Receive(CMD_RB_QUERY_PLAYERRANKING, "\x0A\x05");
  EXPECT_TRUE(r.LoadingFrame().Visible()) << "nothing decoded";
  EXPECT_TRUE(OtherPlayerReplyDropped(r, CMD_RB_QUERY_PLAYERRANKING));
  // The handler hides the frame before asking whether the board accepts the ranking, so this holds
  // even for a page that is then dropped.
  r.Receive(CMD_RB_QUERY_PLAYERRANKING, ranking);
  EXPECT_FALSE(r.LoadingFrame().Visible());
}

TEST(OtherPlayerHandlersTest, TheBrowserAndCardRepliesDecodeOrAreLogged) {
  RoleDataMini mini;
  mini.set_roleid(7);
  mini.set_rolename("Bảy");
  // The same empty payload means two things: for the browser it is a list without players, for a
  // single player's record it is a failure.
  struct Case {
    TCPGameServerCmds cmd;
    std::string payload;
    bool dropped;
  } cases[] = {
      {CMD_RB_BROWSE_PLAYER, ListPayload(std::vector<RoleDataMini>{mini, mini}), false},
      {CMD_RB_BROWSE_PLAYER, "", false},
      {CMD_RB_BROWSE_PLAYER, "\x0A\x05", true},
      {CMD_RB_CHECK_PLAYER_LOCATION, mini.SerializeAsString(), false},
      {CMD_RB_CHECK_PLAYER_LOCATION, "\x0A\x05", true},
      {CMD_RB_GET_PLAYER_INFO, mini.SerializeAsString(), false},
      {CMD_RB_GET_PLAYER_INFO, "", true},
  };
  for (const Case& c : cases) {
    CanvasReplay r;
    RegisterFriendTemplates();
    // Opens the browser with an empty list first, so a location reply has a window to report to.
    r.Receive(CMD_RB_BROWSE_PLAYER, "");
    r.Receive(c.cmd, c.payload);
    EXPECT_EQ(OtherPlayerReplyDropped(r, c.cmd), c.dropped) << CmdId(c.cmd) << " " << c.payload.size();
    EXPECT_TRUE(r.Notifications().empty()) << CmdId(c.cmd);
  }
}

TEST(OtherPlayerHandlersTest, TheQueriesSendTheirTextsAndTheNameGoesAsUtf8) {
  CanvasReplay r;
  r.w.sent.clear();
  RB_TCPHandler::SendBrowsePlayer("Lý Tiểu Long");
  RB_TCPHandler::SendCheckPlayerLocation(7);
  RB_TCPHandler::SendCheckPlayerInfo(8);
  RB_TCPHandler::RequestGetOtherPlayerEquipInfo(9);
  RB_TCPHandler::SendQueryPlayerRanking(3, 2);
  RB_TCPHandler::SendBrowsePlayer("a:b");  // refused by the session
  // The refused a:b has no entry. The ranking query carries the leader's role ID 1, then type 3
  // and page 2, while the name is compared byte by byte as UTF-8.
  const std::vector<std::pair<int, std::string>> expected = {
      {50065, "L\xC3\xBD Ti\xE1\xBB\x83u Long"}, {50066, "7"}, {50099, "8"}, {111, "9"}, {50076, "1:3:2"}};
  EXPECT_EQ(r.w.SentPairs(), expected);
  EXPECT_EQ(FindCommand(50065)->sent, SentKind::Utf8Text);

  // The ranking query names the leader: nothing without its record.
  r.w.sent.clear();
  GameInstance::Game->CurrentSession.roleData.reset();
  RB_TCPHandler::SendQueryPlayerRanking(3, 2);
  EXPECT_TRUE(r.w.sent.empty());
}

}  // namespace
}  // namespace game
