/*
 * Feeds name, title, rank, repute, mount and prestige commands to a running client and checks the
 * stored records along with what the heads and the role panel show. TitleReplay prepares a scene
 * with drawn heads for the tests that look at them; the others make do with a plain Replay.
 * Expected values are cumulative, since the steps of a test act on the same records. The last test
 * goes the other way and checks the requests the client sends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/Camera.h"
#include "engine/Label.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBUIElementPoolManager.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/UIRolePart.h"
#include "world/objects/Character.h"
#include "world/objects/HeadWidgets.h"
#include "world/objects/Monster.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The map with the head widgets and the HUD's role panel; player 7 and monster 8 in view, their
// heads drawn.
struct TitleReplay : Replay {
  std::shared_ptr<RoleData> seven;
  std::shared_ptr<GSprite> sevenSprite, eightSprite;

  // The order counts. Templates and pool models are in place before the steps that fill the pool,
  // and the characters are loaded after the map, so that their heads have widgets to draw from.
  TitleReplay() {
    WithCanvas();
    RegisterHudTemplates();
    RegisterHeadWidgetTemplates();
    auto* widgets = w.loop.scene().CreateObject("RBUIElementPoolManager")->AddComponent<RBUIElementPoolManager>();
    widgets->Models = HeadWidgetPoolModels();
    engine::SceneObject* eye = w.loop.scene().CreateObject("MainCamera");
    // Close to where player 7 and monster 8 are loaded, at 600,300 and 500,300.
    eye->transform().localPosition = {640, 360, -10};
    Global::MainCamera = eye->AddComponent<engine::Camera>();
    w.zone->InitPlayerSelfInfo();
    w.Step(4);  // the widget pool fills
    w.LoadMap();
    seven = w.Other(7);
    w.scene().ToLoadOtherRole(seven, 600, 300, 0, 1);
    w.Monster(8)->set_rolename("Sói");
    w.scene().ToLoadMonster(Global::Data->SystemMonsters[8], 500, 300, 0);
    // Heads take some frames to appear. The wait ends as soon as all three are there and gives up
    // after 60 steps without failing, which is why tests assert the heads they need first.
    for (int i = 0; i < 60 && !(Head(7) && MonsterHead(8) && Head(1)); ++i) w.Step();
  }
  // Null while the sprite, its character or the header is missing. The pointer is borrowed from
  // the character and is looked up afresh on each call.
  UIRoleHeader* Head(int id) const {
    auto* view = dynamic_cast<Character*>(Sprite(id) ? Sprite(id)->ComponentCharacter() : nullptr);
    return view ? view->UIHeader.get() : nullptr;
  }
  UIMonsterHeader* MonsterHead(int id) const {
    auto* view = dynamic_cast<Monster*>(Sprite(id) ? Sprite(id)->ComponentMonster() : nullptr);
    return view ? view->UIHeader.get() : nullptr;
  }
  std::shared_ptr<GSprite> Sprite(int id) const { return w.zone->scene->FindSprite(std::int64_t{id}); }
  std::string Errors() const { return w.log.Text("Error"); }
  // Goes in as a received command, so parsing and dispatch are exercised together with the
  // handler.
  void Name(int id, const std::string& name) {
    Receive(CMD_RB_UPDATE_NAME, Rec("G2C_RoleNameChanged", {{"RoleID", id}, {"RoleName", name}}));
  }
};

// Ids 1, 7 and 8 take the handler's three branches in turn: leader, other player, monster. An
// unknown id, a broken record and a closed panel follow.
TEST(NameAndTitleHandlersTest, ARenameReachesTheRecordTheHeadThePanelAndTheNameTable) {
  TitleReplay r;
  ASSERT_TRUE(r.Head(1) && r.Head(7) && r.MonsterHead(8));
  ASSERT_TRUE(r.w.zone->UIRolePart.IsOpen());

  r.Name(1, "Tân Tôi");
  EXPECT_EQ(r.w.role->rolename(), "Tân Tôi");
  EXPECT_EQ(r.Head(1)->UIText_Name->text(), "Tân Tôi");
  EXPECT_EQ(r.w.zone->UIRolePart.Get()->RoleName(), "Tân Tôi");

  r.Name(7, "Bảy");
  // Held by reference, so the checks further down see the table as it is after the later renames.
  const auto& byName = Global::Data->OtherRolesByName;
  EXPECT_EQ(r.seven->rolename(), "Bảy");
  EXPECT_EQ(r.Head(7)->UIText_Name->text(), "Bảy");
  EXPECT_FALSE(byName.contains("P7")) << "the old name is dropped";
  ASSERT_TRUE(byName.contains("Bảy"));
  EXPECT_EQ(byName.at("Bảy"), r.seven);
  EXPECT_EQ(r.w.zone->UIRolePart.Get()->RoleName(), "Tân Tôi") << "only the leader's name reaches the panel";

  r.Name(8, "Sói đỏ");
  EXPECT_EQ(Global::Data->SystemMonsters[8]->rolename(), "Sói đỏ");
  EXPECT_EQ(r.MonsterHead(8)->UIText_Name->text(), "Sói đỏ");

  // Someone the client does not know, and a record cut short.
  r.Name(99, "Lạ");
  EXPECT_FALSE(byName.contains("Lạ"));
  const std::string before = r.Errors();
  // The bytes 12 09 announce a field of nine bytes and stop there, so the record does not parse
  // and no name changes.
  r.Receive(CMD_RB_UPDATE_NAME, "\x12\x09");
  EXPECT_NE(r.Errors().find("Command 50068 CMD_RB_UPDATE_NAME dropped"), std::string::npos);
  EXPECT_EQ(r.seven->rolename(), "Bảy");

  // Without the panel the leader's name still changes.
  r.w.zone->UIRolePart.Close();
  // The handler writes the record before it looks for the panel, and skips the panel when there is
  // none.
  r.Name(1, "Tôi");
  EXPECT_EQ(r.w.role->rolename(), "Tôi");
}

TEST(NameAndTitleHandlersTest, TitlesReachPlayersAndMonstersWithTheirHeads) {
  TitleReplay r;
  ASSERT_TRUE(r.Head(7) && r.MonsterHead(8));
  r.Receive(CMD_RB_UPDATE_TITLE,
            Rec("G2C_RoleTitleChanged", {{"RoleID", 7}, {"Title", "Võ Lâm"}, {"GuildTitle", "Bang Hổ"}}));
  EXPECT_EQ(r.seven->title(), "Võ Lâm");
  EXPECT_EQ(r.seven->guildtitle(), "Bang Hổ");
  EXPECT_EQ(r.Head(7)->Title(), "Võ Lâm");
  EXPECT_EQ(r.Head(7)->GuildTitle(), "Bang Hổ");
  // No player has id 8, so the handler falls through to the monster table.
  r.Receive(CMD_RB_UPDATE_TITLE, Rec("G2C_RoleTitleChanged", {{"RoleID", 8}, {"Title", "Thủ lĩnh"}}));
  EXPECT_EQ(Global::Data->SystemMonsters[8]->title(), "Thủ lĩnh");
  EXPECT_EQ(r.MonsterHead(8)->UIText_Title->text(), "Thủ lĩnh");
}

// Each row holds a text and both totals expected after it, so a text that must be ignored repeats
// the totals of the row before. "7:25" gives 25 * 100 = 2500 for player 7 and leaves the leader's
// 2500 alone.
TEST(NameAndTitleHandlersTest, TheRoleValueIsInHundredsAndKeptIn64Bits) {
  TitleReplay r;
  ASSERT_TRUE(r.Head(7));
  struct Case {
    const char* text;
    std::int64_t leader, seven;
  } cases[] = {
      {"1:25", 2500, 0},
      {"7:25", 2500, 2500},
      {"7:30000000", 2500, 3000000000},  // past the 32-bit range once multiplied
      {"7:x", 2500, 3000000000},         // malformed: kept
      {"99:5", 2500, 3000000000},        // unknown: nothing
  };
  for (const Case& c : cases) {
    r.Receive(CMD_RB_UPDATE_TOTALVALUE, c.text);
    EXPECT_EQ(r.w.role->totalvalue(), c.leader) << c.text;
    EXPECT_EQ(r.seven->totalvalue(), c.seven) << c.text;
    // The head is compared on every row as well, because a changed record without a redraw would
    // leave the old value on show.
    EXPECT_EQ(r.Head(7)->RoleValue(), c.seven) << c.text;
  }
  EXPECT_NE(r.Errors().find("Command 50070 CMD_RB_UPDATE_TOTALVALUE dropped"), std::string::npos);
}

TEST(NameAndTitleHandlersTest, ShownTitlesAreKeptWhileTheCharacterIsAwayAndDrawnWhenItComes) {
  TitleReplay r;
  ASSERT_TRUE(r.Head(7));
  // The handler stores title ids without consulting this table; the entries give ids 4 and 5 a
  // title there.
  Loader::RoleTitles.Set(4, KTitleXML{4, "Đại hiệp", "", 0});
  Loader::RoleTitles.Set(5, KTitleXML{5, "Hiệp khách", "", 0});

  r.Receive(CMD_RB_UPDATE_CURRENT_ROLETITLE, "7:4:3");
  EXPECT_EQ(r.seven->selfcurrenttitleid(), 4);
  EXPECT_EQ(r.seven->specialtitleid(), 3);
  EXPECT_EQ(r.Head(7)->CurrentRoleTitle(), 4);
  EXPECT_EQ(r.Head(7)->SpecialTitleID(), 3);

  // Player 9 is known but not in the scene yet.
  std::shared_ptr<RoleData> nine = r.w.Other(9);
  // With no sprite for 9 the handler writes the record and returns before any redraw.
  r.Receive(CMD_RB_UPDATE_CURRENT_ROLETITLE, "9:5:2");
  EXPECT_EQ(nine->selfcurrenttitleid(), 5);
  EXPECT_EQ(nine->specialtitleid(), 2);
  // No second command is sent: the new head has to take 5 and 2 from the record.
  r.w.scene().ToLoadOtherRole(nine, 700, 300, 0, 1);
  for (int i = 0; i < 60 && !r.Head(9); ++i) r.w.Step();
  ASSERT_TRUE(r.Head(9));
  EXPECT_EQ(r.Head(9)->CurrentRoleTitle(), 5);
  EXPECT_EQ(r.Head(9)->SpecialTitleID(), 2);

  r.Receive(CMD_RB_UPDATE_CURRENT_ROLETITLE, "1:5:1");
  EXPECT_EQ(r.w.role->selfcurrenttitleid(), 5);
  EXPECT_EQ(r.Head(1)->CurrentRoleTitle(), 5);

  // The third field is missing, so reading fails before the first write and the earlier 4 is not
  // replaced by 5.
  r.Receive(CMD_RB_UPDATE_CURRENT_ROLETITLE, "7:5");
  EXPECT_EQ(r.seven->selfcurrenttitleid(), 4) << "two fields: nothing";
  EXPECT_NE(r.Errors().find("Command 50130 CMD_RB_UPDATE_CURRENT_ROLETITLE dropped"), std::string::npos);
}

// Owned titles live in the leader's record, so this test needs no heads.
TEST(NameAndTitleHandlersTest, OwnedTitlesAreKeptOnceAndOnlyFromTheTable) {
  Replay r;
  Loader::RoleTitles.Set(4, KTitleXML{4, "Đại hiệp", "", 0});
  Loader::RoleTitles.Set(5, KTitleXML{5, "Hiệp khách", "", 0});
  // Copies the repeated field into a vector so that it can be compared with the expected list in
  // one step.
  const auto titles = [&r] { return std::vector<int>(r.w.role->selftitles().begin(), r.w.role->selftitles().end()); };
  struct Case {
    const char* text;
    std::vector<int> after;
  } cases[] = {
      {"1:4", {4}},    {"1:4", {4}},  // gained twice: one copy
      {"1:77", {4}},                  // not in the table
      {"1:5", {4, 5}}, {"2:5", {4, 5}}, {"-1:4", {5}}, {"-1:4", {5}}, {"-1:77", {5}},
  };
  // The rows run in order on one list. It grows to 4 and then 5, ignores the unknown change 2,
  // loses 4, and stays at 5 when 4 is removed again or the unlisted 77 is named.
  for (const Case& c : cases) {
    r.Receive(CMD_RB_G2C_MOD_ROLETITLE, c.text);
    EXPECT_EQ(titles(), c.after) << c.text;
  }
  // Duplicates are put in by hand, since the handler does not add a title twice. The list is 5, 5,
  // 4 before the removal.
  r.w.role->mutable_selftitles()->Add(5);
  r.w.role->mutable_selftitles()->Add(4);
  r.Receive(CMD_RB_G2C_MOD_ROLETITLE, "-1:5");
  EXPECT_EQ(titles(), std::vector<int>{4}) << "every copy goes";
}

TEST(NameAndTitleHandlersTest, TheMountChangesOnlyTheLeaderAndKnownPlayers) {
  TitleReplay r;
  ASSERT_TRUE(r.Head(7));
  r.Receive(CMD_RB_TOGGLE_HORSE_STATE, "7:1");
  EXPECT_TRUE(r.seven->isriding());
  // The view has its own Data, so this shows that the change went further than the table's record.
  EXPECT_TRUE(dynamic_cast<Character*>(r.Sprite(7)->ComponentCharacter())->Data.isriding()) << "the view mounts";
  r.Receive(CMD_RB_TOGGLE_HORSE_STATE, "1:1");
  EXPECT_TRUE(r.w.role->isriding());
  r.Receive(CMD_RB_TOGGLE_HORSE_STATE, "1:2");
  EXPECT_FALSE(r.w.role->isriding()) << "riding is state 1 only";

  // Player 7 leaves the table but its character stays in the scene.
  Global::Data->OtherRoles.erase(7);
  // Neither the leader's record nor OtherRoles matches 7 now, so the handler returns before it
  // reaches the sprite and the 0 has no effect.
  r.Receive(CMD_RB_TOGGLE_HORSE_STATE, "7:0");
  EXPECT_TRUE(r.seven->isriding());
  EXPECT_TRUE(r.Sprite(7)->RoleData->isriding());
}

TEST(NameAndTitleHandlersTest, RanksRedrawTheOfficeRankOnlyWhenItChanges) {
  TitleReplay r;
  UIRoleHeader* head = r.Head(7);
  ASSERT_TRUE(head);
  // Set directly, so that the first command, which also ends in 3, is no change of office rank to
  // the handler.
  r.seven->set_officerank(3);
  head->SetRoleOfficeRank(-5);  // what the head shows until it is redrawn
  r.Receive(CMD_RB_UPDATE_GUILDANDFAMILY_RANK, "7:10:2:20:4:3");
  EXPECT_EQ(r.seven->guildid(), 10);
  EXPECT_EQ(r.seven->guildrank(), 2);
  EXPECT_EQ(r.seven->familyid(), 20);
  EXPECT_EQ(r.seven->familyrank(), 4);
  EXPECT_EQ(head->RoleOfficeRank(), -5) << "the same office rank is not redrawn";
  // Only the last field differs from the first command, 6 instead of 3, and that alone brings the
  // redraw.
  r.Receive(CMD_RB_UPDATE_GUILDANDFAMILY_RANK, "7:10:2:20:4:6");
  EXPECT_EQ(r.seven->officerank(), 6);
  EXPECT_EQ(head->RoleOfficeRank(), 6);

  // The guild id 11 comes before the bad field; it would have been stored if fields were written
  // as they are read.
  r.Receive(CMD_RB_UPDATE_GUILDANDFAMILY_RANK, "7:11:2:20:4:x");
  EXPECT_EQ(r.seven->guildid(), 10) << "a bad field changes nothing";
  EXPECT_NE(r.Errors().find("Command 50122 CMD_RB_UPDATE_GUILDANDFAMILY_RANK dropped"), std::string::npos);
  r.Receive(CMD_RB_UPDATE_GUILDANDFAMILY_RANK, "1:12:1:0:0:2");
  EXPECT_EQ(r.w.role->guildid(), 12);
  EXPECT_EQ(r.w.role->officerank(), 2);
}

TEST(NameAndTitleHandlersTest, ReputeAndPrestigeGoToTheLeader) {
  Replay r;
  // The new entry belongs to the leader's record; the pointer is only used to fill it.
  ReputeInfo* kept = r.w.role->add_repute();
  kept->set_dbid(3);
  kept->set_level(1);
  r.Receive(CMD_RB_UPDATE_REPUTE, Rec("ReputeInfo", {{"DBID", 3}, {"Level", 4}, {"Exp", 90}}));
  r.Receive(CMD_RB_UPDATE_REPUTE, Rec("ReputeInfo", {{"DBID", 8}, {"Level", 9}}));
  ASSERT_EQ(r.w.role->repute_size(), 1) << "an unknown repute is not added";
  EXPECT_EQ(r.w.role->repute(0).level(), 4);
  EXPECT_EQ(r.w.role->repute(0).exp(), 90);

  r.Receive(CMD_RB_G2C_UPDATE_PRESTIGE_AND_HONOR, "120:45:0:0");
  EXPECT_EQ(r.w.role->prestige(), 120);
  EXPECT_EQ(r.w.role->worldhonor(), 45);
  // One text is a field short and the other ends in a letter. Both are refused, although the
  // handler makes no use of those last two fields.
  r.Receive(CMD_RB_G2C_UPDATE_PRESTIGE_AND_HONOR, "130:46:0");
  r.Receive(CMD_RB_G2C_UPDATE_PRESTIGE_AND_HONOR, "130:46:0:y");
  EXPECT_EQ(r.w.role->prestige(), 120) << "all four fields must be numbers";
}

// Checks the three requests in the order they were sent, by command number and payload. The first
// two have an empty payload and the third carries the title id as text.
TEST(NameAndTitleSendersTest, TheRequestsAreShortTexts) {
  Replay r;
  r.w.sent.clear();  // what the game screen sent as it started
  RB_TCPHandler::SendChangeToggleHorseState();
  RB_TCPHandler::SendChangeSubEquip();
  RB_TCPHandler::SendChangeMyselfRoleTitle(4);
  ASSERT_EQ(r.w.sent.size(), 3u);
  // Plain numbers stand here in place of the enum names, so a changed enum value would fail the
  // test.
  EXPECT_EQ(r.w.sent[0].cmd, 50046);
  EXPECT_EQ(r.w.sent[0].payload, "");
  EXPECT_EQ(r.w.sent[1].cmd, 50077);
  EXPECT_EQ(r.w.sent[1].payload, "");
  EXPECT_EQ(r.w.sent[2].cmd, 50130);
  EXPECT_EQ(r.w.sent[2].payload, "4");
}

}  // namespace
}  // namespace game
