/*
 * Drives the family window with server replies and button presses, then checks its labels, lists,
 * notices, message boxes and sent commands. Most tests begin with Open, which gives the player a
 * rank and feeds in a family built for that same rank; the last one opens the window through the
 * zone instead. Later replies change the family in the open window, while presses that ask for
 * confirmation go through ConfirmBox before the sent payload is compared. The role's family id and
 * the family's own id are both 9, which is the 9 seen in the payloads.
 */
#include "ui/social/UIFamily.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/TeamRecords.pb.h"
#include "ui/core/UIMessageBox.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/SocialTemplates.h"
#include "ui/social/UIFamily_AskToJoinFrame.h"
#include "ui/social/UIFamily_ChangeAskToJoinRequirement.h"
#include "ui/social/UIFamily_ChangeSlogan.h"
#include "ui/social/UIFamily_MemberList.h"
#include "ui/social/UIFamily_MemberList_ApproveFrame.h"
#include "ui/social/UIFamily_MemberList_MemberInfo.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The player is role 1.
constexpr std::int32_t kFamilySelf = 1;
// Listed only when the player isn't the leader, so a family has one member of rank 1.
constexpr std::int32_t kFamilyLeader = 10;
constexpr std::int32_t kFamilyMember = 30;

// Level and online state follow from the role id: the leader, 10, has level 50 and is offline,
// while 21 has level 61 and is online.
FamilyMember FamilyTestMember(std::int32_t roleID, const std::string& name, std::int32_t rank) {
  FamilyMember m;
  m.set_roleid(roleID);
  m.set_rolename(name);
  m.set_rank(rank);
  m.set_level(40 + roleID);
  m.set_factionid(999);  // no such sect
  m.set_onlienstatus(roleID % 2);
  return m;
}

// The request's id and the role id differ, 500 against 40, so a payload shows which of the two was
// sent.
RequestJoin FamilyTestRequest(std::int32_t id, std::int32_t roleID, const std::string& name) {
  RequestJoin r;
  r.set_id(id);
  r.set_roleid(roleID);
  r.set_rolename(name);
  r.set_rolelevel(12);
  r.set_roleprestige(300);
  return r;
}

// The player of that rank; the leader, two deputies (Phó Hai last) and a member besides.
Family FamilyTestFamily(std::int32_t ownRank) {
  Family f;
  f.set_familyid(9);
  // An unclosed tag in the name shows whether the window escapes it; the last member's name does
  // the same for the rows.
  f.set_familyname("Thiên <b>Long");
  f.set_totalpoint(1234);
  f.set_notification("Đoàn kết");
  f.set_requestnotify("Cấp 30");
  f.set_familymoney(15000);
  f.set_weeklyfubencount(1);
  // With own rank 1 the player takes the leader's place and the family has four members; with any
  // other rank it has five. Tests that count members or use an index depend on this.
  if (ownRank != 1) *f.add_members() = FamilyTestMember(kFamilyLeader, "Trưởng", 1);
  *f.add_members() = FamilyTestMember(20, "Phó Một", 2);
  *f.add_members() = FamilyTestMember(kFamilySelf, "Ta", ownRank);
  *f.add_members() = FamilyTestMember(21, "Phó Hai", 2);
  *f.add_members() = FamilyTestMember(kFamilyMember, "Đệ <i>Tử", 0);
  *f.add_joinrequest() = FamilyTestRequest(500, 40, "Lão Hổ");
  *f.add_joinrequest() = FamilyTestRequest(501, 41, "Tiểu Miêu");
  return f;
}

