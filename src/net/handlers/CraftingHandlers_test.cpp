/*
 * Replays gathering and crafting messages against a leader with one known life skill, and checks
 * the stored points, the skill and the bottom texts. CraftingReplay opens the crafting and role
 * windows, so the handlers' window updates run too and not just the changes to the record. A
 * refused message is recognised by its command number in the error log. The last test checks the
 * request to craft.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBUIElementPoolManager.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/core/UIBottomTextManager.h"
#include "ui/core/UIFlyingText.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The bottom-text queue is up; the leader has life skill 3 at level 2 and the crafting window is open.
struct CraftingReplay : CanvasReplay {
  // The order matters: templates are registered before the windows built from them are shown, and
  // the skill and points are set before the windows open. The starting values are the baseline of
  // the tests: skill 3 at {2, 50}, 10 gather points and 20 make points.
  CraftingReplay() {
    RegisterFlyingTextTemplates();
    engine::SceneObject* host = w.loop.scene().CreateObject("Texts");
    auto* pool = host->AddComponent<RBUIElementPoolManager>();
    pool->Models = FlyingTextPoolModels();
    pool->MaxSpawnEachFrame = -1;
    host->AddComponent<UIBottomTextManager>();
    w.Step();
    LifeSkillPram& skill = (*w.role->mutable_lifeskills())[3];
    skill.set_lifeskillid(3);
    skill.set_lifeskilllevel(2);
    skill.set_lifeskillexp(50);
    w.role->set_gatherpoint(10);
    w.role->set_makepoint(20);
    RegisterWidgetTemplates();
    RegisterForgeTemplates();
    w.zone->ShowUICrafting();
    RegisterCharacterTemplates();
    w.zone->ShowUIRoleInfo();
  }
  // Reads the queue's elements in order. Texts from earlier messages are still in it, so
  // expectations add up over a test.
  std::vector<std::string> BottomTexts() const {
    std::vector<std::string> texts;
    for (const auto& text : UIBottomTextManager::Instance()->elements) texts.push_back(text->Text());
    return texts;
  }
  // Uses at, which never adds an entry, so reading the skill cannot disturb the check on the
  // number of life skills.
  std::pair<int, int> Skill3() const {
    const LifeSkillPram& s = w.role->lifeskills().at(3);
    return {s.lifeskilllevel(), s.lifeskillexp()};
  }
  bool CraftDropped(int cmd) const {
    return w.log.Text("Error").find("Command " + std::to_string(cmd)) != std::string::npos;
  }
};

TEST(CraftingHandlersTest, OnlyRisingPointsShowTheirBottomText) {
  CraftingReplay r;
  // From 10 and 20, gather rises by 3 and shows its text; make falls to 18, which is stored
  // without one.
  r.Receive(CMD_RB_G2C_UPDATE_ROLE_GATHERMAKEPOINT, "13:18");
  EXPECT_EQ(r.w.role->gatherpoint(), 13);
  EXPECT_EQ(r.w.role->makepoint(), 18);
  EXPECT_EQ(r.BottomTexts(), std::vector<std::string>{"Tinh lực +3"});
  // Gather is unchanged and shows nothing. Make is compared with the 18 stored last, not the
  // starting 20, hence +7.
  r.Receive(CMD_RB_G2C_UPDATE_ROLE_GATHERMAKEPOINT, "13:25");
  EXPECT_EQ(r.BottomTexts(), (std::vector<std::string>{"Tinh lực +3", "Hoạt lực +7"}));
  // A bad field stores neither.
  for (const char* bad : {"14:x", "14", "14:1:2"}) {
    // "14:x" has a valid first number, so a handler that stored as it read would leave 14 here.
    r.Receive(CMD_RB_G2C_UPDATE_ROLE_GATHERMAKEPOINT, bad);
    EXPECT_EQ(r.w.role->gatherpoint(), 13) << bad;
  }
  EXPECT_TRUE(r.CraftDropped(50056));
  EXPECT_EQ(r.BottomTexts().size(), 2u);
}

TEST(CraftingHandlersTest, LevelsAndFinishesStoreOnlyKnownLifeSkills) {
  struct Case {
    TCPGameServerCmds cmd;
    const char* text;
    std::pair<int, int> skill3;
    // Set for a missing or unreadable field. An unknown skill, a craft that made nothing and
    // surplus fields after -1 are accepted without an error.
    bool dropped;
  } cases[] = {
      {CMD_RB_G2C_UPDATE_LIFESKILL_LEVEL, "3:4:10", {4, 10}, false},
      {CMD_RB_G2C_UPDATE_LIFESKILL_LEVEL, "9:4:10", {2, 50}, false},  // not the role's
      {CMD_RB_G2C_UPDATE_LIFESKILL_LEVEL, "3:4", {2, 50}, true},
      {CMD_RB_G2C_UPDATE_LIFESKILL_LEVEL, "3:4:x", {2, 50}, true},
      {CMD_RB_G2C_FINISH_CRAFT, "3:5:0", {5, 0}, false},
      {CMD_RB_G2C_FINISH_CRAFT, "9:5:0", {2, 50}, false},
      {CMD_RB_G2C_FINISH_CRAFT, "-1", {2, 50}, false},
      {CMD_RB_G2C_FINISH_CRAFT, "-1:7:7", {2, 50}, false},
      {CMD_RB_G2C_FINISH_CRAFT, "3:5", {2, 50}, true},
      {CMD_RB_G2C_FINISH_CRAFT, "x", {2, 50}, true},
      {CMD_RB_BEGIN_CRAFT, "", {2, 50}, false},
      {CMD_RB_BEGIN_CRAFT, "1:2:3", {2, 50}, false},
  };
  for (const Case& c : cases) {
    // A fresh replay gives each case the skill at {2, 50} and an empty error log of its own.
    CraftingReplay r;
    r.Receive(c.cmd, c.text);
    EXPECT_EQ(r.Skill3(), c.skill3) << c.text;
    EXPECT_EQ(r.w.role->lifeskills().size(), 1u) << c.text << ": no skill is added";
    EXPECT_EQ(r.CraftDropped(CmdId(c.cmd)), c.dropped) << c.text;
  }
}

TEST(CraftingHandlersTest, CraftingIsAskedForPlayingOrNot) {
  CraftingReplay r;
  // Clears whatever opening the windows may have sent, so that the craft request is the only
  // entry.
  r.w.sent.clear();
  GameInstance::Game->CurrentSession.PlayGame = false;
  RB_TCPHandler::SendCraftItem(42);
  ASSERT_EQ(r.w.sent.size(), 1u);
  // The request uses the same command, CMD_RB_BEGIN_CRAFT, that the server sends back to start the
  // progress.
  EXPECT_EQ(r.w.sent[0].cmd, 50058);
  EXPECT_EQ(r.w.sent[0].payload, "42");
}

}  // namespace
}  // namespace game
