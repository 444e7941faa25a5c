/*
 * Drives the skill tree through its real buttons and tabs inside a replayed play zone, then checks
 * the boxes, the message boxes and the requests sent. The fixture fills the sect and skill tables
 * and the role before the window opens; a test changes the role first and then calls Open. Since
 * the tree selects tabs and updates buttons some frames late, Open and Select step the world
 * before anything is checked.
 */
#include "ui/character/UISkillTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Image.h"
#include "engine/Toggle.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/SkillRecords.pb.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/SkillTree_SkillItemBox.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIMessageBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Sect 5 with routes 2 ("Đao") and 3 ("Côn"). Route 2 holds 301 (level 30, at most 20) and 302
// (level 10); route 3 holds 401. The general tab: 201 (level 20) and 200 (level 1), the hand
// attack 1 and the sword attack 2 (no sword worn), 999 learned but not in the skill table.
struct SkillTreeTest : ::testing::Test {
  testing::CanvasReplay r;
  // The role starts at level 35 with 3 points and no route set, so a test that needs a routed role
  // sets the route itself before opening.
  SkillTreeTest() {
    RegisterSkillAndSettingTemplates();
    FactionXML faction;
    faction.ID = 5;
    FactionXML::Sub blade{2, "Đao", false, {301, 302}};
    FactionXML::Sub staff{3, "Côn", false, {401}};
    // The tab tests rely on this order: tab 0 is the general one, tab 1 route 2 and tab 2 route 3.
    faction.Subs.Set(2, blade);
    faction.Subs.Set(3, staff);
    Loader::Factions.Set(5, faction);
    struct Skill {
      int id, requireLevel, maxLevel;
    };
    for (Skill s : {Skill{1, 1, 1}, Skill{2, 1, 1}, Skill{200, 1, 10}, Skill{201, 20, 10}, Skill{301, 30, 20},
                    Skill{302, 10, 5}, Skill{401, 10, 5}}) {
      SkillDataEx skill;
      skill.ID = s.id;
      skill.Name = "Kỹ năng " + std::to_string(s.id);
      skill.RequireLevel = s.requireLevel;
      skill.MaxSkillLevel = s.maxLevel;
      Loader::Skills.Set(s.id, skill);
    }
    r.w.role->set_factionid(5);
    r.w.role->set_level(35);
    r.w.role->set_skillpoint(3);
    // id, level, bonus, can study
    struct Learned {
      int id, level, bonus;
      bool canStudy;
    };
    // The order matters twice: 200 stands before 1, which shows the stable sort, and 401 is last,
    // at index 7, where the renewal test changes it.
    for (Learned l : {Learned{201, 2, 1, true}, Learned{999, 1, 0, true}, Learned{301, 0, 0, true},
                      Learned{200, 1, 0, true}, Learned{1, 1, 0, false}, Learned{2, 1, 0, false},
                      Learned{302, 4, 2, true}, Learned{401, 1, 0, true}}) {
      SkillData* skill = r.w.role->add_skilldatalist();
      skill->set_skillid(l.id);
      skill->set_skilllevel(l.level);
      skill->set_bonuslevel(l.bonus);
      skill->set_canstudy(l.canStudy);
    }
  }
  ::game::UISkillTree* Tree() const { return r.w.zone->UISkillTree.Get(); }
  ::game::UISkillTree& Open() {
    r.w.zone->ShowUISkillTree();
    // Covers the tab selection one frame on, the button update a frame after it and the scroll
    // position restored after two.
    r.w.Step(4);
    EXPECT_TRUE(Tree());
    return *Tree();
  }
  static std::vector<int> BoxIDs(const ::game::UISkillTree& tree) {
    std::vector<int> ids;
    for (const SkillTree_SkillItemBox* box : tree.Boxes()) ids.push_back(box->SkillID);
    return ids;
  }
  static std::string TabName(UIToggleSprite* tab) {
    return tab->gameObject().Find("Text")->GetComponent<engine::Label>()->text();
  }
  // Turns a route's tab on and lets the list be built.
  void Select(::game::UISkillTree& tree, std::size_t tab) {
    // Goes through the toggle as a tap would, so the question about pending points can appear; the
    // tab has then not changed when this returns.
    tree.Tabs().at(tab)->SetActive(true);
    r.w.Step(2);
  }
  // Null when the shown tab does not list the skill, so callers ask only for skills of the
  // selected tab.
  static SkillTree_SkillItemBox* Box(const ::game::UISkillTree& tree, int id) {
    for (SkillTree_SkillItemBox* box : tree.Boxes())
      if (box->SkillID == id) return box;
    return nullptr;
  }
  // Whether the button is there at all; whether it can be pressed is interactable, which the tests
  // check separately.
  static bool Shown(const engine::Handle<engine::Button>& b) { return b->gameObject().activeSelf(); }
};