struct FamilyWindowTest : ::testing::Test {
  testing::CanvasReplay r;
  FamilyWindowTest() {
    RegisterFamilyTemplates();
    // Same id as the family from FamilyTestFamily.
    r.w.role->set_familyid(9);
  }
  PlayZone& Zone() const { return *r.w.zone; }
  ::game::UIFamily& Open(std::int32_t ownRank) {
    // The role's rank and the rank in the member list are set alike, since the window is opened
    // for this player.
    r.w.role->set_familyrank(ownRank);
    // An open reply doesn't replace a window already open, so without closing it a second Open in
    // one test would go on with the former family.
    Zone().ClosUIFamily();
    r.Receive(CMD_RB_FAMILY_OPEN, FamilyTestFamily(ownRank).SerializeAsString());
    EXPECT_TRUE(Zone().UIFamily.Get());
    return *Zone().UIFamily.Get();
  }
  // Looked up afresh on each call, so it follows a window opened again; it needs one to be open.
  UIFamily_MemberList& Members() const { return *Zone().UIFamily.Get()->UI_FamilyMembersFrame; }
  UIFamily_AskToJoinFrame& Requests() const { return *Zone().UIFamily.Get()->UI_AskToJoinFamilyFrame; }
  std::vector<std::string> MemberNames() const {
    std::vector<std::string> names;
    for (auto* row : Members().Rows()) names.push_back(row->UIText_MemberName->text());
    return names;
  }
  // Role ids, not the ids of the requests.
  std::vector<std::int32_t> RequestIDs() const {
    std::vector<std::int32_t> ids;
    for (auto* row : Requests().Rows()) ids.push_back(row->Data()->roleid());
    return ids;
  }
  void Select(std::int32_t roleID) const {
    UIFamily_MemberList_MemberInfo* row = Members().FindRow(roleID);
    // A failed assertion leaves this helper only; the test itself goes on.
    ASSERT_TRUE(row);
    // Turned off first, so turning it on is a change even for a row already on. The row ignores
    // the off and raises Select for the on.
    row->UIToggle->SetIsOn(false);
    row->UIToggle->SetIsOn(true);
  }
  bool ActionsShown() const {
    // Both buttons must show; a false result alone doesn't prove that both are hidden.
    return Members().UIButton_Approve->gameObject().activeSelf() && Members().UIButton_KickOut->gameObject().activeSelf();
  }
  // The one box's text, answered OK; empty when there is none.
  std::string ConfirmBox() {
    std::vector<UIMessageBox*> boxes = r.Boxes();
    // Several boxes give a text that matches no expected question, and none of them is answered.
    if (boxes.size() != 1) return boxes.empty() ? std::string() : "several boxes";
    std::string text = boxes[0]->UIText_Content->text();
    EXPECT_EQ(boxes[0]->UIText_Title->text(), "Thông báo");
    boxes[0]->UIButton_OK->Click();
    r.w.Step();
    return text;
  }
};

TEST_F(FamilyWindowTest, TheFillShowsTheSummaryTheLastDeputyAndTheListsInOrder) {
  ::game::UIFamily& family = Open(0);
  // The opening bracket is wrapped so that the tag shows as plain text.
  EXPECT_EQ(family.UIText_FamilyName->text(), "Thiên <noparse><</noparse>b>Long");
  EXPECT_EQ(family.UIText_FamilyMasterName->text(), "Trưởng");
  // Two members have rank 2 and the later one in the list is shown.
  EXPECT_EQ(family.UIText_FamilyViceMasterName->text(), "Phó Hai");
  EXPECT_EQ(family.UIText_TotalPoint->text(), "1234");
  EXPECT_EQ(family.UIText_FamilySlogan->text(), "Đoàn kết");
  EXPECT_EQ(family.UIText_MoneyCount->text(), RBGlobal::GetDisplayMoney(15000));
  // The 1 is the family's weekly count.
  EXPECT_EQ(family.UIText_WeeklyCopySceneTimes->text(), "1/2");
  EXPECT_EQ(family.UI_ChangeSloganFrame->CurrentSlogan(), "Đoàn kết");
  EXPECT_EQ(family.UI_ChangeFamilyJoinRequirementFrame->CurrentAskToJoinRequirement(), "Cấp 30");
  // The rows keep the order of the record, not one by rank: the player stands between the two
  // deputies.
  EXPECT_EQ(MemberNames(), (std::vector<std::string>{"Trưởng", "Phó Một", "Ta", "Phó Hai",
                                                      "Đệ <noparse><</noparse>i>Tử"}));
  UIFamily_MemberList_MemberInfo* leader = Members().FindRow(kFamilyLeader);
  EXPECT_EQ(leader->UIText_MemberRank->text(), "Tộc trưởng");
  EXPECT_EQ(leader->UIText_MemberLevel->text(), "50");
  EXPECT_EQ(leader->UIText_MemberState->text(), "<color=red>OFFLINE</color>");
  EXPECT_EQ(Members().FindRow(21)->UIText_MemberState->text(), "<color=green>ONLINE</color>");
  // Faction 999 doesn't exist, so the row shows the text for an unknown one.
  EXPECT_EQ(leader->UIText_MemberFaction->text(), "Không rõ");
  EXPECT_EQ(RequestIDs(), (std::vector<std::int32_t>{40, 41}));
  // Unlike the join requests, the member list opens with nobody selected.
  EXPECT_FALSE(ActionsShown());
  EXPECT_TRUE(family.UI_FamilyMembersFrame->gameObject().activeSelf());
  for (auto* b : {family.UIButton_ChangeSlogan.get(), family.UIButton_ChangeAskToJoinFamilyRequirement.get(),
                  family.UIButton_OpenAskToJoinFamilyFrame.get()})
    EXPECT_FALSE(b->gameObject().activeSelf()) << "a member has no editing";

  ::game::UIFamily& led = Open(1);
  EXPECT_EQ(led.UIText_FamilyMasterName->text(), "Ta");
  EXPECT_TRUE(led.UIButton_ChangeSlogan->gameObject().activeSelf());
  // Sent through Receive, as Open would close the window first. The same pointer afterwards means
  // no new window was made.
  r.Receive(CMD_RB_FAMILY_OPEN, "\x08\x03");
  EXPECT_EQ(Zone().UIFamily.Get(), &led) << "an open window is left as it is";
}

