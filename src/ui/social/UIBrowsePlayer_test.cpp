/*
 * Checks the player search from the server replies down to the packets its buttons send. Most
 * cases use BrowseScreen, which feeds a search reply into a replayed HUD and steps a frame, then
 * clicks real buttons and compares notices and sent payloads. The location report runs on
 * BrowseLocationTest instead, because its link has to make the leader walk across a map. Cases
 * clear the sent list just before the clicks they measure, so traffic from opening the window does
 * not count.
 */
#include "ui/social/UIBrowsePlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/RichText.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/ChatRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIRichText.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "ui/social/SocialTemplates.h"
#include "world/InputTestSupport.h"
#include "world/GMapData.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

std::string BrowseLastNotice(const testing::HudReplay& r) {
  // With no notice yet this gives an empty string, so a missing notice shows up as a failed
  // comparison instead of a read past an empty vector.
  const std::vector<std::string> told = r.Notifications();
  return told.empty() ? std::string() : told.back();
}

// The guild name carries tags to show that they are escaped, and no faction is set, which the
// popup shows as "Không rõ". A teamID of -1 stands for no team.
RoleDataMini BrowsedPlayer(int roleID, const std::string& name, int teamID = -1) {
  RoleDataMini r;
  r.set_roleid(roleID);
  r.set_rolename(name);
  r.set_level(30);
  r.set_teamid(teamID);
  r.set_guildname("Bang <i>x</i>");
  r.set_familyname("Nhà");
  return r;
}

std::vector<std::string> BrowseSent(const testing::HudReplay& r, TCPGameServerCmds cmd) {
  std::vector<std::string> texts;
  for (const auto& s : r.w.SentOf(cmd)) texts.push_back(s.payload);
  return texts;
}

// The browser opened by a search reply, its first frame run.
struct BrowseScreen {
  testing::HudReplay r;
  explicit BrowseScreen(const std::vector<RoleDataMini>& found) {
    RegisterSocialTemplates();
    // An empty list opens the browser too, which the search test relies on.
    r.Receive(CMD_RB_BROWSE_PLAYER, testing::ListPayload(found));
    r.w.Step();
  }
  UIBrowsePlayer& browser() const { return *r.zone().UIBrowsePlayer.Get(); }
  UIBrowsePlayer_PlayerInfoPopup& popup() const { return *browser().UI_PlayerInfoPopup; }
  // The popup of the n-th found player.
  UIBrowsePlayer_PlayerInfoPopup& Pick(std::size_t n) const {
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
    // void. An n past the rows throws from at().
    EXPECT_TRUE(browser().Rows().at(n)->UIButton->Click());
    return popup();
  }
};

TEST(UIBrowsePlayerTest, TheSearchReplyOpensTheBrowserAndAnotherReplacesItsRows) {
  testing::HudReplay r;
  RegisterSocialTemplates();
  r.Receive(CMD_RB_CHECK_PLAYER_LOCATION, BrowsedPlayer(7, "Bảy").SerializeAsString());
  EXPECT_FALSE(r.zone().UIBrowsePlayer.IsOpen()) << "the location reply opens nothing";
  r.Receive(CMD_RB_BROWSE_PLAYER, testing::ListPayload(std::vector{BrowsedPlayer(7, "Bảy"), BrowsedPlayer(8, "<b>")}));
  r.w.Step();
  UIBrowsePlayer* browser = r.zone().UIBrowsePlayer.Get();
  ASSERT_TRUE(browser);
  ASSERT_EQ(browser->Rows().size(), 2u);
  // A name that looks like a tag must show as typed, so the label holds the escaped form.
  EXPECT_EQ(browser->Rows()[1]->UIText_Name->text(), engine::EscapeRichText("<b>"));
  r.Receive(CMD_RB_BROWSE_PLAYER, testing::ListPayload(std::vector{BrowsedPlayer(9, "Chín")}));
  r.w.Step();
  // The same pointer shows that the second reply refilled the open window and did not make a new
  // one.
  EXPECT_EQ(r.zone().UIBrowsePlayer.Get(), browser);
  ASSERT_EQ(browser->Rows().size(), 1u);
  EXPECT_EQ(browser->Players().at(0).roleid(), 9);
  EXPECT_EQ(browser->Rows()[0]->UIText_Name->text(), "Chín");
}