TEST_F(SkillTreeTest, TheGeneralTabListsTheUnroutedSkillsByLevelWithoutPointButtons) {
  ::game::UISkillTree& tree = Open();
  std::vector<UIToggleSprite*> tabs = tree.Tabs();
  ASSERT_EQ(tabs.size(), 3u);
  EXPECT_EQ(TabName(tabs[0]), "Chung");
  EXPECT_EQ(TabName(tabs[1]), "Đao");
  EXPECT_EQ(TabName(tabs[2]), "Côn");
  EXPECT_EQ(tree.selectedTab(), tabs[0]);
  EXPECT_EQ(tree.SelectedSubID(), 0);
  // 200 and 1 both need level 1 and keep the role's order, and 201 needs 20. The skills of routes
  // 2 and 3 are absent because a route lists them.
  EXPECT_EQ(BoxIDs(tree), (std::vector<int>{200, 1, 201})) << "by level, stable; the sword attack and 999 left out";
  for (SkillTree_SkillItemBox* box : tree.Boxes()) {
    EXPECT_FALSE(Shown(box->UIButton_AddPoint)) << box->SkillID;
    EXPECT_FALSE(Shown(box->UIButton_SubPoint)) << box->SkillID;
  }
  SkillTree_SkillItemBox* learned = Box(tree, 201);
  EXPECT_EQ(learned->UIText_Level->text(), "2");
  EXPECT_EQ(learned->UIText_AdditionLevel->text(), "+1");
  EXPECT_EQ(tree.UIText_SkillPoints->text(), "3");
}

// With a single point, adding it to one skill must also stop the other skill, which is still below
// its own maximum.
TEST_F(SkillTreeTest, ARouteReachesTheLevelsTheRolesLevelAllowsAndTheLastPointStopsEveryAdd) {
  r.w.role->set_subid(2);
  r.w.role->set_skillpoint(1);
  ::game::UISkillTree& tree = Open();
  Select(tree, 1);
  EXPECT_EQ(BoxIDs(tree), (std::vector<int>{302, 301}));
  SkillTree_SkillItemBox* late = Box(tree, 301);
  SkillTree_SkillItemBox* early = Box(tree, 302);
  EXPECT_EQ(late->SkillMaxLevel, 6) << "30 + 20 - 1 is past 35: 35 - 30 + 1";
  // 10 + 5 - 1 = 14 is within the role's level 35, so the skill's own maximum holds.
  EXPECT_EQ(early->SkillMaxLevel, 5);
  EXPECT_EQ(late->UIText_Level->text(), "Chưa học");
  EXPECT_EQ(late->UIText_AdditionLevel->text(), "");
  EXPECT_EQ(late->UIImage_Icon->gameObject().GetComponent<engine::Image>()->color,
            SkillTree_SkillItemBox::kNotLearnedTint);
  ASSERT_TRUE(Shown(late->UIButton_AddPoint));
  EXPECT_TRUE(late->UIButton_AddPoint->interactable);
  EXPECT_FALSE(late->UIButton_SubPoint->interactable);
  EXPECT_FALSE(tree.UIButton_Accept->interactable);

  ASSERT_TRUE(late->UIButton_AddPoint->Click());
  EXPECT_EQ(tree.UIText_SkillPoints->text(), "0");
  EXPECT_EQ(late->UIText_Level->text(), "1");
  EXPECT_FALSE(late->UIButton_AddPoint->interactable);
  EXPECT_FALSE(early->UIButton_AddPoint->interactable) << "no point left: every add stops at once";
  EXPECT_TRUE(late->UIButton_SubPoint->interactable);
  EXPECT_TRUE(tree.UIButton_Accept->interactable);
  // Taking the point back leaves no box changed, which frees the other add button and disables
  // accepting again.
  ASSERT_TRUE(late->UIButton_SubPoint->Click());
  EXPECT_TRUE(early->UIButton_AddPoint->interactable);
  EXPECT_FALSE(tree.UIButton_Accept->interactable);

  r.w.role->set_skillpoint(0);
  // The tree keeps its own count and reads the role's again only on a switch, so it leaves the tab
  // and returns. Nothing is pending, so no question comes between.
  Select(tree, 2);
  Select(tree, 1);
  for (SkillTree_SkillItemBox* box : tree.Boxes()) EXPECT_FALSE(box->UIButton_AddPoint->interactable);
  Select(tree, 2);
  for (SkillTree_SkillItemBox* box : tree.Boxes()) EXPECT_FALSE(Shown(box->UIButton_AddPoint)) << "not the role's route";
}