// Own rank against the selected member's: what selecting, appointing and expelling do.
TEST_F(FamilyWindowTest, AppointAndExpelAreCheckedForEachRankAgainstSelfLeaderAndMember) {
  struct Case {
    std::int32_t ownRank;
    std::int32_t target;
    // Covers three things at once: whether selecting the row shows the action buttons, whether it
    // sets selectedMember, and whether a press can get past the checks.
    bool selectable;
    const char* notice;  // empty: the confirmation
  } cases[] = {
      {1, kFamilySelf, false, "Hãy chọn một thành viên!"},
      {1, kFamilyMember, true, ""},
      {1, 20, true, ""},
      {2, kFamilySelf, false, "Hãy chọn một thành viên!"},
      {2, kFamilyLeader, false, "Hãy chọn một thành viên!"},
      {2, kFamilyMember, true, ""},
      {0, kFamilySelf, false, "Chỉ có tộc trưởng hoặc tộc phó mới có quyền thao tác!"},
      {0, kFamilyLeader, false, "Chỉ có tộc trưởng hoặc tộc phó mới có quyền thao tác!"},
      {0, kFamilyMember, false, "Chỉ có tộc trưởng hoặc tộc phó mới có quyền thao tác!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rank " << c.ownRank << " on " << c.target);
    Open(c.ownRank);
    Select(c.target);
    EXPECT_EQ(ActionsShown(), c.selectable);
    EXPECT_EQ(Members().selectedMember.has_value(), c.selectable);
    for (engine::Button* press : {Members().UIButton_Approve.get(), Members().UIButton_KickOut.get()}) {
      // Emptied before each press, so the counts below cover that press alone.
      r.w.sent.clear();
      // Notices of earlier cases stay in the list, so a press that should give none is checked by
      // the count and not by the last text.
      const std::size_t before = r.Notifications().size();
      // A hidden button is pressed through its listeners.
      press->onClick.Invoke();
      // A rank without the right gets the rights notice even though nothing is selected, so that
      // check comes before the one for a selection.
      if (*c.notice) {
        EXPECT_EQ(r.LastNotification(), c.notice);
        EXPECT_TRUE(r.Boxes().empty());
      } else {
        EXPECT_EQ(r.Notifications().size(), before);
        if (press == Members().UIButton_KickOut.get()) {
          // Only the start is compared, because the name after it differs with the target.
          EXPECT_EQ(ConfirmBox().find("Xác nhận trục xuất <color=#0ac6ff>["), 0u);
          ASSERT_EQ(r.w.SentOf(CMD_RB_FAMILY_KICKMEMBER).size(), 1u);
          // Target first, then the family: expelling role 30 sends "30:9".
          EXPECT_EQ(r.w.SentOf(CMD_RB_FAMILY_KICKMEMBER)[0].payload, std::to_string(c.target) + ":9");
        } else {
          // Appoint sends nothing yet; it opens the frame of ranks, and the command waits for a
          // rank and a confirmation.
          EXPECT_TRUE(Members().UIApproveMemberFrame->gameObject().activeSelf());
        }
      }
      EXPECT_TRUE(r.w.SentOf(CMD_RB_FAMILY_CHANGE_RANK).empty());
    }
  }
  // A deputy acting on the leader, were the leader selected, is refused by the fifth check.
  Open(2);
  // Set by hand, because selecting the leader's row as a deputy leaves selectedMember empty and
  // the press would stop at the missing selection. The same goes for the player's own row below.
  Members().selectedMember = kFamilyLeader;
  Members().UIButton_KickOut->onClick.Invoke();
  EXPECT_EQ(r.LastNotification(), "Không thể thao tác với tộc trưởng");
  Members().selectedMember = kFamilySelf;
  Members().UIButton_KickOut->onClick.Invoke();
  EXPECT_EQ(r.LastNotification(), "Không thể thao tác với chính mình!");
  EXPECT_TRUE(r.Boxes().empty());
}

