/*
 * Feeds server packets and button clicks to the team window and the HUD's small team list, then
 * checks what both views show and which commands go out. A test usually sets the own role's team
 * with InTeam, opens the window with OpenWith and sends further packets through Receive. Slots,
 * HudRows, Buttons and Sent turn the screen into short strings, so one comparison covers order,
 * leader marks and visibility together. The own role, the teammate list in Global and the waiting
 * requests are shared state that outlives a single call, so the order of steps within a test
 * matters.
 */
#include "ui/social/UITeamFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/Object2DFactory.h"
#include "ui/core/UINotificationTip.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "ui/social/SocialTemplates.h"
#include "world/objects/CharacterPreview.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Name and level follow from the id, so 5 gives "P5" at level 15 and a check can tell whose data a
// view has drawn. Hit points are 40 of 80, which is a bar half full.
RoleDataMini TeamWindowMember(int id, int leaderID, int armor = 0) {
  RoleDataMini m;
  m.set_roleid(id);
  m.set_rolename("P" + std::to_string(id));
  m.set_teamleaderid(leaderID);
  m.set_level(10 + id);
  m.set_mapcode(5);
  m.set_factionid(999);  // no such faction
  m.set_hp(40);
  m.set_maxhp(80);
  m.set_armorid(armor);
  return m;
}

// Repeats the name, level, map and hit points that TeamWindowMember gives the same id, so a join
// for a member already listed differs only in what the caller changes, such as the armor. Type 1
// adds the member; the tests send Type 0 to take one out.
std::string TeamWindowJoin(int id, int leaderID, int armor = 0) {
  return testing::Rec("TeamMemberChanged", {{"Type", 1}, {"RoleID", id}, {"RoleName", "P" + std::to_string(id)},
                                            {"TeamLeaderID", leaderID}, {"Level", 10 + id}, {"MapCode", 5},
                                            {"HP", 40}, {"MaxHP", 80}, {"ArmorID", armor}});
}

// The game screen with its HUD and the team window's templates; the leader is role 1, "Tôi", on
// map 5, in no team.
struct TeamWindowScreen : testing::HudReplay {
  TeamWindowScreen() {
    RegisterSocialTemplates();
    Object2DFactory::RegisterTemplates();
    // Leaves room for far more tips than a test raises, because the tests also read back tips
    // older than the newest.
    canvas->UINotificationTip->SetMaxCapacity(1000);
    w.role->set_rolename("Tôi");
    w.role->set_level(50);
    w.role->set_mapcode(5);
    w.role->set_currenthp(300);
    w.role->set_maxhp(600);
    w.role->set_teamid(-1);
    w.role->set_teamleaderroleid(-1);
    // The list is static and would otherwise carry requests over from the test before.
    UITeamFrame::ListAskingToJoinTeam.clear();
    w.sent.clear();
  }
  // Writes the own role directly, with no packet, so a test can change the team under an open
  // window without the views being told.
  void InTeam(int team, int leaderID) {
    w.role->set_teamid(team);
    w.role->set_teamleaderroleid(leaderID);
  }
  // 50020 with these members, and the frame the window starts in.
  void OpenWith(const std::vector<RoleDataMini>& members) {
    // The record takes the own role's team id, so InTeam has to come before OpenWith for the two
    // to agree.
    TeamInfo team;
    team.set_teamid(w.role->teamid());
    for (const RoleDataMini& m : members) *team.add_members() = m;
    Receive(CMD_RB_GETTEAMINFO, team.SerializeAsString());
    w.Step();
  }
  // Null while no window is open; Slots, Buttons and SlotOf dereference it and so need an OpenWith
  // first.
  UITeamFrame* window() const { return zone().UITeamFrame.Get(); }
  UIMiniTaskAndTeamFrame_MiniTeamFrame& hud() const { return *zone().UIMiniTaskAndTeamFrame.Get()->UITeamFrame(); }
  // The slots' role ids in their order, 0 for an empty slot; a leader's id carries a '*'.
  std::vector<std::string> Slots() const {
    std::vector<std::string> ids;
    for (const auto& slot : window()->Slots()) {
      const RoleDataMini* m = slot->RoleData();
      ids.push_back(!m ? "0" : std::to_string(m->roleid()) + (slot->UIImage_TeamLeader->activeSelf() ? "*" : ""));
    }
    return ids;
  }
  // Lists only the rows that exist: an empty team gives an empty list here, where Slots gives six
  // zeros.
  std::vector<std::string> HudRows() const {
    std::vector<std::string> ids;
    for (auto* row : hud().Rows())
      ids.push_back(std::to_string(row->Data().roleid()) + (row->UIImage_TeamLeader->activeSelf() ? "*" : ""));
    return ids;
  }
  // The buttons shown: Create, Leave, Appoint, Kick.
  std::string Buttons() const {
    // Each button has a fixed place and a hidden one reads '-', so a leader who has chosen another
    // member gives "-LAK".
    const UITeamFrame& f = *window();
    auto on = [](const auto& button, char c) { return button->gameObject().activeSelf() ? c : '-'; };
    return {on(f.UIButton_CreateTeam, 'C'), on(f.UIButton_LeaveTeam, 'L'), on(f.UIButton_ApproveTeamLeader, 'A'),
            on(f.UIButton_KickOut, 'K')};
  }
  // Null when no slot holds the role. The pointer refers to the window's own slot, so it is of use
  // only while that window is open.
  UITeamFrame_TeamMemberInfo* SlotOf(int id) const {
    for (const auto& slot : window()->Slots())
      if (slot->RoleData() && slot->RoleData()->roleid() == id) return slot.get();
    return nullptr;
  }
  // Joins command number and payload with a space; a command with an empty payload therefore keeps
  // the trailing space, as in "50017 ".
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& s : w.sent) out.push_back(std::to_string(s.cmd) + " " + s.payload);
    return out;
  }
};

