/*
 * Drives the friend window through a replayed HUD: server replies go in, and the tests read the
 * drawn labels, the button states and the payloads sent back. FriendBoxScreen opens the window
 * with a list reply, and presses go through the window's own buttons and toggles. The helpers
 * return plain lists of strings, so one comparison checks content, order and count.
 */
#include "ui/social/UIFriendBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RichText.h"
#include "engine/Toggle.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/ChatRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "ui/social/SocialTemplates.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

std::string FriendBoxLastNotice(const testing::HudReplay& r) {
  const std::vector<std::string> told = r.Notifications();
  return told.empty() ? std::string() : told.back();
}

// Level and online state follow from dbID, so the expected labels can be worked out: ID 1 gives
// level 11 and online, ID 2 gives level 12 and offline.
FriendData FriendBoxEntry(int dbID, int roleID, const std::string& name, int type) {
  FriendData f;
  f.set_dbid(dbID);
  f.set_otherroleid(roleID);
  f.set_otherrolename(name);
  f.set_friendtype(type);
  f.set_otherlevel(10 + dbID);
  f.set_onlinestate(dbID % 2);
  return f;
}

RoleDataMini FriendBoxAsker(int roleID, const std::string& name) {
  RoleDataMini r;
  r.set_roleid(roleID);
  r.set_rolename(name);
  return r;
}

// Read from the live rows' labels, so this is the text as drawn, after escaping, in row order.
std::vector<std::string> FriendBoxNames(const UIFriendBox& box) {
  std::vector<std::string> names;
  for (UIFriendBox_PlayerInfo* row : box.Rows()) names.push_back(row->UIText_Name->text());
  return names;
}

std::vector<std::string> FriendBoxAskerNames(const UIFriendBox& box) {
  std::vector<std::string> names;
  for (UIFriendBox_AskToBeFriendFrame_PlayerInfo* row : box.UI_AskToBeFriendFrame->Rows())
    names.push_back(row->UIText_Name->text());
  return names;
}

// Payloads of one command in the order sent; comparing with a one-element vector also proves that
// it was sent once.
std::vector<std::string> FriendBoxSent(const testing::HudReplay& r, TCPGameServerCmds cmd) {
  std::vector<std::string> texts;
  for (const auto& s : r.w.SentOf(cmd)) texts.push_back(s.payload);
  return texts;
}

// The window opened by the list reply, its first frame run.
struct FriendBoxScreen {
  testing::HudReplay r;
  // The templates are registered before the reply, because the reply opens the window that is
  // built from them.
  explicit FriendBoxScreen(const std::vector<FriendData>& list) {
    RegisterSocialTemplates();
    r.Receive(CMD_SPR_GETFRIENDS, testing::ListPayload(list));
    r.w.Step();
  }
  UIFriendBox& box() const { return *r.zone().UIFriendBox.Get(); }
  std::string page() const { return box().UIText_CurrentPage->text(); }
  bool previous() const { return box().UIButton_PreviousPage->interactable; }
  bool next() const { return box().UIButton_NextPage->interactable; }
};

// Seven friends give (7 + 5) / 6 = 2 pages, six rows and then one. The blocked name holds markup
// to show that names are escaped, and the entry of type 5 must appear under none of the toggles.
TEST(UIFriendBoxTest, SevenFriendsMakeTwoPagesAndEachToggleShowsItsList) {
  std::vector<FriendData> list;
  for (int i = 1; i <= 7; ++i) list.push_back(FriendBoxEntry(i, 100 + i, "F" + std::to_string(i), 0));
  list.push_back(FriendBoxEntry(20, 120, "<b>Chặn</b>", 1));
  list.push_back(FriendBoxEntry(30, 130, "Thù1", 2));
  list.push_back(FriendBoxEntry(31, 131, "Thù2", 5));  // not a list of the window
  list.push_back(FriendBoxEntry(32, 132, "Thù3", 2));
  FriendBoxScreen s(list);
  ASSERT_TRUE(s.r.zone().UIFriendBox.IsOpen());
  EXPECT_EQ(s.page(), "1/2");
  EXPECT_EQ(FriendBoxNames(s.box()), (std::vector<std::string>{"F1", "F2", "F3", "F4", "F5", "F6"}));
  EXPECT_FALSE(s.previous());
  EXPECT_TRUE(s.next());
  UIFriendBox_PlayerInfo& first = *s.box().Rows()[0];
  EXPECT_EQ(first.UIText_Level->text(), "11");
  EXPECT_EQ(first.UIText_OnlineState->text(), "<color=green>[ONL]</color>");
  EXPECT_EQ(s.box().Rows()[1]->UIText_OnlineState->text(), "<color=red>[OFF]</color>");
  // The entry sets no faction, and this is the label for that case.
  EXPECT_EQ(first.UIText_FactionName->text(), "Không rõ");

  ASSERT_TRUE(s.box().UIButton_NextPage->Click());
  EXPECT_EQ(s.page(), "2/2");
  EXPECT_EQ(FriendBoxNames(s.box()), std::vector<std::string>{"F7"});
  EXPECT_TRUE(s.previous());
  EXPECT_FALSE(s.next());

  const struct {
    engine::Toggle* toggle;
    const char* page;
    std::vector<std::string> names;
  } lists[] = {
      {s.box().UIToggle_EnemyList.get(), "1/1", {"Thù1", "Thù3"}},
      {s.box().UIToggle_BlackList.get(), "1/1", {engine::EscapeRichText("<b>Chặn</b>")}},
      {s.box().UIToggle_FriendList.get(), "1/2", {"F1", "F2", "F3", "F4", "F5", "F6"}},
  };
  // The friends come last: their list is the one shown at the start, so by then another is showing
  // and the click is a real switch.
  for (const auto& l : lists) {
    SCOPED_TRACE(l.page);
    ASSERT_TRUE(l.toggle->Click());
    EXPECT_EQ(s.page(), l.page) << "a switch starts on the first page";
    EXPECT_EQ(FriendBoxNames(s.box()), l.names);
  }
}

