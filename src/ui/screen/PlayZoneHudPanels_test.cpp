/*
 * Runs the nearby-player list, the enemy strip, the NPC shortcut and the browse panel inside a
 * replayed game screen. NearbyPanelsReplay puts players at set distances from the leader, and
 * Seconds lets frames pass so that the panels rescan. Each test then reads the rows, clicks a
 * button and looks at the target, the notices or the packets in w.sent. Targets and
 * automatic-fight settings are statics shared by the tests, so the fixture resets them when it is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "data/Enum.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/hud/UIBrowseOtherRoleInfo.h"
#include "ui/hud/UINearbyEnemyPlayer.h"
#include "ui/hud/UINearbyPlayer.h"
#include "ui/hud/UIShortcutNPCTalk.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {
namespace {

using game::testing::HudReplay;

// The leader on the map; other players and NPCs placed at a distance to its right.
struct NearbyPanelsReplay : HudReplay {
  // HudReplay has already built the display when this body runs, so the panels exist before the
  // map loads. The packets of loading are cleared at the end to keep them out of a test's counts.
  NearbyPanelsReplay() {
    w.LoadMap();
    w.Step(3);
    std::shared_ptr<GSprite> leader = Global::Data->Leader();
    // Taken once: every distance in the tests is measured from this point, and no test moves the
    // leader away from it.
    x0 = leader->PosX();
    y0 = leader->PosY();
    w.role->set_level(50);
    w.sent.clear();
  }
  // These are statics and outlive the replay. Without the resets, a target or a switched-on enemy
  // strip would carry over into the next test.
  ~NearbyPanelsReplay() {
    RBAutoAttackSetting::Reset();
    SkillManager::SelectedTarget.reset();
    RBAutoFightManager::AutoFightLastTarget.reset();
  }
  // Another player in view, its record and its world object at dx to the right.
  std::shared_ptr<RoleData> Player(int id, int dx, bool enemy = false) {
    std::shared_ptr<RoleData> role = w.Other(id);
    role->set_level(50);
    role->set_posx(x0 + dx);
    role->set_posy(y0);
    // The mode is what sets an enemy apart here: All for an enemy, Peace for a neutral player.
    role->set_pkmode(static_cast<int>(enemy ? Enum::PKMode::All : Enum::PKMode::Peace));
    w.scene().ToLoadOtherRole(role, x0 + dx, y0, 0, 1);
    // The scene takes queued arrivals on its next frames.
    for (int frame = 0; frame < 10 && !RBGlobal::FindSpriteByID(id); ++frame) w.Step();
    // A function that returns a value can't use ASSERT_TRUE, so a player who never arrives is
    // reported with its id and the test goes on.
    EXPECT_TRUE(RBGlobal::FindSpriteByID(id)) << id;
    return role;
  }
  // The world object moves, and its record with it.
  void Move(RoleData& role, int dx) const {
    // The player must still be in view, as the lookup is dereferenced unchecked. Object and record
    // move together, so the outcome does not depend on which of the two a panel reads.
    RBGlobal::FindSpriteByID(role.roleid())->SetCoordinate(Point(x0 + dx, y0));
    role.set_posx(x0 + dx);
  }
  // The names the list shows, in row order.
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (const auto& row : zone().UINearbyPlayer.Get()->Rows()) {
      // Rows may be null, hidden or without a record. They are skipped, so a free row leaves no
      // gap in the result and an index here need not be the row's index.
      if (row && row->Visible() && row->RoleData()) names.push_back(row->UIText_PlayerName->text());
    }
    return names;
  }
  std::vector<std::string> Enemies() const {
    std::vector<std::string> names;
    for (const auto& row : zone().UINearbyEnemyPlayer.Get()->UI_PlayerInfos) {
      if (row->gameObject().activeSelf()) names.push_back(row->UIText_Name->text());
    }
    return names;
  }
  // Time passes in steps of 0.05 seconds, and adding 0.5 rounds to the nearest count: 0.1 gives 2
  // steps, 1 gives 20, 1.5 gives 30. Plain truncation could lose a step when the quotient falls
  // just below a whole number.
  void Seconds(float s) { w.loop.Steps(static_cast<int>(s / 0.05f + 0.5f), 0.05f); }
  int x0 = 0, y0 = 0;
};

TEST(PlayZoneHudPanelsTest, TheNearbyListKeepsPlayersWithinReachAndTapsTargetThem) {
  NearbyPanelsReplay r;
  UINearbyPlayer& list = *r.zone().UINearbyPlayer.Get();
  std::shared_ptr<RoleData> near = r.Player(40, 100);
  r.Player(41, 1600);
  std::shared_ptr<RoleData> leaving = r.Player(42, 1500);
  r.zone().ShowUINearbyPlayers();
  r.Seconds(0.1f);
  // Stops the test here if rows are missing, because the lines below index rows 0 and 1 directly.
  ASSERT_EQ(list.Rows().size(), 10u);
  EXPECT_EQ(r.Listed(), (std::vector<std::string>{"P40", "P42"})) << "1,600 units away is not listed, 1,500 is";
  const engine::Color neutral = list.Rows()[0]->NameColor();

  // Beyond reach, or out of view, the row is freed at the next scan and not taken again.
  r.Move(*leaving, 1501);
  r.Seconds(1);
  EXPECT_EQ(r.Listed(), (std::vector<std::string>{"P40"}));
  r.Seconds(1);
  EXPECT_EQ(r.Listed(), (std::vector<std::string>{"P40"})) << "not re-added each second";
  r.Move(*leaving, 300);
  r.Seconds(1);
  EXPECT_EQ(r.Listed(), (std::vector<std::string>{"P40", "P42"}));
  EXPECT_EQ(list.Rows()[1]->NameColor(), neutral) << "a neutral name keeps the template's colour";

  list.Rows()[0]->UIButton->Click();
  std::shared_ptr<GSprite> sprite = RBGlobal::FindSpriteByID(40);
  // Without this, a missing sprite and an unset target would both be null, and the two comparisons
  // below would pass for nothing.
  ASSERT_TRUE(sprite);
  EXPECT_EQ(SkillManager::SelectedTarget.lock(), sprite);
  EXPECT_EQ(RBAutoFightManager::AutoFightLastTarget.lock(), sprite);

  // A tap on a player who left in between does nothing.
  SkillManager::SelectedTarget.reset();
  Global::Data->OtherRoles.erase(40);
  list.Rows()[0]->UIButton->Click();
  EXPECT_FALSE(SkillManager::SelectedTarget.lock());
  r.Seconds(1);
  EXPECT_EQ(r.Listed(), (std::vector<std::string>{"P42"}));

  // Shown again, the list scans at once; the free row on top takes the newcomer.
  r.zone().HideUINearbyPlayers();
  r.Player(43, 10);
  r.zone().ShowUINearbyPlayers();
  // Read with no Seconds call after showing, so a list that waited for its next one-second scan
  // would fail. P43 takes row 0, freed by P40, while P42 keeps row 1: the order is that of the
  // rows.
  EXPECT_EQ(r.Listed(), (std::vector<std::string>{"P43", "P42"}));
}

TEST(PlayZoneHudPanelsTest, TheEnemyStripShowsTheNearestEnemiesOnlyWhenTheSettingAsks) {
  NearbyPanelsReplay r;
  Global::CurrentMapData->Setting.AllowPK = true;
  // The distances are out of order (900, 200, 500, 700), so a sorted strip can't come from the
  // order of arrival. P52 is nearest of all at 100 but peaceful and must not appear. P50 is the
  // fourth enemy and falls off the three rows.
  r.Player(50, 900, true);
  r.Player(51, 200, true);
  r.Player(52, 100);
  r.Player(53, 500, true);
  r.Player(54, 700, true);
  // Longer than the one second that is enough for the strip to fill below, so an empty strip is
  // owed to the setting and not to a refresh still to come.
  r.Seconds(1.5f);
  EXPECT_TRUE(r.Enemies().empty()) << "the setting is off";

  RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_displayenemyui(true);
  r.Seconds(1);
  EXPECT_EQ(r.Enemies(), (std::vector<std::string>{"P51", "P53", "P54"})) << "nearest first, as many as rows";

  const auto& rows = r.zone().UINearbyEnemyPlayer.Get()->UI_PlayerInfos;
  EXPECT_EQ(rows[0]->UI_Avarta->RoleID, 51);
  rows[0]->UI_Avarta->UIButton->Click();
  std::shared_ptr<GSprite> sprite = RBGlobal::FindSpriteByID(51);
  ASSERT_TRUE(sprite);
  // The whole list of notices is compared, so nothing before this tap may have raised one. The
  // count of 1 further down relies on it.
  EXPECT_EQ(r.Notifications(), (std::vector<std::string>{"Chọn mục tiêu P51"}));
  EXPECT_EQ(SkillManager::SelectedTarget.lock(), sprite);
  EXPECT_EQ(RBAutoFightManager::AutoFightLastTarget.lock(), sprite);

  // Gone from view before the tap: nothing.
  SkillManager::SelectedTarget.reset();
  Global::Data->OtherRoles.erase(53);
  // Clicked before any frame passes, so row 1 still belongs to P53 although its record is gone.
  // The tap has to look the player up again.
  rows[1]->UI_Avarta->UIButton->Click();
  EXPECT_FALSE(SkillManager::SelectedTarget.lock());
  EXPECT_EQ(r.Notifications().size(), 1u);

  RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_displayenemyui(false);
  // P51 and P54 are still in view as enemies, so it is the setting alone that empties the strip.
  r.Seconds(1);
  EXPECT_TRUE(r.Enemies().empty());
}

TEST(PlayZoneHudPanelsTest, TheShortcutNamesTheNearestNPCWithinReachAndTalksToIt) {
  NearbyPanelsReplay r;
  UIShortcutNPCTalk& talk = *r.zone().UIShortcutNPCTalk.Get();
  // The farther NPC arrives first, so taking the first one found would give the wrong name.
  r.w.scene().ServerNewNPC(r.w.NPC(4, 400, "Xa", r.x0 + 90, r.y0));
  r.w.scene().ServerNewNPC(r.w.NPC(3, 300, "Gần", r.x0 + 40, r.y0));
  r.Seconds(1);
  std::shared_ptr<GSprite> nearest = talk.TargetNPC();
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->RoleName(), "Gần");
  EXPECT_EQ(talk.UIText_NPCName->text(), "Gần");
  EXPECT_TRUE(talk.UIButton->gameObject().activeSelf());

  talk.UIButton->Click();
  // The target is the NPC's own id, 3, without the kNPCBaseID offset under which the scene keeps
  // its sprite.
  EXPECT_EQ(Global::Data->TargetNpcID, 3);

  // Both beyond reach: the button hides within a second.
  for (int id : {3, 4}) RBGlobal::FindSpriteByID(GScene::kNPCBaseID + id)->SetCoordinate(Point(r.x0 + 200, r.y0));
  r.Seconds(1);
  EXPECT_FALSE(talk.TargetNPC());
  EXPECT_FALSE(talk.UIButton->gameObject().activeSelf());
  // Clears the 3 left by the earlier click. Talk is then called directly, since the button is
  // hidden by now.
  Global::Data->TargetNpcID = -1;
  talk.Talk();
  EXPECT_EQ(Global::Data->TargetNpcID, -1) << "without a target a tap does nothing";
}

// ---- the browse panel ----

struct BrowseRoles {
  // Cases fill these by position: guild before family, id before rank, mine before theirs. {7, 1,
  // 0, 0, 0, 0, 9, 1} puts me at rank 1 in guild 7 without a family, and them at rank 1 in family
  // 9 without a guild. An id of 0 is none; rank 1 is the leader and the cases use 2 for a member.
  int myGuild, myGuildRank, myFamily, myFamilyRank;
  int theirGuild, theirGuildRank, theirFamily, theirFamilyRank;
};

// Writes all eight values into the existing records, so nothing of the case before survives and
// the panel meets the same objects with new contents.
void SetBrowseRoles(RoleData& me, RoleData& them, const BrowseRoles& c) {
  me.set_guildid(c.myGuild);
  me.set_guildrank(c.myGuildRank);
  me.set_familyid(c.myFamily);
  me.set_familyrank(c.myFamilyRank);
  them.set_guildid(c.theirGuild);
  them.set_guildrank(c.theirGuildRank);
  them.set_familyid(c.theirFamily);
  them.set_familyrank(c.theirFamilyRank);
}

bool BrowseButtonShown(const engine::Handle<engine::Button>& button) { return button->gameObject().activeSelf(); }

TEST(PlayZoneHudPanelsTest, TheBrowsePanelsGuildButtonsFollowBothRecordsEvenWhenChangedInPlace) {
  NearbyPanelsReplay r;
  UIBrowseOtherRoleInfo& panel = *r.zone().UIBrowseOtherRoleInfo.Get();
  std::shared_ptr<RoleData> them = r.Player(60, 100);
  them->set_level(33);
  struct Case {
    const char* what;
    BrowseRoles roles;
    bool invite, ask;
  };
  // Each refusal changes little from a case that is allowed. The invitation is lost when the
  // other's guild goes from 0 to 8, or when my guild rank goes from 1 to 2. The request to join is
  // lost when either my family rank or their guild rank goes from 1 to 2.
  const Case cases[] = {
      {"guild leader browses a family leader without guild", {7, 1, 0, 0, 0, 0, 9, 1}, true, false},
      {"guild leader browses a player in a guild", {7, 1, 0, 0, 8, 2, 9, 1}, false, false},
      {"guild member browses a family leader", {7, 2, 0, 0, 0, 0, 9, 1}, false, false},
      {"family leader without guild browses a guild leader", {0, 0, 5, 1, 8, 1, 0, 0}, false, true},
      {"family member without guild browses a guild leader", {0, 0, 5, 2, 8, 1, 0, 0}, false, false},
      {"family leader browses a guild member", {0, 0, 5, 1, 8, 2, 0, 0}, false, false},
  };
  // One panel serves all the cases, so each showing has to set both buttons again, including
  // hiding one the case before had shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetBrowseRoles(*r.w.role, *them, c.roles);
    // The same record, changed in place since it was last shown.
    r.zone().ShowBrowseOtherRoleInfo(60);
    ASSERT_TRUE(panel.Visible());
    EXPECT_EQ(BrowseButtonShown(panel.UIButton_InviteToGuild), c.invite);
    EXPECT_EQ(BrowseButtonShown(panel.UIButton_AskToJoinGuild), c.ask);
    r.zone().HideBrowseOtherRoleInfo();
  }
  them->set_level(34);
  r.zone().ShowBrowseOtherRoleInfo(60);
  EXPECT_EQ(panel.UIText_RoleLevel->text(), "34") << "a reopened panel shows the record as it is now";
  EXPECT_EQ(panel.UIText_RoleName->text(), "P60");

  SetBrowseRoles(*r.w.role, *them, {0, 0, 5, 1, 8, 1, 0, 0});
  r.zone().ShowBrowseOtherRoleInfo(60);
  // Cleared after the panel is shown, so only what the click sends is counted.
  r.w.sent.clear();
  panel.UIButton_AskToJoinGuild->Click();
  ASSERT_EQ(r.w.sent.size(), 1u);
  EXPECT_EQ(r.w.sent[0].cmd, game::testing::Cmd(TCPGameServerCmds::CMD_RB_GUILD_ASKJOIN));
  EXPECT_EQ(r.w.sent[0].payload, "8:60") << "the guild's id, then the player's";
  EXPECT_FALSE(panel.Visible()) << "every action closes the panel";
}

TEST(PlayZoneHudPanelsTest, TheBrowsePanelsTeamButtonsAskOnlyWhatTheTeamsAllow) {
  NearbyPanelsReplay r;
  UIBrowseOtherRoleInfo& panel = *r.zone().UIBrowseOtherRoleInfo.Get();
  std::shared_ptr<RoleData> them = r.Player(61, 100);
  struct Case {
    const char* what;
    // A team of -1 is none. The second number is the role id of my team's leader: 1 makes the
    // player the leader, 2 makes it someone else.
    int myTeam, myTeamLeader, theirTeam;
    bool invite, ask;
    // Packets expected from the calls themselves, which may differ from what the buttons show: a
    // mere member sees the invitation button, yet inviting sends nothing.
    std::size_t sentOnInvite, sentOnAsk;
  };
  const Case cases[] = {
      {"team leader, other without team", 5, 1, -1, true, false, 1, 0},
      {"team member, other without team", 5, 2, -1, true, false, 0, 0},
      {"without team, other in a team", -1, 0, 6, false, true, 0, 1},
      {"both in teams", 5, 1, 6, false, false, 0, 0},
      {"neither in a team", -1, 0, -1, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    r.w.role->set_teamid(c.myTeam);
    r.w.role->set_teamleaderroleid(c.myTeamLeader);
    them->set_teamid(c.theirTeam);
    r.zone().ShowBrowseOtherRoleInfo(61);
    EXPECT_EQ(BrowseButtonShown(panel.UIButton_InviteToTeam), c.invite);
    EXPECT_EQ(BrowseButtonShown(panel.UIButton_AskToJoinTeam), c.ask);
    r.w.sent.clear();
    // Called directly instead of clicked, so that the refusal is tried even where the button is
    // hidden.
    panel.InviteToTeam();
    EXPECT_EQ(r.w.sent.size(), c.sentOnInvite);
    r.w.sent.clear();
    panel.AskToJoinTeam();
    EXPECT_EQ(r.w.sent.size(), c.sentOnAsk);
  }
}

TEST(PlayZoneHudPanelsTest, DeclaringWarSaysWhetherItRaisesThePKValueAndNeedsThePlayerInView) {
  NearbyPanelsReplay r;
  UIBrowseOtherRoleInfo& panel = *r.zone().UIBrowseOtherRoleInfo.Get();
  std::shared_ptr<RoleData> them = r.Player(62, 100);
  struct Case {
    bool freePK;
    int theirPK, myPK;
    const char* word;
  };
  // The word tells whether a kill will raise the player's own PK value: "sẽ" it will, "không" it
  // won't. On a free map it never does in these cases. Elsewhere 0/0 raises it, 2/0 does not as
  // only the other has a value, and 2/1 does since the player has one too.
  for (const Case& c : {Case{true, 0, 0, "không"}, Case{false, 0, 0, "sẽ"}, Case{false, 2, 0, "không"},
                        Case{false, 2, 1, "sẽ"}, Case{true, 2, 1, "không"}}) {
    SCOPED_TRACE(std::string(c.word) + " free " + std::to_string(c.freePK) + " " +
                 std::to_string(c.theirPK) + "/" + std::to_string(c.myPK));
    Global::CurrentMapData->Setting.FreePK = c.freePK;
    them->set_pkvalue(c.theirPK);
    r.w.role->set_pkvalue(c.myPK);
    r.zone().ShowBrowseOtherRoleInfo(62);
    panel.UIButton_Fight->Click();
    EXPECT_FALSE(panel.Visible());
    const std::vector<UIMessageBox*> boxes = r.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->UIText_Title->text(), "Tuyên chiến");
    EXPECT_EQ(boxes[0]->UIText_Content->text(),
              "Xác nhận tuyên chiến với <color=#0acaff>P62</color>? Giết đối phương <color=green>" +
                  std::string(c.word) + "</color> làm tăng sát khí bản thân.");
    // Cleared just before OK, so the packet counted below comes from the confirmation and not from
    // the fight button.
    r.w.sent.clear();
    boxes[0]->UIButton_OK->Click();
    EXPECT_EQ(r.w.SentOf(TCPGameServerCmds::CMD_RB_ASK_ACTIVEFIGHT).size(), 1u);
    // Gives the answered box time to go, as the next case expects exactly one box.
    r.w.Step(2);
  }

  // Gone from view: exchange, war and challenge answer with the notice and send nothing.
  r.w.sent.clear();
  for (const engine::Handle<engine::Button>* button : {&panel.UIButton_Exchange, &panel.UIButton_Fight,
                                                       &panel.UIButton_Challenge}) {
    r.zone().ShowBrowseOtherRoleInfo(62);
    // Erased after the panel opened, so each action has to look the player up again when clicked.
    // The local pointer keeps the record alive, and it is put back for the next round's showing.
    Global::Data->OtherRoles.erase(62);
    (*button)->Click();
    EXPECT_FALSE(panel.Visible());
    Global::Data->OtherRoles[62] = them;
  }
  EXPECT_TRUE(r.w.sent.empty());
  EXPECT_TRUE(r.Boxes().empty());
  // One notice for each of the three buttons and none from the five declarations above, since the
  // full list is compared.
  EXPECT_EQ(r.Notifications(), std::vector<std::string>(3, "Không tìm thấy người chơi tương ứng xung quanh!"));
}

TEST(PlayZoneHudPanelsTest, TheBrowsePanelsOtherButtonsSendTheirRequests) {
  NearbyPanelsReplay r;
  UIBrowseOtherRoleInfo& panel = *r.zone().UIBrowseOtherRoleInfo.Get();
  std::shared_ptr<RoleData> them = r.Player(63, 100);
  // The leader leads a guild and the other a family: the invitation shows.
  SetBrowseRoles(*r.w.role, *them, {7, 1, 0, 0, 0, 0, 9, 1});
  for (const engine::Handle<engine::Button>* button :
       {&panel.UIButton_OpenEquipInfo, &panel.UIButton_OpenPetInfo, &panel.UIButton_AddFriend,
        &panel.UIButton_Exchange, &panel.UIButton_Challenge, &panel.UIButton_InviteToGuild}) {
    // Each click closes the panel, so it is opened anew for every button. The handles pointed to
    // stay good because it is the same panel throughout.
    r.zone().ShowBrowseOtherRoleInfo(63);
    r.w.sent.clear();
    (*button)->Click();
    EXPECT_EQ(r.w.sent.size(), 1u) << (*button)->gameObject().name();
    EXPECT_FALSE(panel.Visible());
  }
  r.zone().ShowBrowseOtherRoleInfo(63);
  r.w.sent.clear();
  // Private chat is kept out of the loop because it asks the server nothing: it only stores the
  // name to whisper to.
  panel.UIButton_PrivateChat->Click();
  EXPECT_TRUE(r.w.sent.empty());
  EXPECT_FALSE(panel.Visible());
  EXPECT_EQ(RBGlobal::LastPrivateToRoleName, them->rolename()) << "the whisper target";
}

}  // namespace
}  // namespace game