TEST(UITeamFrameTest, ACreatedTeamShowsTheOwnRoleAsSelectedLeaderInBothViews) {
  TeamWindowScreen s;
  s.OpenWith({});
  EXPECT_EQ(s.Slots(), (std::vector<std::string>(6, "0")));
  EXPECT_EQ(s.Buttons(), "C---");
  for (const auto& slot : s.window()->Slots()) {
    EXPECT_FALSE(slot->UIToggle->interactable) << "an empty slot cannot be chosen";
    EXPECT_TRUE(slot->UIImage_Empty->activeSelf());
  }

  // The reply carries just a number, so the name, level 50 and 300/600 expected below come from
  // the own role as the fixture set it up.
  s.Receive(CMD_RB_CREATETEAM, "21");
  EXPECT_EQ(s.Slots(), (std::vector<std::string>{"1*", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(s.window()->selectedTeammate, 1);
  EXPECT_TRUE(s.SlotOf(1)->IsOn());
  EXPECT_EQ(s.Buttons(), "-L--") << "the leader choosing itself sees no kick or appoint";
  const UITeamFrame_TeamMemberInfo& own = *s.SlotOf(1);
  EXPECT_EQ(own.UIText_Name->text(), "Tôi");
  EXPECT_EQ(own.UIText_Level->text(), "Cấp: 50");
  EXPECT_EQ(own.UIText_Location->text(), "Trấn Nam Phong");
  EXPECT_FALSE(own.UIImage_Empty->activeSelf());
  ASSERT_NE(own.Preview(), nullptr) << "a live model of the member";
  EXPECT_EQ(s.HudRows(), std::vector<std::string>{"1*"});
  EXPECT_EQ(s.hud().Rows()[0]->UIText_HP->text(), "300/600");
  EXPECT_EQ(s.Notifications(), std::vector<std::string>{"Tạo nhóm thành công!"});
}

TEST(UITeamFrameTest, ARequestWaitsForTheWindowAndItsAnswersFollowTheTeam) {
  TeamWindowScreen s;
  s.InTeam(9, 1);
  RoleDataMini asker = TeamWindowMember(5, 0);
  asker.set_rolename("<b>Năm</b>");  // typed by the player
  // The request comes in before there is a window and must not open one; it has to be kept until
  // OpenWith, when it appears as a waiting row.
  s.Receive(CMD_RB_ASKTOJOINTEAM, asker.SerializeAsString());
  EXPECT_EQ(s.window(), nullptr);
  s.OpenWith({TeamWindowMember(1, 1), TeamWindowMember(2, 1)});
  ASSERT_NE(s.window(), nullptr);
  EXPECT_EQ(s.Slots(), (std::vector<std::string>{"1*", "2", "0", "0", "0", "0"}));
  std::vector<UITeamFrame_AskToJoinPlayerInfo*> rows = s.window()->WaitingRows();
  ASSERT_EQ(rows.size(), 1u);
  // The tags must still be in the plain text. Had they been read as markup, only the name between
  // them would be left.
  EXPECT_EQ(rows[0]->UIText_Name->parsed().plain, "<b>Năm</b>");
  EXPECT_EQ(rows[0]->UIText_Level->text(), "Cấp: 15");
  EXPECT_EQ(rows[0]->UIText_FactionName->text(), "Không rõ");
  // A second 50020 while open leaves the window as it is; a request repeated keeps one row.
  s.OpenWith({TeamWindowMember(7, 7)});
  s.Receive(CMD_RB_ASKTOJOINTEAM, asker.SerializeAsString());
  EXPECT_EQ(s.Slots(), (std::vector<std::string>{"1*", "2", "0", "0", "0", "0"}));
  ASSERT_EQ(s.window()->WaitingRows().size(), 1u);

  s.w.sent.clear();
  ASSERT_TRUE(s.window()->WaitingRows()[0]->UIButton_Agree->Click());
  ASSERT_TRUE(s.window()->WaitingRows()[0]->UIButton_Refuse->Click());
  // The answers carry the asker, 5, and the first also carries the team, 9. Neither click takes
  // the row away, which is why the same row can be clicked again below.
  EXPECT_EQ(s.Sent(), (std::vector<std::string>{"50018 5|9", "50019 -1|5|1"}));

  // Without a team neither answer goes out.
  s.w.sent.clear();
  s.InTeam(-1, -1);
  ASSERT_TRUE(s.window()->WaitingRows()[0]->UIButton_Agree->Click());
  ASSERT_TRUE(s.window()->WaitingRows()[0]->UIButton_Refuse->Click());
  EXPECT_TRUE(s.w.sent.empty());
  const std::vector<std::string> told = s.Notifications();
  // Guards the index below: on a shorter list size() - 2 would wrap round to a huge value.
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told[told.size() - 2], "Bạn chưa có nhóm, không thể thêm thành viên vào!");
  EXPECT_EQ(told.back(), "Bạn chưa có nhóm, không thể thêm thành viên vào!");

  // A request from a player already in the team: agreeing only drops its row.
  s.InTeam(9, 1);
  s.Receive(CMD_RB_ASKTOJOINTEAM, TeamWindowMember(2, 0).SerializeAsString());
  s.w.Step();
  ASSERT_EQ(s.window()->WaitingRows().size(), 2u);
  ASSERT_TRUE(s.window()->WaitingRows()[1]->UIButton_Agree->Click());
  s.w.Step();
  // Role 2 already has a slot, so no 50018 is sent for it, and the row that goes is its own and
  // not the one of role 5.
  EXPECT_TRUE(s.w.sent.empty());
  ASSERT_EQ(s.window()->WaitingRows().size(), 1u);
  EXPECT_EQ(s.window()->WaitingRows()[0]->Data().roleid(), 5);

  // The leader's refusal reply drops the row; the member's join drops it too.
  s.Receive(CMD_RB_REFUSEJOINTEAM, "1:5:1");
  EXPECT_TRUE(s.window()->WaitingRows().empty());
  // The refusal removed the row, so the request is sent again to give the join a row to drop.
  s.Receive(CMD_RB_ASKTOJOINTEAM, asker.SerializeAsString());
  s.Receive(CMD_RB_TEAMMEMBERCHANGED, TeamWindowJoin(5, 1));
  EXPECT_TRUE(s.window()->WaitingRows().empty());
  EXPECT_EQ(s.Slots(), (std::vector<std::string>{"1*", "2", "5", "0", "0", "0"}));
}

TEST(UITeamFrameTest, ASeventhMemberFindsNoSlotAndAMemberShownTwiceTakesOne) {
  TeamWindowScreen s;
  s.InTeam(9, 1);
  // The team record already holds 2, and its join comes after: one slot, one row.
  s.OpenWith({TeamWindowMember(1, 1), TeamWindowMember(2, 1)});
  // Fills the HUD list directly, so that both views start from the same two members before the
  // repeated join arrives.
  s.hud().AddTeamMembers({TeamWindowMember(1, 1), TeamWindowMember(2, 1)});
  s.Receive(CMD_RB_TEAMMEMBERCHANGED, TeamWindowJoin(2, 1));
  EXPECT_EQ(s.Slots(), (std::vector<std::string>{"1*", "2", "0", "0", "0", "0"}));
  EXPECT_EQ(s.HudRows(), (std::vector<std::string>{"1*", "2"}));
  // With 1 and 2 already there, these four joins fill all six slots.
  for (int id : {3, 4, 5, 6}) s.Receive(CMD_RB_TEAMMEMBERCHANGED, TeamWindowJoin(id, 1));
  s.Receive(CMD_RB_TEAMMEMBERCHANGED, TeamWindowJoin(4, 1));  // a repeat
  EXPECT_EQ(s.Slots(), (std::vector<std::string>{"1*", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(s.HudRows(), (std::vector<std::string>{"1*", "2", "3", "4", "5", "6"}));
  // The team is full when 4 joins again, so the repeat has to be recognised as a present member
  // before the free slots are considered; otherwise the full-team tip would be the last one.
  EXPECT_EQ(s.Notifications().back(), "P4 đã gia nhập nhóm.") << "a repeat is no full team";
  int listed = 0;
  for (const RoleDataMini& m : Global::Data->Teammates) listed += m.roleid() == 4 ? 1 : 0;
  EXPECT_EQ(listed, 1) << "a repeated join keeps one teammate entry";

  // A real newcomer to the full team, unlike the repeat above: neither view takes it in.
  s.Receive(CMD_RB_TEAMMEMBERCHANGED, TeamWindowJoin(7, 1));
  EXPECT_EQ(s.Notifications().back(), "Không thể thêm thành viên khi nhóm đã đầy!");
  EXPECT_FALSE(s.window()->IsTeammateExist(7));
  EXPECT_EQ(s.HudRows().size(), 6u);

  // The member shown twice before leaves no ghost behind.
  s.Receive(CMD_RB_TEAMMEMBERCHANGED, testing::Rec("TeamMemberChanged", {{"Type", 0}, {"RoleID", 4}, {"RoleName", "P4"}}));
  s.w.Step();
  EXPECT_FALSE(s.window()->IsTeammateExist(4));
  // The members behind 4 move up, so the gap closes and the free slot ends up last.
  EXPECT_EQ(s.Slots(), (std::vector<std::string>{"1*", "2", "3", "5", "6", "0"}));
  EXPECT_EQ(s.HudRows(), (std::vector<std::string>{"1*", "2", "3", "5", "6"}));

  // Removing a member no slot holds.
  s.window()->RemoveTeammate(4);
  EXPECT_EQ(s.Notifications().back(), "Đội viên này không tồn tại trong nhóm!");
}

TEST(UITeamFrameTest, ANewLeaderGoesFirstAndOnlyALeaderChoosingAnotherMayKickOrAppoint) {
  TeamWindowScreen s;
  s.InTeam(9, 1);
  s.OpenWith({TeamWindowMember(1, 1), TeamWindowMember(2, 1), TeamWindowMember(3, 1)});
  // The leader is passed second on purpose: the order 1, 2, 3 expected next can't come from just
  // keeping the order given.
  s.hud().AddTeamMembers({TeamWindowMember(2, 1), TeamWindowMember(1, 1), TeamWindowMember(3, 1)});
  EXPECT_EQ(s.HudRows(), (std::vector<std::string>{"1*", "2", "3"})) << "the leader's row first";
  EXPECT_EQ(s.Buttons(), "-L--");
  ASSERT_TRUE(s.SlotOf(2)->UIToggle->Click());
  EXPECT_EQ(s.window()->selectedTeammate, 2);
  // The slots' toggles exclude one another, so choosing 2 also turns off the slot of 1, and with
  // another member chosen the leader gets the appoint and kick buttons.
  EXPECT_FALSE(s.SlotOf(1)->IsOn());
  EXPECT_EQ(s.Buttons(), "-LAK");
  s.w.sent.clear();
  ASSERT_TRUE(s.window()->UIButton_KickOut->Click());
  ASSERT_TRUE(s.window()->UIButton_ApproveTeamLeader->Click());
  EXPECT_EQ(s.Sent(), (std::vector<std::string>{"50021 2", "50022 2"}));

  s.Receive(CMD_RB_APPROVETEAMLEADER, "3:P3");
  // Only the new leader changes place: 3 goes to the front while 1 and 2 keep their order. The
  // choice moves to 3 as well, although 2 was chosen before.
  EXPECT_EQ(s.Slots(), (std::vector<std::string>{"3*", "1", "2", "0", "0", "0"}));
  EXPECT_EQ(s.HudRows(), (std::vector<std::string>{"3*", "1", "2"}));
  EXPECT_EQ(s.window()->selectedTeammate, 3);
  EXPECT_EQ(s.Buttons(), "-L--") << "no longer the leader";
  const auto& slots = s.window()->Slots();
  // The slot list and the objects' order under their parent must be rearranged together, or the
  // list would say one order and the scene another.
  for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i]->transform().GetSiblingIndex(), i);

  // Kicked out: both views empty, create shown again.
  s.Receive(CMD_RB_KICKOUTTEAMMATE, testing::Rec("TeamMemberChanged", {{"Type", 0}, {"RoleID", 1}}));
  s.w.Step();
  EXPECT_EQ(s.Slots(), (std::vector<std::string>(6, "0")));
  EXPECT_TRUE(s.HudRows().empty());
  EXPECT_EQ(s.Buttons(), "C---");
  EXPECT_EQ(s.Notifications().back(), "Bạn bị trục xuất khỏi nhóm.");
}

TEST(UITeamFrameTest, AttributesRedrawTheRowsAndOnlyANewLookRebuildsTheModel) {
  TeamWindowScreen s;
  s.InTeam(9, 1);
  s.OpenWith({TeamWindowMember(1, 1), TeamWindowMember(2, 1, 300)});
  s.hud().AddTeamMembers({TeamWindowMember(1, 1), TeamWindowMember(2, 1, 300)});
  // Slot, model and row are fetched once and read again after the packet, so the test also relies
  // on attributes being written into the existing objects.
  UITeamFrame_TeamMemberInfo& slot = *s.SlotOf(2);
  CharacterPreview* preview = slot.Preview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->Data.armorid(), 300);
  auto* row = s.hud().Rows()[1];
  // The fill was already 40/80, the same 0.5 that 5/10 gives below. Setting it to 0.25 first makes
  // sure that the later 0.5 comes from a redraw.
  row->UIImage_HP->fillAmount = 0.25f;

  TeamMemberAttributes a;
  a.set_roleid(2);
  a.set_hp(5);
  a.set_maxhp(10);
  a.set_level(44);
  a.set_mapcode(777);
  a.set_factionid(999);
  TeamMemberAttributes none;
  none.set_roleid(1);
  none.set_hp(3);
  // A maximum of 0 leaves no ratio to compute. The text still becomes "3/0", while the bar must
  // stay at the 0.75 set next, a value that no hit points in this test would give.
  none.set_maxhp(0);
  s.hud().Rows()[0]->UIImage_HP->fillAmount = 0.75f;
  s.Receive(CMD_RB_REFRESHTEAMMEMBERATTRIBUTES, testing::ListPayload(std::vector{a, none}));
  EXPECT_EQ(row->UIText_HP->text(), "5/10");
  EXPECT_FLOAT_EQ(row->UIImage_HP->fillAmount, 0.5f);
  EXPECT_EQ(row->UIText_Level->text(), "44");
  EXPECT_EQ(row->UIText_FactionName->text(), "Không rõ");
  EXPECT_FLOAT_EQ(s.hud().Rows()[0]->UIImage_HP->fillAmount, 0.75f) << "no maximum keeps the fill";
  EXPECT_EQ(s.hud().Rows()[0]->UIText_HP->text(), "3/0");
  EXPECT_EQ(slot.UIText_Level->text(), "Cấp: 44");
  EXPECT_EQ(slot.UIText_Location->text(), "") << "an unknown map";
  // The model keeps level 12, that is 10 + 2 from TeamWindowMember, while the slot's text already
  // shows 44.
  EXPECT_EQ(preview->Data.level(), 12) << "attributes leave the model as it was";

  // A join for a member already shown acts as an update: the armor goes from 300 to 301. The model
  // is fetched anew afterwards, since the slot may hold another one by then.
  s.Receive(CMD_RB_TEAMMEMBERCHANGED, TeamWindowJoin(2, 1, 301));
  EXPECT_EQ(slot.Preview()->Data.armorid(), 301) << "a new look is handed to the model";
}

TEST(UITeamFrameTest, EachRequestGoesOutOnlyUnderItsCondition) {
  TeamWindowScreen s;
  s.OpenWith({});
  UITeamFrame& f = *s.window();
  const RoleDataMini self = TeamWindowMember(1, 1);
  const RoleDataMini other = TeamWindowMember(2, 1);
  // Every case makes the same six calls, and the expected list tells which of them pass. Without a
  // team only the creation is sent; a leader may leave, kick 2 and appoint 2, but not itself; a
  // plain member may only leave.
  struct Case {
    int team, leader;  // the own role's
    std::vector<std::string> sent;
  } cases[] = {
      {-1, -1, {"50017 "}},
      {9, 1, {"50025 ", "50021 2", "50022 2"}},
      {9, 2, {"50025 "}},
  };
  for (const Case& c : cases) {
    s.InTeam(c.team, c.leader);
    // The log keeps growing, so it is emptied for each case to hold that case's commands alone.
    s.w.sent.clear();
    f.CreateTeam();
    f.LeaveTeam();
    f.KickOut(other);
    f.ApproveTeamLeader(other);
    f.KickOut(self);
    f.ApproveTeamLeader(self);
    EXPECT_EQ(s.Sent(), c.sent) << c.team << "/" << c.leader;
  }

  // The HUD's button asks for the team; its more-functions button raises the member, bound to nothing.
  s.hud().AddTeamMember(other);
  s.w.sent.clear();
  std::vector<int> raised;
  s.hud().ShowTeammateDetails = [&raised](const RoleDataMini& m) { raised.push_back(m.roleid()); };
  ASSERT_TRUE(s.hud().UIButton_OpenTeamBox->Click());
  ASSERT_TRUE(s.hud().Rows()[0]->UIButton_MoreFunctions->Click());
  EXPECT_EQ(s.Sent(), std::vector<std::string>{"50020 "});
  EXPECT_EQ(raised, std::vector<int>{2});

  // Closing forgets the window.
  ASSERT_TRUE(f.UIButton_Close->Click());
  EXPECT_EQ(s.window(), nullptr);
}

}  // namespace
}  // namespace game