// No entries give (0 + 5) / 6 = 0 pages, and the cap brings page 1 down to 0, which turns both
// buttons off. The toggle sets page 1 again and must end at the same text.
TEST(UIFriendBoxTest, AnEmptyListReadsZeroOfZeroWithBothPageButtonsOff) {
  FriendBoxScreen s({});
  EXPECT_EQ(s.page(), "0/0");
  EXPECT_FALSE(s.previous());
  EXPECT_FALSE(s.next());
  EXPECT_TRUE(s.box().Rows().empty());
  ASSERT_TRUE(s.box().UIToggle_EnemyList->Click());
  EXPECT_EQ(s.page(), "0/0");
}

TEST(UIFriendBoxTest, TheRepliesRedrawTheOpenList) {
  FriendBoxScreen s({FriendBoxEntry(1, 101, "An", 0), FriendBoxEntry(2, 102, "Bình", 0)});
  // DbID 1 is already listed, so its record takes the old one's place; DbID 3 is new and goes to
  // the end.
  s.r.Run(R"([
    {"cmd": 143, "record": "FriendData", "fields": {"DbID": 1, "OtherRoleID": 101, "OtherRoleName": "An mới", "FriendType": 0}},
    {"cmd": 143, "record": "FriendData", "fields": {"DbID": 3, "OtherRoleID": 103, "OtherRoleName": "Chi", "FriendType": 0}}
  ])");
  EXPECT_EQ(FriendBoxNames(s.box()), (std::vector<std::string>{"An mới", "Bình", "Chi"})) << "replaced, then appended";
  s.r.Receive(CMD_SPR_ADDFRIEND, FriendBoxEntry(2, 102, "Bình", 2).SerializeAsString());
  EXPECT_EQ(FriendBoxNames(s.box()), (std::vector<std::string>{"An mới", "Chi"})) << "moved to the enemies";
  s.r.Receive(CMD_SPR_REMOVEFRIEND, "3:1:0");
  EXPECT_EQ(FriendBoxNames(s.box()), std::vector<std::string>{"An mới"});
  EXPECT_EQ(s.page(), "1/1");

  // The address is compared after a second list reply, which must refill this window and not open
  // another.
  UIFriendBox* box = &s.box();
  s.r.Receive(CMD_SPR_GETFRIENDS, testing::ListPayload(std::vector<FriendData>{FriendBoxEntry(9, 109, "Chín", 0)}));
  EXPECT_EQ(s.r.zone().UIFriendBox.Get(), box) << "the open window is kept";
  EXPECT_EQ(FriendBoxNames(s.box()), std::vector<std::string>{"Chín"});
}