// Accepting first only asks; the request must not go out until the route is confirmed.
TEST_F(SkillTreeTest, ARoleWithoutARouteConfirmsTheRouteAndTheRequestCarriesIt) {
  ::game::UISkillTree& tree = Open();
  Select(tree, 1);
  // Two of the three points go on two different skills, so the request has to carry two entries.
  Box(tree, 301)->UIButton_AddPoint->Click();
  Box(tree, 302)->UIButton_AddPoint->Click();
  tree.UIButton_Accept->Click();
  ASSERT_EQ(r.Boxes().size(), 1u);
  EXPECT_EQ(r.Boxes()[0]->UIText_Content->text(), "Xác nhận chọn nhánh phái <color=yellow>Đao</color>?");
  EXPECT_TRUE(r.w.SentOf(CMD_RB_C2G_SKILL_ADDPOINT).empty());
  r.Boxes()[0]->UIButton_OK->Click();
  std::vector<testing::Sent> sent = r.w.SentOf(CMD_RB_C2G_SKILL_ADDPOINT);
  ASSERT_EQ(sent.size(), 1u);
  // Field 1 the route (2); field 2 a map entry each, ascending: {301: 1}, {302: 1} (301 = AD 02).
  EXPECT_EQ(sent[0].payload, std::string("\x08\x02\x12\x05\x08\xad\x02\x10\x01\x12\x05\x08\xae\x02\x10\x01", 16));
}

TEST_F(SkillTreeTest, AGeneralTabOrARoutedRoleSendsAtOnceAndNothingWithoutPoints) {
  r.w.role->set_subid(3);
  ::game::UISkillTree& tree = Open();
  Select(tree, 2);
  // Switching tabs disabled the button; enabling it by hand reaches the check for an empty
  // distribution.
  tree.UIButton_Accept->interactable = true;
  tree.UIButton_Accept->Click();
  EXPECT_TRUE(r.w.SentOf(CMD_RB_C2G_SKILL_ADDPOINT).empty()) << "nothing distributed";
  Box(tree, 401)->UIButton_AddPoint->Click();
  tree.UIButton_Accept->Click();
  // The role already has this route, so there is nothing to confirm.
  EXPECT_TRUE(r.Boxes().empty());
  ASSERT_EQ(r.w.SentOf(CMD_RB_C2G_SKILL_ADDPOINT).size(), 1u);
  // Laid out as in the test above: route 3, then one entry for skill 401 with one point.
  EXPECT_EQ(r.w.SentOf(CMD_RB_C2G_SKILL_ADDPOINT)[0].payload, std::string("\x08\x03\x12\x05\x08\x91\x03\x10\x01", 9));
}