TEST_F(FamilyWindowTest, TheLeaderChoosesAmongThreeRanksADeputyOnlyMember) {
  // Opened anew for each rank, so the second round has neither the frame nor the selection of the
  // first.
  for (std::int32_t own : {1, 2}) {
    Open(own);
    Select(kFamilyMember);
    Members().UIButton_Approve->Click();
    UIFamily_MemberList_ApproveFrame& frame = *Members().UIApproveMemberFrame;
    std::vector<std::int32_t> ranks;
    std::vector<std::string> names;
    for (auto* row : frame.Rows()) {
      ranks.push_back(row->Rank);
      names.push_back(row->UIText_RankName->text());
    }
    if (own == 1) {
      // In the order of the buttons: leader, deputy, member. The last is 0 here and in the
      // deputy's list of one.
      EXPECT_EQ(ranks, (std::vector<std::int32_t>{1, 2, 0}));
      EXPECT_EQ(names, (std::vector<std::string>{"Tộc trưởng", "Tộc phó", "Thành viên"}));
    } else {
      EXPECT_EQ(ranks, (std::vector<std::int32_t>{0}));
    }
    r.w.sent.clear();
    // The last button is rank 0 for leader and deputy alike, so both rounds expect the same
    // question and the same payload, "30:0".
    frame.Rows().back()->UIButton->Click();
    EXPECT_EQ(ConfirmBox(), "Xác nhận bổ nhiệm <color=#0ac6ff>[Đệ <noparse><</noparse>i>Tử]</color> thành "
                            "<color=orange>Thành viên</color>?");
    // The frame closes once a rank has been chosen and confirmed.
    EXPECT_FALSE(frame.gameObject().activeSelf());
    ASSERT_EQ(r.w.SentOf(CMD_RB_FAMILY_CHANGE_RANK).size(), 1u);
    EXPECT_EQ(r.w.SentOf(CMD_RB_FAMILY_CHANGE_RANK)[0].payload, "30:0");
  }
}

TEST_F(FamilyWindowTest, TheLeaderCannotQuitAMemberQuitsAndTheWindowClosesAtOnce) {
  Open(1);
  Members().UIButton_QuitFamily->Click();
  // Refused before any box, so there is no question to answer.
  EXPECT_EQ(r.LastNotification(), "Trưởng lão không thể chủ động thoát gia tộc!");
  EXPECT_TRUE(r.Boxes().empty());
  // A deputy may quit; only the leader is held back here.
  Open(2);
  Members().UIButton_QuitFamily->Click();
  EXPECT_EQ(ConfirmBox(), "Xác nhận thoát khỏi gia tộc?");
  ASSERT_EQ(r.w.SentOf(CMD_RB_FAMILY_QUIT).size(), 1u);
  // The player's role id, then the family's.
  EXPECT_EQ(r.w.SentOf(CMD_RB_FAMILY_QUIT)[0].payload, "1:9");
  // No reply has been received at this point, so the window closes on the confirmation itself.
  EXPECT_FALSE(Zone().UIFamily.IsOpen());
}