TEST(UIBrowsePlayerTest, TheSearchSendsTheNormalisedNameAndRefusesABlankOne) {
  BrowseScreen s({});
  // Dropped so that the empty check below covers the three blank searches alone.
  s.r.w.sent.clear();
  for (const char* blank : {"", "   ", "\t"}) {
    s.browser().UIInput_PlayerName->SetText(blank);
    ASSERT_TRUE(s.browser().UIButton_Search->Click());
    EXPECT_EQ(BrowseLastNotice(s.r), "Hãy nhập tên người chơi để tìm kiếm!");
  }
  EXPECT_TRUE(s.r.w.sent.empty());
  // The outer blanks go and the inner run of space, tab and space becomes one space, giving "Lý
  // Long".
  s.browser().UIInput_PlayerName->SetText("  Lý \t Long ");
  ASSERT_TRUE(s.browser().UIButton_Search->Click());
  EXPECT_EQ(BrowseSent(s.r, CMD_RB_BROWSE_PLAYER), std::vector<std::string>{"Lý Long"});
}

TEST(UIBrowsePlayerTest, ThePopupSendsEachActionAndRefusesAPlayerAlreadyRelated) {
  BrowseScreen s({BrowsedPlayer(7, "Bảy"), BrowsedPlayer(8, "Tám")});
  UIBrowsePlayer_PlayerInfoPopup& popup = s.Pick(0);
  EXPECT_TRUE(popup.Visible());
  EXPECT_EQ(popup.UIText_Name->text(), "Bảy");
  EXPECT_EQ(popup.UIText_Level->text(), "30");
  EXPECT_EQ(popup.UIText_GuildName->text(), engine::EscapeRichText("Bang <i>x</i>"));
  EXPECT_EQ(popup.UIText_FactionName->text(), "Không rõ");

  // No relation list yet: nothing matches.
  s.r.w.sent.clear();
  for (engine::Button* b : {popup.UIButton_AddFriend.get(), popup.UIButton_AddToBlackList.get(),
                            popup.UIButton_AddEnemy.get(), popup.UIButton_CheckLocation.get()}) {
    ASSERT_TRUE(b->Click());
  }
  // A friend request carries just the role id. The other two adds share one command and differ in
  // the last field: 1 for the block list, 2 for an enemy, in the order of the clicks.
  EXPECT_EQ(BrowseSent(s.r, CMD_SPR_ASKFRIEND), std::vector<std::string>{"7"});
  EXPECT_EQ(BrowseSent(s.r, CMD_SPR_ADDFRIEND), (std::vector<std::string>{"-1:7:Bảy:1", "-1:7:Bảy:2"}));
  EXPECT_EQ(BrowseSent(s.r, CMD_RB_CHECK_PLAYER_LOCATION), std::vector<std::string>{"7"});

  ASSERT_TRUE(popup.UIButton_PrivateChat->Click());
  EXPECT_EQ(RBGlobal::LastPrivateToRoleName, "Bảy");

  // A relation of any kind refuses all three adds; another player's is no match.
  FriendData blocked;
  blocked.set_dbid(1);
  // The match is on the other player's role id, so this entry stops the adds for 7 and leaves 8
  // free.
  blocked.set_otherroleid(7);
  blocked.set_friendtype(1);
  Global::Data->FriendDataList = std::vector<FriendData>{blocked};
  s.r.w.sent.clear();
  for (engine::Button* b :
       {popup.UIButton_AddFriend.get(), popup.UIButton_AddToBlackList.get(), popup.UIButton_AddEnemy.get()}) {
    ASSERT_TRUE(b->Click());
    EXPECT_EQ(BrowseLastNotice(s.r), "Người chơi đã tồn tại trong danh sách bạn bè, kẻ thù hoặc danh sách chặn!");
  }
  EXPECT_TRUE(s.r.w.sent.empty());
  ASSERT_TRUE(s.Pick(1).UIButton_AddFriend->Click());
  EXPECT_EQ(BrowseSent(s.r, CMD_SPR_ASKFRIEND), std::vector<std::string>{"8"});
}

