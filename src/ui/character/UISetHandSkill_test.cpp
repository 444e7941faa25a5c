/*
 * Tests the hand-skill setter together with the quick-key chooser and the skill bar. The fixture
 * gives the role learned skills and key texts and fills the skill table; the tests then open the
 * windows through the zone and click real buttons. They cover reading the key texts into the
 * slots, filtering the chooser's list, and the way a pick takes to the bar, the role and the slot.
 */
#include "ui/character/UISetHandSkill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/proto/SkillRecords.pb.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/UISetHandSkill_Button.h"
#include "ui/character/UISkillTree.h"
#include "ui/character/UISkillQuickKeyChooser.h"
#include "ui/character/UISkillQuickKeyChooser_Item.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UISkillBar.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

// Learned in this order: 101 (level 2), the aura 305, 102 (level 0, bonus 3: not usable yet), the
// aura 306 not learned, 103 of another sect, 104 (level 1). Only 101..104, 305, 306 are catalogued.
struct HandSkillTest : ::testing::Test {
  testing::HudReplay r;
  HandSkillTest() {
    RegisterSkillAndSettingTemplates();
    struct Skill {
      int id;
      bool aura;
      int faction;
    };
    // Skill 103 differs from the other plain skills in its faction alone, so that is what must
    // keep it out of the list.
    for (Skill s : {Skill{101, false, 0}, Skill{102, false, 0}, Skill{103, false, 8}, Skill{104, false, 0},
                    Skill{305, true, 0}, Skill{306, true, 0}}) {
      SkillDataEx skill;
      skill.ID = s.id;
      skill.IsArua = s.aura;
      skill.FactionID = s.faction;
      skill.Icon = "icon" + std::to_string(s.id);
      Loader::Skills.Set(s.id, skill);
    }
    struct Learned {
      int id, level, bonus;
    };
    // 777 is learned but has no record in the table, which the chooser has to skip. 102 has a
    // bonus but no level of its own, so the bonus must not make it usable.
    for (Learned l : {Learned{101, 2, 0}, Learned{305, 1, 0}, Learned{102, 0, 3}, Learned{306, 0, 0},
                      Learned{103, 1, 0}, Learned{104, 1, 1}, Learned{777, 1, 0}}) {
      SkillData* skill = r.w.role->add_skilldatalist();
      skill->set_skillid(l.id);
      skill->set_skilllevel(l.level);
      skill->set_bonuslevel(l.bonus);
    }
  }
  ::game::UISetHandSkill* Setter() const { return r.w.zone->UISetHandSkill.Get(); }
  ::game::UISkillQuickKeyChooser* Chooser() const { return r.w.zone->UISkillQuickKeyChooser.Get(); }
  ::game::UISetHandSkill& Open() {
    // The second frame lets the new window start, which is when it reads the key texts.
    r.w.zone->OpenUISetHandSkill();
    r.w.Step(2);
    EXPECT_TRUE(Setter());
    return *Setter();
  }
  // Stands for an empty slot as 0, so the expected lists show 0 both for a key of 0 and for one of
  // -1.
  static int Shown(const UISetHandSkill_Button* slot) { return slot->Data() ? slot->Data()->ID : 0; }
  std::vector<int> Listed() const {
    std::vector<int> ids;
    for (const UISkillQuickKeyChooser_Item* item : Chooser()->Items()) ids.push_back(item->SkillID);
    return ids;
  }
};

TEST_F(HandSkillTest, TheKeyTextsFillTheSlots) {
  struct Case {
    const char* main;
    const char* other;
    std::vector<int> hands;
    int aura;
    int second;  // the second quick-bar entry
  };
  const std::vector<int> none(10, 0);
  // The first case is well formed. In the second, "x" becomes -1 and "305" lacks its second part,
  // so the aura is empty. In the third, two parts instead of ten leave skills at its initial
  // zeros, and the aura's "x" is no number. The last has empty texts.
  for (const Case& c : {Case{"101|102|-1|0|0|0|0|0|0|0", "305_1", {101, 102, 0, 0, 0, 0, 0, 0, 0, 0}, 305, 102},
                        Case{"101|x|0|0|0|0|0|0|0|104", "305", {101, 0, 0, 0, 0, 0, 0, 0, 0, 104}, 0, -1},
                        Case{"101|102", "x_1", none, 0, 0}, Case{"", "", none, 0, 0}}) {
    r.w.role->set_mainquickbarkeys(c.main);
    r.w.role->set_otherquickbarkeys(c.other);
    // The texts are read when the window starts, so an open setter from the case before has to go
    // first.
    r.w.zone->CloseUISetHandSkill();
    ::game::UISetHandSkill& setter = Open();
    std::vector<int> hands;
    for (const UISetHandSkill_Button* slot : setter.HandSlots()) hands.push_back(Shown(slot));
    EXPECT_EQ(hands, c.hands) << c.main;
    EXPECT_EQ(Shown(setter.UIButton_AuraSkill.get()), c.aura) << c.other;
    EXPECT_EQ(setter.UIButton_AuraSkill->UIImage_SkillIcon->gameObject().activeSelf(), c.aura != 0) << c.other;
    // Tells apart what the empty icons cannot: -1 is a part that was read and rejected, 0 an array
    // never filled.
    EXPECT_EQ(setter.skills[1], c.second) << c.main;
  }
}