// The relation has DbID 4 and role ID 104, so the payloads show which of the two each action
// sends: browsing uses the role ID, removal the DbID.
TEST(UIFriendBoxTest, TheActionBoxSendsForItsEntryAndGoesWithIt) {
  FriendBoxScreen s({FriendBoxEntry(4, 104, "Bốn", 0), FriendBoxEntry(5, 105, "Năm", 0)});
  UIFriendBox_InteractionBox& actions = *s.box().UI_InteractionBox;
  EXPECT_FALSE(actions.Visible());
  ASSERT_TRUE(s.box().Rows()[0]->UIButton->Click());
  EXPECT_TRUE(actions.Visible());
  s.r.w.sent.clear();
  ASSERT_TRUE(actions.UIButton_BrowseInfo->Click());
  ASSERT_TRUE(actions.UIButton_Remove->Click());
  EXPECT_EQ(FriendBoxSent(s.r, CMD_RB_GET_PLAYER_INFO), std::vector<std::string>{"104"});
  EXPECT_EQ(FriendBoxSent(s.r, CMD_SPR_REMOVEFRIEND), std::vector<std::string>{"4:1"});

  // A refresh that keeps the entry keeps the box; its removal drops both.
  s.r.Receive(CMD_SPR_ADDFRIEND, FriendBoxEntry(6, 106, "Sáu", 0).SerializeAsString());
  EXPECT_TRUE(actions.Visible());
  // The press on Remove left the entry listed; this reply takes DbID 4 out, and the redraw then
  // finds the selection unlisted and hides the box.
  s.r.Receive(CMD_SPR_REMOVEFRIEND, "4:1:0");
  EXPECT_FALSE(actions.Visible());
  EXPECT_FALSE(actions.UIButton_Remove->Click()) << "a hidden box takes no press";
}

TEST(UIFriendBoxTest, TheRequestFrameFollowsTheAsksAndItsSelection) {
  FriendBoxScreen s({});
  // This request comes before the frame is opened and is drawn by Show; the next one comes while
  // it is open and needs a redraw.
  s.r.Receive(CMD_SPR_ASKFRIEND, FriendBoxAsker(7, "Bảy").SerializeAsString());
  ASSERT_TRUE(s.box().UIButton_AskToBeFriendList->Click());
  UIFriendBox_AskToBeFriendFrame& frame = *s.box().UI_AskToBeFriendFrame;
  EXPECT_TRUE(frame.Visible());
  EXPECT_EQ(FriendBoxAskerNames(s.box()), std::vector<std::string>{"Bảy"});
  s.r.Receive(CMD_SPR_ASKFRIEND, FriendBoxAsker(8, "Tám").SerializeAsString());
  EXPECT_EQ(FriendBoxAskerNames(s.box()), (std::vector<std::string>{"Bảy", "Tám"})) << "146 redraws the shown frame";

  s.r.w.sent.clear();
  const std::size_t told = s.r.Notifications().size();
  ASSERT_TRUE(frame.UIButton_Add->Click());
  ASSERT_TRUE(frame.UIButton_Reject->Click());
  EXPECT_TRUE(s.r.w.sent.empty()) << "no selection";
  EXPECT_EQ(s.r.Notifications().size(), told + 2);
  EXPECT_EQ(FriendBoxLastNotice(s.r), "Hãy chọn một người chơi trong danh sách chờ!");

  // The selected asker is refused by the leader elsewhere: the row and the selection go.
  ASSERT_TRUE(frame.Rows()[1]->UIButton->Click());
  ASSERT_TRUE(frame.selectedPlayer);
  // Asker 8 leaves the list, so the redraw has no row for the selection and clears it; the Add
  // below must then send nothing.
  s.r.Receive(CMD_SPR_REJECTFRIEND, "1:8");
  EXPECT_EQ(FriendBoxAskerNames(s.box()), std::vector<std::string>{"Bảy"});
  EXPECT_FALSE(frame.selectedPlayer);
  ASSERT_TRUE(frame.UIButton_Add->Click());
  EXPECT_TRUE(s.r.w.sent.empty());

  // Neither press clears the selection, so both commands go out for asker 7; it lasts until a
  // reply removes the asker.
  ASSERT_TRUE(frame.Rows()[0]->UIButton->Click());
  ASSERT_TRUE(frame.UIButton_Reject->Click());
  ASSERT_TRUE(frame.UIButton_Add->Click());
  EXPECT_EQ(FriendBoxSent(s.r, CMD_SPR_REJECTFRIEND), std::vector<std::string>{"7"});
  EXPECT_EQ(FriendBoxSent(s.r, CMD_SPR_ADDFRIEND), std::vector<std::string>{"-1:7:Bảy:0"});

  // The accepted relation clears the asker from the shown frame.
  s.r.Receive(CMD_SPR_ADDFRIEND, FriendBoxEntry(1, 7, "Bảy", 0).SerializeAsString());
  EXPECT_TRUE(FriendBoxAskerNames(s.box()).empty());
  EXPECT_FALSE(frame.selectedPlayer);
  ASSERT_TRUE(frame.UIButton_Close->Click());
  EXPECT_FALSE(frame.Visible());
}

}  // namespace
}  // namespace game