TEST(UIBrowsePlayerTest, TheTeamRequestsGoOnlyByTheirConditions) {
  // Inviting needs a team of one's own led by role 1 and a target without a team; asking needs the
  // reverse, no team here and one there. The rows {3, 1, -1} and {3, 2, -1} differ in the leader
  // alone, and just the first may invite.
  const struct {
    int myTeam, myLeader, theirTeam;
    bool invite, ask;
  } cases[] = {
      {-1, 0, -1, false, false}, {-1, 0, 5, false, true}, {3, 1, -1, true, false},
      {3, 2, -1, false, false},  {3, 1, 5, false, false}, {3, 2, 5, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.myTeam) + " " + std::to_string(c.myLeader) + " " + std::to_string(c.theirTeam));
    BrowseScreen s({BrowsedPlayer(7, "Bảy", c.theirTeam)});
    // Set after the browser is open, so the buttons must go by the role as it stands when the
    // player is picked or later.
    s.r.w.role->set_teamid(c.myTeam);
    s.r.w.role->set_teamleaderroleid(c.myLeader);
    UIBrowsePlayer_PlayerInfoPopup& popup = s.Pick(0);
    s.r.w.sent.clear();
    ASSERT_TRUE(popup.UIButton_InviteToTeam->Click());
    ASSERT_TRUE(popup.UIButton_AskToJoinTeam->Click());
    EXPECT_EQ(BrowseSent(s.r, CMD_RB_INVITETOTEAM).size(), c.invite ? 1u : 0u);
    EXPECT_EQ(BrowseSent(s.r, CMD_RB_ASKTOJOINTEAM).size(), c.ask ? 1u : 0u);
  }
}

// The location report on the open input world of map 5.
struct BrowseLocationTest : ::testing::Test, testing::InputWorld {
  BrowseLocationTest() {
    RegisterSocialTemplates();
    scene->MapCode = 5;
    leader->RoleData->set_mapcode(5);
    Config::Map map;
    map.ID = 5;
    map.Name = "Thành Đô";
    // The report looks the map up by its code, so map 5 must be listed before a link can appear.
    Loader::Maps.Set(5, map);
    PlayZone::GlobalPlayZone()->ShowUIBrowsePlayer();
    Step(0.02f);
  }
  UIBrowsePlayer& browser() const { return *PlayZone::GlobalPlayZone()->UIBrowsePlayer.Get(); }
};

TEST_F(BrowseLocationTest, AListedMapLinksAWalkToTheCellAndAnotherReadsACopyScene) {
  RoleDataMini there = BrowsedPlayer(7, "Bảy");
  // The position is given in grid cells, here 15 and 6, and the link text shows those same
  // numbers.
  there.set_mapcode(5);
  there.set_posx(15);
  there.set_posy(6);
  there.set_avartaid(2);
  browser().ShowPlayerLocationReport(there);
  UIBrowsePlayer_PlayerLocationReport& report = *browser().UI_PlayerLocationReport;
  ASSERT_TRUE(report.Visible());
  EXPECT_EQ(report.UIText_Name->text(), "Bảy");
  EXPECT_EQ(report.UIText_FamilyName->text(), "Nhà");
  EXPECT_EQ(report.UIText_Location->Text(),
            "<link=\"GoToTarget\"><color=green>Thành Đô</color> <color=#05c9ff>(15, 6)</color></link>");
  ASSERT_TRUE(report.UIText_Location->ClickAt(0));
  // At least two steps run before IsMoving can end the loop, since the walk may not have begun
  // yet; 200 steps bound a walk that does not end.
  for (int i = 0; i < 200 && (i < 2 || leader->IsMoving); ++i) Step(0.1f);
  EXPECT_EQ(leader->Coordinate(), Point(15 * map->GridSizeX, 6 * map->GridSizeY)) << "the cell's world position";

  // The fixture lists map 5 and not 77, so the text becomes a plain label with no link to click.
  there.set_mapcode(77);
  browser().ShowPlayerLocationReport(there);
  EXPECT_EQ(report.UIText_Location->Text(), "Phụ bản");
  EXPECT_FALSE(report.UIText_Location->ClickAt(0));
  ASSERT_TRUE(report.UIButton_Close->Click());
  EXPECT_FALSE(report.Visible());
}

}  // namespace
}  // namespace game