TEST_F(HandSkillTest, TheChoosersListTheLearnedSkillsOfTheirKindThatTheLeaderMayUse) {
  r.w.zone->ShowUISkillTree();
  r.w.Step(2);
  ASSERT_TRUE(r.w.zone->UISkillTree.Get());
  r.w.zone->UISkillTree.Get()->UIButton_SetHandSkill->Click();
  r.w.Step(2);
  ASSERT_TRUE(Setter()) << "the skill tree's button opens the setter";
  ::game::UISetHandSkill& setter = *Setter();
  r.w.zone->OpenUISetHandSkill();
  EXPECT_EQ(Setter(), &setter) << "open already: nothing";
  setter.UIButton_LeftHandSkill2->UIButton->Click();
  r.w.Step(2);
  ASSERT_TRUE(Chooser());
  EXPECT_EQ(Chooser()->Type, 0);
  // Of the learned skills, 305 and 306 are auras, 102 has level 0, 103 belongs to another faction
  // and 777 has no record, which leaves 101 and 104 in learning order.
  EXPECT_EQ(Listed(), (std::vector<int>{101, 104}));
  UISkillQuickKeyChooser* first = Chooser();
  // With the hand chooser still open, this click must neither replace it nor stack a second one.
  setter.UIButton_AuraSkill->UIButton->Click();
  r.w.Step();
  EXPECT_EQ(Chooser(), first) << "one chooser at a time";
  first->UIButton_Close->Click();
  r.w.Step();
  EXPECT_FALSE(Chooser());
  setter.UIButton_AuraSkill->UIButton->Click();
  r.w.Step(2);
  EXPECT_EQ(Chooser()->Type, 1);
  // 306 is an aura too, but its level is 0.
  EXPECT_EQ(Listed(), (std::vector<int>{305}));
}

TEST_F(HandSkillTest, APickGoesOnTheSkillBarAndIntoTheSlotEvenAfterTheSetterClosedOnlyTheBar) {
  r.w.role->set_mainquickbarkeys("0|0|0|0|0|0|0|0|0|0");
  ::game::UISetHandSkill& setter = Open();
  // This slot has index 6: the left hand takes 0 to 4 and the right main skill 5.
  setter.UIButton_RightHandSkill1->UIButton->Click();
  r.w.Step(2);
  // Entry 1 of the list 101, 104 is skill 104.
  Chooser()->Items().at(1)->UIButton->Click();
  r.w.Step();
  EXPECT_FALSE(Chooser()) << "a pick closes the chooser";
  EXPECT_EQ(Shown(setter.UIButton_RightHandSkill1.get()), 104);
  EXPECT_EQ(setter.skills[6], 104);
  EXPECT_EQ(r.w.role->mainquickbarkeys(), "0|0|0|0|0|0|104|0|0|0") << "the bar mirrors the keys in the role";

  setter.UIButton_AuraSkill->UIButton->Click();
  r.w.Step(2);
  // The setter goes while its chooser stays open, so the pick below runs a callback whose setter
  // handle is already empty; the aura must still reach the bar.
  r.w.zone->CloseUISetHandSkill();
  r.w.Step();
  ASSERT_TRUE(Chooser());
  Chooser()->Items().at(0)->UIButton->Click();
  r.w.Step();
  EXPECT_FALSE(Setter());
  EXPECT_EQ(r.w.zone->UIBottomBar.Get()->_UISkillBar->AruaSkillID, 305);
}

}  // namespace
}  // namespace game
