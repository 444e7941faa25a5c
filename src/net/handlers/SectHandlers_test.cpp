/*
 * Replays sect changes through the command path and checks the role records, the quick bar and the
 * target face that follow from them. The fixture gives the leader filled quick keys and puts
 * another role on the target face, so a test can tell a change to one from a change to the other.
 * Two further tests check how the aura key string is parsed, and which of the setting and path
 * senders depend on the session being in play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/Global.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIRolePart.h"
#include "ui/hud/UISkillBar.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

constexpr int kSectSkill = 11, kSectAura = 20;

// The leader of sect 1 with a skill in two quick keys and an active aura, the bar showing them;
// player 7 of sect 1 on the target face.
struct SectReplay : HudReplay {
  SectReplay() {
    // The aura button empties for an id the skill table lacks, as 99 shows further down, so both
    // ids are registered before the bar is refreshed.
    for (int id : {kSectSkill, kSectAura}) {
      SkillDataEx skill;
      skill.ID = id;
      Loader::Skills.Set(id, skill);
    }
    w.role->set_factionid(1);
    w.role->set_subid(1);
    w.role->set_mainquickbarkeys("11|-1|-1|-1|-1|11|-1|-1|-1|-1");
    w.role->set_otherquickbarkeys("20_1");
    Bar().RefreshSkillIcon();
    Bar().RefreshAruaIcon();
    w.Other(7)->set_factionid(1);
    w.LoadMap();
    w.scene().ToLoadOtherRole(Global::Data->OtherRoles.at(7), 500, 500, 0, 1);
    w.Step(5);
    zone().objectFaceType = GSpriteTypes::Other;
    zone().objectFaceRoleID = 7;
    zone().NotifyRoleFace(7, -1, false);
    // What the setup sent is dropped, so that a check of the sent commands sees only the test's
    // own.
    w.sent.clear();
  }
  UISkillBar& Bar() const { return *w.zone->UIBottomBar.Get()->_UISkillBar; }
  void SectChange(int roleID, int faction, int route) {
    RoleFactionChanged changed;
    changed.set_roleid(roleID);
    changed.set_factionid(faction);
    changed.set_routeid(route);
    Receive(CMD_RB_FACTIONROUTE_CHANGED, changed.SerializeAsString());
  }
};

TEST(SectHandlersTest, TheLeadersSectChangeEmptiesEveryQuickKeyAndTheAura) {
  SectReplay r;
  ASSERT_EQ(r.Bar().Buttons[0]->SkillID, kSectSkill);
  ASSERT_EQ(r.Bar().AruaButton->SkillID, kSectAura);
  ASSERT_TRUE(r.Bar().ActivateArua);
  for (int faction : {4, 4}) {  // the same sect again empties them as well
    // Role id 1 is the leader's, so this takes the handler's leader branch; route 2 ends up in
    // subid.
    r.SectChange(1, faction, 2);
    EXPECT_EQ(r.w.role->factionid(), 4);
    EXPECT_EQ(r.w.role->subid(), 2);
    EXPECT_EQ(r.zone().UIRolePart.Get()->FactionID(), 4);
    EXPECT_EQ(r.w.role->mainquickbarkeys(), "-1|-1|-1|-1|-1|-1|-1|-1|-1|-1");
    EXPECT_EQ(r.w.role->otherquickbarkeys(), "-1_0");
    EXPECT_TRUE(std::all_of(r.Bar().skills.begin(), r.Bar().skills.end(), [](int s) { return s == -1; }));
    EXPECT_EQ(r.Bar().Buttons[0]->SkillID, -1);
    EXPECT_EQ(r.Bar().AruaButton->SkillID, -1);
    EXPECT_EQ(r.Bar().AruaSkillID, -1);
    EXPECT_FALSE(r.Bar().ActivateArua);
  }
  // Player 7 keeps its sect, and the client does not report the emptied keys back to the server.
  EXPECT_EQ(Global::Data->OtherRoles.at(7)->factionid(), 1);
  EXPECT_TRUE(r.w.sent.empty());
}

TEST(SectHandlersTest, AnotherRolesRecordTakesItsSectBeforeItsFaceRedraws) {
  SectReplay r;
  ASSERT_TRUE(r.player().Visible());
  ASSERT_EQ(r.player().FactionID(), 1);
  r.SectChange(7, 4, 5);
  EXPECT_EQ(Global::Data->OtherRoles.at(7)->factionid(), 4);
  EXPECT_EQ(Global::Data->OtherRoles.at(7)->subid(), 5);
  EXPECT_EQ(r.player().FactionID(), 4);
  EXPECT_EQ(r.w.role->factionid(), 1);
  EXPECT_EQ(r.w.role->mainquickbarkeys(), "11|-1|-1|-1|-1|11|-1|-1|-1|-1");
  r.SectChange(30, 4, 5);  // not in the scene: nothing to store
  // This payload does not decode as the record, so the command ends as an error line and the
  // leader keeps sect 1.
  r.Receive(CMD_RB_FACTIONROUTE_CHANGED, "\x0A\x05");
  EXPECT_EQ(r.w.role->factionid(), 1);
  EXPECT_NE(r.w.log.Text("Error").find("Command 50003"), std::string::npos);
}

TEST(SectHandlersTest, TheAuraKeyKeepsWhatDoesNotParse) {
  struct Case {
    const char* keys;
    int id;
    bool active;
    int button;
  } cases[] = {
      {"20_0", kSectAura, false, kSectAura},
      {"x_0", kSectAura, true, kSectAura},   // both kept
      {"-1_x", -1, true, -1},                // the id taken, the flag kept
      {"20", kSectAura, true, kSectAura},    // not two parts
      {"99_1", 99, true, -1},                // unknown: the button empties
  };
  // Each case starts afresh from aura 20, active, so a part that was kept shows up as 20 or true.
  for (const Case& c : cases) {
    SectReplay r;
    r.w.role->set_otherquickbarkeys(c.keys);
    r.Bar().RefreshAruaIcon();
    EXPECT_EQ(r.Bar().AruaSkillID, c.id) << c.keys;
    EXPECT_EQ(r.Bar().ActivateArua, c.active) << c.keys;
    EXPECT_EQ(r.Bar().AruaButton->SkillID, c.button) << c.keys;
  }
}

TEST(SectHandlersTest, SettingsAreSavedOnlyWhilePlaying) {
  SectReplay r;
  r.w.role->set_systemsettings("1|0|100");
  r.w.role->set_autosettings("CAEQAQ==");
  RB_TCPHandler::SendSaveSystemSettings();
  RB_TCPHandler::SendSaveAutoSettings();
  RB_TCPHandler::SendAutoPathChangeMap(7, -1, true);
  GameInstance::Game->CurrentSession.PlayGame = false;
  RB_TCPHandler::SendSaveSystemSettings();
  RB_TCPHandler::SendSaveAutoSettings();
  RB_TCPHandler::SendAutoPathChangeMap(8, 30, false);
  C2G_AutoPathChangeMap first, second;
  first.set_tomapcode(7);
  first.set_itemid(-1);
  first.set_usenpc(true);
  second.set_tomapcode(8);
  second.set_itemid(30);
  second.set_usenpc(false);
  // Six calls leave four commands: once PlayGame is false, both settings are held back and only
  // the path request still goes out.
  const std::vector<std::pair<int, std::string>> expected = {{50014, "1|0|100"},
                                                  {50015, "CAEQAQ=="},
                                                  {50038, first.SerializeAsString()},
                                                  {50038, second.SerializeAsString()}};
  EXPECT_EQ(r.w.SentPairs(), expected);
}

}  // namespace
}  // namespace game