TEST_F(SkillTreeTest, ACancelledSwitchKeepsTheTabAndItsPointsAndClosingWithPointsAsks) {
  ::game::UISkillTree& tree = Open();
  Select(tree, 1);
  UIToggleSprite* blade = tree.selectedTab();
  Box(tree, 302)->UIButton_AddPoint->Click();
  // The question leaves the old boxes in place, so the checks after cancelling look at the same
  // list with its pending point.
  Select(tree, 2);
  ASSERT_EQ(r.Boxes().size(), 1u);
  EXPECT_NE(r.Boxes()[0]->UIText_Content->text().find("<color=yellow>chuyển Tab</color>"), std::string::npos);
  r.Boxes()[0]->UIButton_Cancel->Click();
  r.w.Step(2);
  EXPECT_EQ(tree.selectedTab(), blade);
  EXPECT_TRUE(blade->Active());
  EXPECT_EQ(BoxIDs(tree), (std::vector<int>{302, 301}));
  EXPECT_TRUE(Box(tree, 302)->ContentChanged());
  // Three points less the pending one; a switch that had gone through would show 3 again.
  EXPECT_EQ(tree.UIText_SkillPoints->text(), "2");

  tree.UIButton_Close->Click();
  ASSERT_EQ(r.Boxes().size(), 1u);
  EXPECT_NE(r.Boxes()[0]->UIText_Content->text().find("Xác nhận <color=yellow>thoát</color>?"), std::string::npos);
  r.Boxes()[0]->UIButton_Cancel->Click();
  EXPECT_TRUE(Tree());
  // The first close was cancelled, so the point is still pending and closing asks a second time.
  tree.UIButton_Close->Click();
  r.Boxes()[0]->UIButton_OK->Click();
  r.w.Step();
  EXPECT_FALSE(Tree());
}

// Renews the list twice: once on a route's tab with a sent point, once on the general tab with a
// scrolled list.
TEST_F(SkillTreeTest, ARenewedSkillListKeepsTheRouteAndTheScrollPosition) {
  r.w.role->set_subid(3);
  ::game::UISkillTree& tree = Open();
  Select(tree, 2);
  Box(tree, 401)->UIButton_AddPoint->Click();
  tree.UIButton_Accept->Click();
  ASSERT_EQ(r.w.SentOf(CMD_RB_C2G_SKILL_ADDPOINT).size(), 1u);

  G2C_RenewSkillList renewed;
  renewed.set_skillpoint(2);
  *renewed.mutable_skilldatalist() = r.w.role->skilldatalist();
  // Index 7 is skill 401, raised from 1 to 2 as if the point sent had been accepted.
  renewed.mutable_skilldatalist(7)->set_skilllevel(2);
  r.Receive(CMD_RB_G2C_RENEW_SKILLLIST, renewed.SerializeAsString());
  r.w.Step(4);
  EXPECT_EQ(tree.SelectedSubID(), 3);
  ASSERT_TRUE(tree.selectedTab());
  EXPECT_EQ(TabName(tree.selectedTab()), "Côn");
  EXPECT_EQ(BoxIDs(tree), (std::vector<int>{401}));
  EXPECT_EQ(Box(tree, 401)->UIText_Level->text(), "2");
  EXPECT_FALSE(Box(tree, 401)->ContentChanged()) << "pending points go with the rebuild";
  EXPECT_EQ(tree.UIText_SkillPoints->text(), "2");

  // A long list, scrolled half way when accepting, is there again after the renewal (the layout
  // does not size the content: the test does).
  Select(tree, 0);
  r.w.Step(2);
  tree.UIScrollBar_SkillList->content->sizeDelta = {900, 2000};
  tree.UIScrollBar_SkillList->SetNormalizedPosition({0, 0.5f});
  ASSERT_FLOAT_EQ(tree.UIScrollBar_SkillList->normalizedPosition().y, 0.5f) << "the list is longer than its view";
  // Nothing is pending on the general tab, so the button is enabled by hand. Accepting then sends
  // nothing, but it still saves the scroll position.
  tree.UIButton_Accept->interactable = true;
  tree.UIButton_Accept->Click();
  // Moved away from the saved place, so the 0.5 found after the renewal can only come from the
  // restore.
  tree.UIScrollBar_SkillList->SetNormalizedPosition({0, 1});
  r.Receive(CMD_RB_G2C_RENEW_SKILLLIST, renewed.SerializeAsString());
  r.w.Step(4);
  EXPECT_EQ(tree.SelectedSubID(), 0);
  EXPECT_FLOAT_EQ(tree.UIScrollBar_SkillList->normalizedPosition().y, 0.5f);
}

// No sect 9 is registered, so no route tabs are added and the list stays empty although the role
// has learned skills.
TEST_F(SkillTreeTest, ASectTheTableLacksHasOnlyTheGeneralTabAndNoSkills) {
  r.w.role->set_factionid(9);
  ::game::UISkillTree& tree = Open();
  ASSERT_EQ(tree.Tabs().size(), 1u);
  EXPECT_TRUE(tree.Boxes().empty());
}

}  // namespace
}  // namespace game