TEST_F(FamilyWindowTest, AcceptAndRefuseSendTheRoleIdAndSwitchTheButtonsOffUntilTheNextSelection) {
  ::game::UIFamily& family = Open(2);
  // The requests and the member list take turns: opening one hides the other, and Back reverses
  // it.
  family.UIButton_OpenAskToJoinFamilyFrame->Click();
  ASSERT_TRUE(Requests().gameObject().activeSelf());
  EXPECT_FALSE(family.UI_FamilyMembersFrame->gameObject().activeSelf());
  EXPECT_EQ(Requests().selectedPlayer, 40) << "the first is selected";
  UIFamily_AskToJoinFrame_PlayerInfo* row = Requests().Rows()[0];
  EXPECT_EQ(row->UIText_PlayerName->text(), "Lão Hổ");
  EXPECT_EQ(row->UIText_RolePrestige->text(), "300");
  Requests().UIButton_Accept->Click();
  EXPECT_EQ(ConfirmBox(), "Xác nhận cho người chơi <color=#0ac6ff>[Lão Hổ]</color> gia nhập gia tộc?");
  ASSERT_EQ(r.w.SentOf(CMD_RB_FAMILY_RESPONSE_REQUEST).size(), 1u);
  // Role 40, then 1 for accept, then family 9; refusing role 41 below sends 0 in the middle.
  EXPECT_EQ(r.w.SentOf(CMD_RB_FAMILY_RESPONSE_REQUEST)[0].payload, "40:1:9") << "the role id, not the request's";
  // A button that is switched off reports false for a click. Both go off after an answer, so the
  // same request can't be answered twice in a row.
  EXPECT_FALSE(Requests().UIButton_Accept->Click());
  EXPECT_FALSE(Requests().UIButton_Refuse->Click());
  // Selecting the other request switches the buttons on again; without this the refusal below
  // couldn't be pressed.
  Requests().Rows()[1]->UIToggle->Click();
  Requests().UIButton_Refuse->Click();
  EXPECT_EQ(ConfirmBox(), "Xác nhận từ chối người chơi <color=#0ac6ff>[Tiểu Miêu]</color> gia nhập gia tộc?");
  EXPECT_EQ(r.w.SentOf(CMD_RB_FAMILY_RESPONSE_REQUEST).back().payload, "41:0:9");
  Requests().UIButton_Back->Click();
  EXPECT_TRUE(family.UI_FamilyMembersFrame->gameObject().activeSelf());
  EXPECT_FALSE(Requests().gameObject().activeSelf());
}

TEST_F(FamilyWindowTest, AnAcceptedRequestBecomesAMemberAndARemovedSelectionIsDropped) {
  ::game::UIFamily& family = Open(1);
  family.UIButton_OpenAskToJoinFamilyFrame->Click();
  // Result 200 with the eight fields: the request goes, the member comes.
  r.Receive(CMD_RB_FAMILY_RESPONSE_REQUEST, "200:40:Lão Hổ:3:0:55:300:1");
  EXPECT_EQ(RequestIDs(), (std::vector<std::int32_t>{41}));
  // Role 40 was selected when the window opened, being the first request.
  EXPECT_FALSE(Requests().selectedPlayer) << "its selection went with it";
  // One request is left but none is selected, which gives the notice to choose a player. Once the
  // list is empty, the press further down gives the notice for no data instead.
  Requests().UIButton_Accept->onClick.Invoke();
  EXPECT_EQ(r.LastNotification(), "Hãy chọn người chơi!");
  // Four members with the player as leader, so the new one makes five and stands last, at index 4.
  ASSERT_EQ(family.Data()->members_size(), 5);
  EXPECT_EQ(family.Data()->members(4).rolename(), "Lão Hổ");
  UIFamily_MemberList_MemberInfo* joined = Members().FindRow(40);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->UIText_MemberLevel->text(), "55");
  EXPECT_EQ(MemberNames().back(), "Lão Hổ");
  // The level is 56 this time, so the row must be filled again and not merely left alone when the
  // member is already listed.
  r.Receive(CMD_RB_FAMILY_RESPONSE_REQUEST, "200:40:Lão Hổ:3:0:56:300:1");
  EXPECT_EQ(family.Data()->members_size(), 5) << "a repeated reply lists the member once";
  EXPECT_EQ(Members().Rows().size(), 5u);
  EXPECT_EQ(Members().FindRow(40)->UIText_MemberLevel->text(), "56");
  // Result 1: only the request goes.
  r.Receive(CMD_RB_FAMILY_RESPONSE_REQUEST, "1:41");
  EXPECT_TRUE(RequestIDs().empty());
  EXPECT_EQ(family.Data()->joinrequest_size(), 0);
  EXPECT_EQ(family.Data()->members_size(), 5);
  Requests().UIButton_Refuse->onClick.Invoke();
  EXPECT_EQ(r.LastNotification(), "Không có dữ liệu!");
  // Result 0: nothing.
  r.Receive(CMD_RB_FAMILY_RESPONSE_REQUEST, "0:40");
  EXPECT_EQ(family.Data()->members_size(), 5);
}

