/*
 * Replays server team messages against a prepared world and checks the outcome through the
 * leader's team IDs, the teammates, the pending requests, the notices, the boxes and the messages
 * sent. TeamReplay builds the starting state, Receive delivers one message, and the small helpers
 * turn shared state into plain lists and strings for comparison. The requests and teammates are
 * global, so each case that needs a clean start builds a new TeamReplay, which overwrites both.
 * The last test goes the other way and checks the text of the outgoing requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/RBAutoAttackSetting.h"
#include "net/CommandTable.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/core/UIMessageBox.h"
#include "ui/social/UITeamFrame.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The default head, 1, matches the fixture's leader. Askers are made with 0, since they are in no
// team yet.
RoleDataMini TeamMateMini(int id, const std::string& name, int leaderID = 1) {
  RoleDataMini m;
  m.set_roleid(id);
  m.set_rolename(name);
  m.set_teamleaderid(leaderID);
  return m;
}

// Lists the request keys in the container's own order; the expected lists are written in rising
// order, so 1 added after 5 and 6 comes first.
std::vector<int> AskingToJoinIds() {
  std::vector<int> ids;
  for (const auto& [id, asker] : UITeamFrame::ListAskingToJoinTeam) ids.push_back(id);
  return ids;
}

// Keeps the order of Teammates, so a comparison checks order and duplicates as well as membership.
std::vector<int> TeammateIds() {
  std::vector<int> ids;
  for (const auto& m : Global::Data->Teammates) ids.push_back(m.roleid());
  return ids;
}

std::string TeamBoxText(const UIMessageBox& box) { return box.UIText_Title->text() + "|" + box.UIText_Content->text(); }

// The leader (1) leads team 9 with 2 and 3, both in the scene; 5 and 6 ask to join.
struct TeamReplay : CanvasReplay {
  // Sets every place that a handler may change to a known value: team "9/1" on the leader, the
  // same on both scene roles, three teammates and two requests. A test can then tell an untouched
  // value from a changed one.
  TeamReplay() {
    w.role->set_teamid(9);
    w.role->set_teamleaderroleid(1);
    for (int id : {2, 3}) {
      w.Other(id)->set_teamid(9);
      Global::Data->OtherRoles[id]->set_teamleaderroleid(1);
    }
    // The player's own role 1 is in the list as well, as it is in the member list of a joined
    // team.
    Global::Data->Teammates = {TeamMateMini(1, "Tôi"), TeamMateMini(2, "P2"), TeamMateMini(3, "P3")};
    UITeamFrame::ListAskingToJoinTeam = {{5, TeamMateMini(5, "Năm", 0)}, {6, TeamMateMini(6, "Sáu", 0)}};
    w.sent.clear();  // the game screen's own start
  }
  // Gives team and head as one text, for example "9/1" at the start and "-1/-1" without a team.
  std::string Team() const { return std::to_string(w.role->teamid()) + "/" + std::to_string(w.role->teamleaderroleid()); }
};

// Builds the record shared by the kick and the member-change commands. Type 0 means gone in both;
// type 1 means joined in a member change and is ignored in a kick.
std::string TeamChange(int type, int id, const std::string& name) {
  return Rec("TeamMemberChanged", {{"Type", type}, {"RoleID", id}, {"RoleName", name}});
}

TEST(TeamHandlersTest, AnInvitationAsksUnlessAutomaticPlayAcceptsIt) {
  TeamReplay r;
  r.Receive(CMD_RB_INVITETOTEAM, "12:7:Bảy");
  r.Receive(CMD_RB_INVITETOTEAM, "13:8:Tám");
  EXPECT_TRUE(r.w.sent.empty()) << "nothing is answered before the player is";
  // Both invitations stay open side by side; the second does not replace the first.
  std::vector<UIMessageBox*> boxes = r.Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(TeamBoxText(*boxes[0]), "Mời vào đội|Người chơi <color=#00802E>[Bảy]</color> mời bạn vào nhóm, đồng ý không?");
  EXPECT_EQ(TeamBoxText(*boxes[1]), "Mời vào đội|Người chơi <color=#00802E>[Tám]</color> mời bạn vào nhóm, đồng ý không?");
  // Each box answers its own invitation.
  ASSERT_TRUE(boxes[1]->UIButton_OK->Click());
  ASSERT_TRUE(boxes[0]->UIButton_Cancel->Click());
  ASSERT_EQ(r.w.sent.size(), 2u);
  EXPECT_EQ(r.w.sent[0].cmd, 50018);
  // The second box was made for team 13, so its OK must send 13 although it is pressed first. The
  // first box's Cancel then names inviter 7 in the same way.
  EXPECT_EQ(r.w.sent[0].payload, "-1|13");
  EXPECT_EQ(r.w.sent[1].cmd, 50019);
  EXPECT_EQ(r.w.sent[1].payload, "7|-1|0");
  EXPECT_EQ(r.Team(), "9/1") << "the answer waits for the server";

  // A box answered after its session is gone sends nothing.
  r.w.Step();
  r.Receive(CMD_RB_INVITETOTEAM, "14:7:Bảy");
  ASSERT_EQ(r.Boxes().size(), 1u);
  r.w.sent.clear();
  // The copy keeps the session alive while the global pointer is empty, so it can be put back for
  // the rest of the test.
  auto session = GameInstance::Game;
  GameInstance::Game.reset();
  ASSERT_TRUE(r.Boxes()[0]->UIButton_OK->Click());
  GameInstance::Game = session;
  EXPECT_TRUE(r.w.sent.empty());

  r.w.Step();
  // From here an invitation is answered without a box or a notice, and the sent text "-1|15" has
  // the same form as the one a pressed OK gives.
  RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_autoaccect(true);
  r.Receive(CMD_RB_INVITETOTEAM, "15:7:Bảy");
  EXPECT_TRUE(r.Boxes().empty());
  ASSERT_EQ(r.w.sent.size(), 1u);
  EXPECT_EQ(r.w.sent[0].cmd, 50018);
  EXPECT_EQ(r.w.sent[0].payload, "-1|15");
  EXPECT_TRUE(r.Notifications().empty());
}

TEST(TeamHandlersTest, CreatingOrJoiningReplacesTheTeamAndDropsStaleRequests) {
  {
    TeamReplay r;
    r.Receive(CMD_RB_CREATETEAM, "21");
    EXPECT_EQ(r.Team(), "21/1");
    EXPECT_TRUE(AskingToJoinIds().empty());
    // The new team starts with no stored teammates, not even the player.
    EXPECT_TRUE(TeammateIds().empty());
    EXPECT_EQ(r.Notifications(), std::vector<std::string>{"Tạo nhóm thành công!"});
  }
  {
    TeamReplay r;
    // Gives the join a request of the player's own to remove. Without this entry, the result {5,
    // 6} would also hold if nothing were erased.
    UITeamFrame::ListAskingToJoinTeam[1] = TeamMateMini(1, "Tôi");  // the leader's own request
    TeamInfo team;
    team.set_teamid(30);
    team.set_teamleaderid(4);
    // The IDs are out of numeric order on purpose: a sorted or merged list would not equal {4, 1,
    // 7}.
    for (int id : {4, 1, 7}) *team.add_members() = TeamMateMini(id, "P" + std::to_string(id), 4);
    r.Receive(CMD_RB_AGREEJOINTEAM, team.SerializeAsString());
    EXPECT_EQ(r.Team(), "30/4");
    EXPECT_EQ(TeammateIds(), (std::vector<int>{4, 1, 7})) << "the record's members, in order";
    EXPECT_EQ(AskingToJoinIds(), (std::vector<int>{5, 6}));
    EXPECT_EQ(r.Notifications(), std::vector<std::string>{"Bạn đã gia nhập nhóm thành công."});
  }
}

TEST(TeamHandlersTest, RequestsAreKeptUntilAnswered) {
  TeamReplay r;
  UITeamFrame::ListAskingToJoinTeam.clear();
  r.Receive(CMD_RB_ASKTOJOINTEAM, TeamMateMini(5, "Năm", 0).SerializeAsString());
  // The same role asks twice with a different level, so the stored level tells which of the two
  // requests was kept.
  RoleDataMini again = TeamMateMini(5, "Năm", 0);
  again.set_level(40);
  r.Receive(CMD_RB_ASKTOJOINTEAM, again.SerializeAsString());
  r.Receive(CMD_RB_ASKTOJOINTEAM, TeamMateMini(6, "Sáu", 0).SerializeAsString());
  EXPECT_EQ(AskingToJoinIds(), (std::vector<int>{5, 6}));
  EXPECT_EQ(UITeamFrame::ListAskingToJoinTeam[5].level(), 40) << "a newer request replaces the older";
  // Three notices for two stored requests: a repeated request is told again even though it only
  // replaces the entry.
  EXPECT_EQ(r.Notifications(), (std::vector<std::string>{"Năm muốn xin vào nhóm.", "Năm muốn xin vào nhóm.",
                                                         "Sáu muốn xin vào nhóm."}));

  // Each case starts from the requests {1, 5, 6}. The second number of the text is the one erased,
  // so "1:5:0" leaves {1, 6} and "4:1:1" leaves {5, 6}, whatever notice is given.
  struct Case {
    const char* text;  // from:to:type
    const char* told;  // empty: nothing
    std::vector<int> asking;
  } cases[] = {
      // The leader's own answer to a request (type 1) or an invitee refusing the leader (type 0).
      {"1:5:1", "", {1, 6}},
      {"1:5:0", "Đối phương từ chối lời mời gia nhập tổ đội của bạn!", {1, 6}},
      {"1:5:2", "", {1, 6}},
      // Another team's leader refusing the leader's own request.
      {"4:1:1", "Yêu cầu xin gia nhập nhóm của bạn bị trưởng nhóm cự tuyệt!", {5, 6}},
      {"4:1:0", "", {5, 6}},
      {"4:5:1", "", {1, 6}},
  };
  for (const Case& c : cases) {
    // A new replay for each case restores the requests and empties the notices; otherwise one
    // case's erased entry would be missing in the next.
    TeamReplay t;
    UITeamFrame::ListAskingToJoinTeam[1] = TeamMateMini(1, "Tôi");
    t.Receive(CMD_RB_REFUSEJOINTEAM, c.text);
    // The first character of the text is tested, so an empty one stands for an empty list of
    // notices and not for a list holding an empty notice.
    EXPECT_EQ(t.Notifications(), *c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{}) << c.text;
    EXPECT_EQ(AskingToJoinIds(), c.asking) << c.text;
    EXPECT_EQ(t.Team(), "9/1") << c.text;
  }
}

TEST(TeamHandlersTest, AKickOfTheLeaderEndsItsTeamAndOfAnotherDropsThatMember) {
  {
    TeamReplay r;
    r.Receive(CMD_RB_KICKOUTTEAMMATE, TeamChange(0, 1, "Tôi"));
    EXPECT_EQ(r.Team(), "-1/-1");
    EXPECT_TRUE(TeammateIds().empty());
    EXPECT_TRUE(AskingToJoinIds().empty());
    EXPECT_EQ(r.Notifications(), std::vector<std::string>{"Bạn bị trục xuất khỏi nhóm."});
  }
  {
    TeamReplay r;
    // The kicked member also gets a pending request, so that its removal can be seen next to the
    // removal from Teammates.
    UITeamFrame::ListAskingToJoinTeam[3] = TeamMateMini(3, "P3");
    r.Receive(CMD_RB_KICKOUTTEAMMATE, TeamChange(0, 3, "P3"));
    EXPECT_EQ(r.Team(), "9/1");
    EXPECT_EQ(TeammateIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(AskingToJoinIds(), (std::vector<int>{5, 6}));
    EXPECT_EQ(r.Notifications(), std::vector<std::string>{"P3 bị trục xuất khỏi nhóm."});

    // Tries both the player's own role and a teammate, since a kick takes a different path for
    // each. The notice count stays at 1 from the earlier kick.
    for (int id : {1, 2}) r.Receive(CMD_RB_KICKOUTTEAMMATE, TeamChange(1, id, "P"));
    EXPECT_EQ(r.Team(), "9/1") << "a kick of type 1 changes nothing";
    EXPECT_EQ(TeammateIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(r.Notifications().size(), 1u);
  }
}

TEST(TeamHandlersTest, ALeaderChangeMovesTheMarkAndDropsTheRequests) {
  TeamReplay r;
  r.Receive(CMD_RB_APPROVETEAMLEADER, "2:P2");
  EXPECT_EQ(r.Team(), "9/2");
  // The new head is marked in three places: the player's record, the records of the scene roles
  // and the stored teammates, including the player's own entry.
  for (int id : {2, 3}) EXPECT_EQ(Global::Data->OtherRoles[id]->teamleaderroleid(), 2) << id;
  for (const auto& m : Global::Data->Teammates) EXPECT_EQ(m.teamleaderid(), 2) << m.roleid();
  EXPECT_TRUE(AskingToJoinIds().empty());
  // Naming the player itself takes the other notice text, and it works although the request list
  // is already empty.
  r.Receive(CMD_RB_APPROVETEAMLEADER, "1:Tôi");
  EXPECT_EQ(r.Team(), "9/1");
  EXPECT_EQ(r.Notifications(),
            (std::vector<std::string>{"P2 được bổ nhiệm làm đội trưởng.", "Bạn được bổ nhiệm làm đội trưởng."}));
}

TEST(TeamHandlersTest, MembersJoinLeaveAndReportTheirAttributes) {
  TeamReplay r;
  // Role 4 has a pending request so that its join can be seen to remove it.
  UITeamFrame::ListAskingToJoinTeam[4] = TeamMateMini(4, "Bốn", 0);
  // The values differ from each other so that a mixed-up copy would show. MaxHP is 5000000000,
  // above the 32-bit limit of 4294967295, so a narrowing copy would fail the check.
  r.Receive(CMD_RB_TEAMMEMBERCHANGED,
            Rec("TeamMemberChanged", {{"Type", 1}, {"RoleID", 4}, {"RoleName", "Bốn"}, {"TeamLeaderID", 1},
                                      {"MapCode", 5}, {"HP", 80}, {"MaxHP", 5000000000}, {"Level", 33},
                                      {"FactionID", 2}, {"WeaponID", 101}, {"TrangSucID", 7}}));
  EXPECT_EQ(TeammateIds(), (std::vector<int>{1, 2, 3, 4}));
  // Refers into the vector, so it is good only until the list changes. The later checks call
  // back() again.
  const RoleDataMini& joined = Global::Data->Teammates.back();
  EXPECT_EQ(joined.rolename(), "Bốn");
  EXPECT_EQ(joined.teamleaderid(), 1);
  EXPECT_EQ(joined.maxhp(), 5000000000);
  EXPECT_EQ(joined.level(), 33);
  EXPECT_EQ(joined.weaponid(), 101);
  EXPECT_EQ(joined.trangsucid(), 7);
  EXPECT_EQ(AskingToJoinIds(), (std::vector<int>{5, 6}));

  TeamMemberAttributes a;
  a.set_roleid(4);
  a.set_hp(60);
  a.set_level(34);
  // Role 99 is in no list: its attributes must be passed over without adding a teammate, which the
  // unchanged IDs below confirm.
  TeamMemberAttributes stranger;
  stranger.set_roleid(99);
  r.Receive(CMD_RB_REFRESHTEAMMEMBERATTRIBUTES, ListPayload(std::vector{a, stranger}));
  EXPECT_EQ(Global::Data->Teammates.back().hp(), 60);
  EXPECT_EQ(Global::Data->Teammates.back().level(), 34);
  EXPECT_EQ(TeammateIds(), (std::vector<int>{1, 2, 3, 4}));

  r.Receive(CMD_RB_TEAMMEMBERCHANGED, TeamChange(0, 2, "P2"));
  r.Receive(CMD_RB_TEAMMEMBERCHANGED, TeamChange(2, 5, "Năm"));  // another type only drops the request
  // Role 2 is gone by the type 0 message, while the type 2 message for 5 changes only the
  // requests, leaving {6}, and gives no notice.
  EXPECT_EQ(TeammateIds(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(AskingToJoinIds(), std::vector<int>{6});
  EXPECT_EQ(r.Notifications(), (std::vector<std::string>{"Bốn đã gia nhập nhóm.", "P2 đã rời nhóm."}));
}

TEST(TeamHandlersTest, LeavingEndsTheTeamAndOthersTeamsAreKept) {
  TeamReplay r;
  UITeamFrame::ListAskingToJoinTeam[1] = TeamMateMini(1, "Tôi");
  r.Receive(CMD_RB_LEAVETEAM, "");
  EXPECT_EQ(r.Team(), "-1/-1");
  EXPECT_TRUE(TeammateIds().empty());
  // Leaving drops the player's own request, 1, but keeps those of the other roles.
  EXPECT_EQ(AskingToJoinIds(), (std::vector<int>{5, 6}));
  EXPECT_EQ(r.Notifications(), std::vector<std::string>{"Bạn đã rời nhóm."});

  // The player has no team by now, yet updates for others still apply, because the handler asks
  // only that play is going on. Role 3 is not named and keeps team 9.
  r.Receive(CMD_RB_G2C_UPDATESPRITETEAMDATA, "2:40:3");
  r.Receive(CMD_RB_G2C_UPDATESPRITETEAMDATA, "77:40:3");  // not in the scene
  EXPECT_EQ(Global::Data->OtherRoles[2]->teamid(), 40);
  EXPECT_EQ(Global::Data->OtherRoles[2]->teamleaderroleid(), 3);
  EXPECT_EQ(Global::Data->OtherRoles[3]->teamid(), 9);
  // Uses contains because looking up a missing key with [] would itself add it.
  EXPECT_FALSE(Global::Data->OtherRoles.contains(77));
}

TEST(TeamHandlersTest, BadRepliesAndRepliesOutOfPlayChangeNothing) {
  struct Case {
    TCPGameServerCmds cmd;
    std::string payload;
  };
  // Covers wrong field counts, words in place of numbers and records that do not parse. Some have
  // good fields before the bad one, such as "2:x:3", so a handler that changed state too early
  // would be caught.
  const std::vector<Case> bad = {
      {CMD_RB_INVITETOTEAM, "12:x:Bảy"},       {CMD_RB_INVITETOTEAM, "12:7"},
      {CMD_RB_CREATETEAM, "x"},                {CMD_RB_CREATETEAM, "21:1"},
      {CMD_RB_AGREEJOINTEAM, "\x1A\x05"},      {CMD_RB_REFUSEJOINTEAM, "1:5"},
      {CMD_RB_REFUSEJOINTEAM, "1:5:x"},        {CMD_RB_KICKOUTTEAMMATE, "\x0A\x05"},
      {CMD_RB_APPROVETEAMLEADER, "x:P2"},      {CMD_RB_APPROVETEAMLEADER, "2"},
      {CMD_RB_REFRESHTEAMMEMBERATTRIBUTES, "\x0A\x09\x08"},
      {CMD_RB_TEAMMEMBERCHANGED, "\x0A\x05"},  {CMD_RB_G2C_UPDATESPRITETEAMDATA, "2:x:3"},
      {CMD_RB_ASKTOJOINTEAM, "\x12\x05"},
  };
  for (const Case& c : bad) {
    // Each payload gets its own replay, so a change made by one cannot hide behind another, and
    // the log line must come from this command.
    TeamReplay r;
    r.Receive(c.cmd, c.payload);
    EXPECT_EQ(r.Team(), "9/1") << CmdId(c.cmd);
    EXPECT_EQ(TeammateIds(), (std::vector<int>{1, 2, 3})) << CmdId(c.cmd);
    EXPECT_EQ(AskingToJoinIds(), (std::vector<int>{5, 6})) << CmdId(c.cmd);
    EXPECT_EQ(Global::Data->OtherRoles[2]->teamid(), 9) << CmdId(c.cmd);
    EXPECT_TRUE(r.Notifications().empty() && r.Boxes().empty() && r.w.sent.empty()) << CmdId(c.cmd);
    EXPECT_NE(r.w.log.Text("Error").find("Command " + std::to_string(CmdId(c.cmd))), std::string::npos)
        << CmdId(c.cmd) << ": one line names the dropped command";
  }

  TeamReplay r;
  // The world and its data stay in place and only the playing flag is off, so it is
  // PlayingLeader's check that has to stop the well-formed messages below.
  r.w.game->CurrentSession.PlayGame = false;
  TeamInfo team;
  team.set_teamid(30);
  // Each message would show if it got through. The kick names the player and has no type, which
  // reads as 0, so it would end the team; "2:40:3" would move role 2 to team 40.
  r.Run(R"([
    {"cmd": 50016, "text": "12:7:Bảy"}, {"cmd": 50017, "text": "21"}, {"cmd": 50019, "text": "1:5:0"},
    {"cmd": 50021, "record": "TeamMemberChanged", "fields": {"RoleID": 1}},
    {"cmd": 50022, "text": "2:P2"}, {"cmd": 50024, "record": "TeamMemberChanged", "fields": {"RoleID": 5, "Type": 1}},
    {"cmd": 50025, "text": ""}, {"cmd": 50026, "text": "2:40:3"},
    {"cmd": 50027, "record": "RoleDataMini", "fields": {"RoleID": 8}}
  ])");
  // The record has no members, so a join let through would set team 30 and also empty the
  // teammates.
  r.Receive(CMD_RB_AGREEJOINTEAM, team.SerializeAsString());
  EXPECT_EQ(r.Team(), "9/1");
  EXPECT_EQ(TeammateIds(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(AskingToJoinIds(), (std::vector<int>{5, 6}));
  EXPECT_EQ(Global::Data->OtherRoles[2]->teamid(), 9);
  EXPECT_TRUE(r.Notifications().empty() && r.Boxes().empty() && r.w.sent.empty());
}

TEST(TeamHandlersTest, TheRequestsTexts) {
  SceneWorld w;
  w.game->CurrentSession.PlayGame = false;  // the requests go out whatever the session's state
  w.sent.clear();
  // 4294967297 is 2^32 + 1, which would become 1 if the ID were cut to 32 bits on its way.
  RB_TCPHandler::SendInviteToTeam(4294967297);
  RB_TCPHandler::SendCreateTeam();
  RB_TCPHandler::SendAgreeToJoinTeam(-1, 9);
  RB_TCPHandler::SendRefuseToJoinTeam(-1, 5, 1);
  RB_TCPHandler::SendGetTeamInfo();
  RB_TCPHandler::SendKickOutTeammate(3);
  RB_TCPHandler::SendApproveTeamLeader(2);
  RB_TCPHandler::SendLeaveTeam();
  RB_TCPHandler::SendAskToJoinTeam(6);
  std::vector<std::string> sent;
  for (const Sent& s : w.sent) sent.push_back(std::to_string(s.cmd) + " " + s.payload);
  // Each entry is the command number, a space and the payload, so a request without values ends in
  // the space. Several values are joined by '|', unlike the ':' between the fields of received
  // messages.
  EXPECT_EQ(sent, (std::vector<std::string>{"50016 4294967297", "50017 ", "50018 -1|9", "50019 -1|5|1", "50020 ",
                                            "50021 3", "50022 2", "50025 ", "50027 6"}));
  // With no session the request is quietly left out, so the count of sent messages must not grow.
  GameInstance::Game.reset();
  RB_TCPHandler::SendCreateTeam();
  EXPECT_EQ(w.sent.size(), sent.size()) << "nothing without a session";
}

}  // namespace
}  // namespace game