TEST_F(FamilyWindowTest, AKickReplyRemovesTheMemberAndItsSelectionARankReplyRedrawsIt) {
  ::game::UIFamily& family = Open(1);
  Select(kFamilyMember);
  ASSERT_TRUE(ActionsShown());
  // The first number is the result and the second the role id.
  r.Receive(CMD_RB_FAMILY_KICKMEMBER, "0:30");
  EXPECT_EQ(family.Data()->members_size(), 4) << "a failed kick keeps the member";
  r.Receive(CMD_RB_FAMILY_KICKMEMBER, "1:30");
  // Four members less the expelled one.
  EXPECT_EQ(family.Data()->members_size(), 3);
  EXPECT_FALSE(Members().FindRow(kFamilyMember));
  EXPECT_FALSE(ActionsShown());
  EXPECT_FALSE(Members().selectedMember);
  // The action buttons are hidden with the selection, so the listeners are run directly.
  Members().UIButton_KickOut->onClick.Invoke();
  EXPECT_EQ(r.LastNotification(), "Hãy chọn một thành viên!");

  // Role id, then the new rank.
  r.Receive(CMD_RB_FAMILY_CHANGE_RANK, "21:0");
  EXPECT_EQ(Members().FindRow(21)->UIText_MemberRank->text(), "Thành viên");
  // With role 30 gone the list is 20, 1, 21, so index 2 is the deputy just changed. The record is
  // updated as well as the row.
  EXPECT_EQ(family.Data()->members(2).rank(), 0);
  r.Receive(CMD_RB_FAMILY_CHANGE_RANK, "99:2");  // nobody listed: nothing

  ChangeSlogenFamily slogan;
  slogan.set_familyid(9);
  slogan.set_slogen("Mới <b>");
  r.Receive(CMD_RB_FAMILY_CHANGENOTIFY, slogan.SerializeAsString());
  // The label gets the escaped text, while the editor keeps the raw one; otherwise the wrapping
  // would turn up in the text being edited.
  EXPECT_EQ(family.UIText_FamilySlogan->text(), "Mới <noparse><</noparse>b>");
  EXPECT_EQ(family.UI_ChangeSloganFrame->CurrentSlogan(), "Mới <b>");

  // Replies can arrive after the window was closed, when there is no family left to change. They
  // must not log a command error.
  Zone().ClosUIFamily();
  r.Receive(CMD_RB_FAMILY_KICKMEMBER, "1:20");
  r.Receive(CMD_RB_FAMILY_RESPONSE_REQUEST, "200:40:Lão Hổ:3:0:55:300:1");
  r.Receive(CMD_RB_FAMILY_CHANGENOTIFY, slogan.SerializeAsString());
  EXPECT_EQ(r.w.log.Text("Error").find("Command "), std::string::npos) << "dropped quietly";
}

TEST_F(FamilyWindowTest, TheEditorsAreForLeaderAndDeputiesAndRefuseABlankText) {
  ::game::UIFamily& family = Open(2);
  family.UIButton_ChangeSlogan->Click();
  ASSERT_TRUE(family.UI_ChangeSloganFrame->gameObject().activeSelf());
  EXPECT_FALSE(family.UI_FamilyMembersFrame->gameObject().activeSelf());
  // Spaces and a tab alone count as blank, so the notice appears and nothing is sent.
  family.UI_ChangeSloganFrame->SetCurrentSlogan(" \t  ");
  family.UI_ChangeSloganFrame->UIButton_Accept->Click();
  EXPECT_EQ(r.LastNotification(), "Chưa nhập tôn chỉ!");
  EXPECT_TRUE(r.w.SentOf(CMD_RB_FAMILY_CHANGENOTIFY).empty());
  // Blanks at both ends go and each run inside becomes one space, so "Một", a tab, two spaces and
  // "lòng" are sent as "Một lòng".
  family.UI_ChangeSloganFrame->SetCurrentSlogan("  Một\t  lòng ");
  family.UI_ChangeSloganFrame->UIButton_Accept->Click();
  ASSERT_EQ(r.w.SentOf(CMD_RB_FAMILY_CHANGENOTIFY).size(), 1u);
  ChangeSlogenFamily sent;
  ASSERT_TRUE(sent.ParseFromString(r.w.SentOf(CMD_RB_FAMILY_CHANGENOTIFY)[0].payload));
  EXPECT_EQ(sent.familyid(), 9);
  EXPECT_EQ(sent.slogen(), "Một lòng");
  family.UI_ChangeSloganFrame->UIButton_Back->Click();
  EXPECT_TRUE(family.UI_FamilyMembersFrame->gameObject().activeSelf());

  family.UIButton_ChangeAskToJoinFamilyRequirement->Click();
  ASSERT_TRUE(family.UI_ChangeFamilyJoinRequirementFrame->gameObject().activeSelf());
  family.UI_ChangeFamilyJoinRequirementFrame->SetCurrentAskToJoinRequirement(" ");
  family.UI_ChangeFamilyJoinRequirementFrame->UIButton_Accept->Click();
  // The requirement editor refuses a blank text with the same notice as the slogan editor.
  EXPECT_EQ(r.LastNotification(), "Chưa nhập tôn chỉ!");
  family.UI_ChangeFamilyJoinRequirementFrame->SetCurrentAskToJoinRequirement("Cấp 50");
  family.UI_ChangeFamilyJoinRequirementFrame->UIButton_Accept->Click();
  ASSERT_EQ(r.w.SentOf(CMD_RB_FAMILY_CHANGE_REQUESTJOIN_NOTIFY).size(), 1u);
  // Cancel leads back to the member list, as Back does in the slogan editor.
  family.UI_ChangeFamilyJoinRequirementFrame->UIButton_Cancel->Click();
  EXPECT_TRUE(family.UI_FamilyMembersFrame->gameObject().activeSelf());

  // Demoted while the window is open: the same notice for both editors.
  r.w.role->set_familyrank(0);
  family.UIButton_ChangeSlogan->Click();
  EXPECT_EQ(r.LastNotification(), "Chỉ có tộc trưởng hoặc tộc phó mới có quyền sửa tôn chỉ gia tộc.");
  family.UIButton_ChangeAskToJoinFamilyRequirement->Click();
  EXPECT_EQ(r.LastNotification(), "Chỉ có tộc trưởng hoặc tộc phó mới có quyền sửa tôn chỉ gia tộc.");
  EXPECT_TRUE(family.UI_FamilyMembersFrame->gameObject().activeSelf());
}

TEST_F(FamilyWindowTest, TheRequestTimeReadsHourMinuteDayMonthYearAndAnUnreadableOneIsEmpty) {
  Family f = FamilyTestFamily(1);
  // Shown to the minute: the 9 seconds of 14:07:09 are left out.
  f.mutable_joinrequest(0)->set_timerequest(639083164291234567);  // 2026-03-05 14:07:09
  // A negative time can't be read as a date and gives an empty label, not a made-up one.
  f.mutable_joinrequest(1)->set_timerequest(-1);
  r.w.role->set_familyrank(1);
  // Opened through the zone with the changed record, since Open builds its own family without
  // request times.
  Zone().OpenUIFamily(f);
  std::vector<UIFamily_AskToJoinFrame_PlayerInfo*> rows = Requests().Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->UIText_DateJoinFamily->text(), "14:07 - 05/03/2026");
  EXPECT_EQ(rows[1]->UIText_DateJoinFamily->text(), "");
  // A row given no request clears its labels, so the former player's name and level don't remain.
  rows[1]->SetData(std::nullopt);
  EXPECT_EQ(rows[1]->UIText_PlayerName->text(), "");
  EXPECT_EQ(rows[1]->UIText_PlayerLevel->text(), "");
}

}  // namespace
}  // namespace game
