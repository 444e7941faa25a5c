/*
 * Plays the crafting window against a role, a catalogue and skill tables set up in memory, with no
 * server. A fixture opens the window, test bodies click its toggles, dropdowns and buttons, and
 * Step runs the frames in which sequences advance. Requests are read back from what the session
 * sent, and Receive feeds in the replies that start the progress bar, unlock the buttons or redraw
 * the numbers. Order matters: a recipe needs a tab, skill, kind and level chosen first, and new
 * list rows need a frame before their toggles are clicked.
 */
#include "ui/forge/UICrafting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISliderText.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// These serve both as a recipe's Belong and as the key of the role's life skills, so 5 is also the
// first field of the replies that concern smithing.
constexpr int kCraftSmith = 5, kCraftTailor = 6;
constexpr int kCraftSword = 1001, kCraftBlade = 1002, kCraftIron = 2001;

// Every recipe costs 10 points, gives 7 experience and uses 2 iron, so the tests differ only in
// skill, kind, level, time and first product. That first product gives the list row its name, and
// an id without a catalogue entry keeps the recipe out of the list.
Recipe CraftRecipe(int id, int belong, int kind, int level, int makeTime, int product) {
  Recipe r;
  r.ID = static_cast<std::int16_t>(id);
  r.Belong = static_cast<std::uint8_t>(belong);
  r.Kind = static_cast<std::int16_t>(kind);
  r.SkillLevel = static_cast<std::uint8_t>(level);
  r.Cost = 10;
  r.ExpGain = 7;
  r.MakeTime = makeTime;
  // Pairs put the number before the item: a 60% chance of the given product and 40% of the blade,
  // then below it 2 pieces of iron.
  r.ListProduceOut = {{60, product}, {40, kCraftBlade}};
  r.ListStuffRequest = {{2, kCraftIron}};
  return r;
}

// One gathering skill and two crafting ones; the leader has smithing (5) at level 3 with 40 of
// the 100 experience of level 4, 12 making points and 4 iron. Recipe 501 (level 1) takes 2 s,
// 502 (level 3) half a second; 503 is above the leader's level and 504 makes an unknown item.
struct CraftingWindowReplay : CanvasReplay {
  CraftingWindowReplay() {
    RegisterWidgetTemplates();
    RegisterForgeTemplates();
    auto skills = std::make_shared<LifeSkill>();
    skills->TotalSkill = {{"Đốn gỗ", 1, 1}, {"Rèn đúc", 0, kCraftSmith}, {"May vá", 0, kCraftTailor}};
    // Kind 20 has no recipe here, so it must not turn up among the kinds offered for smithing.
    skills->TotalRecipeDesc = {{10, "Kiếm"}, {11, "Giáp"}, {20, "Gỗ"}};
    skills->TotalRecipe = {CraftRecipe(501, kCraftSmith, 10, 1, 36, kCraftSword),
                           CraftRecipe(502, kCraftSmith, 10, 3, 9, kCraftSword),
                           CraftRecipe(503, kCraftSmith, 10, 4, 36, kCraftSword),
                           CraftRecipe(504, kCraftSmith, 10, 1, 36, 9999),
                           CraftRecipe(505, kCraftSmith, 11, 2, 36, kCraftSword),
                           CraftRecipe(601, kCraftTailor, 11, 1, 36, kCraftSword)};
    // Each row is a level and the experience it asks for, looked up for the level after the
    // current one: at level 3 the row of 4 gives 100. Level 5 has no row and level 6 asks for 0,
    // which gives two different ways of having nothing left to reach.
    skills->TotalExp = {{3, 50}, {4, 100}, {6, 0}};
    Loader::LifeSkills = skills;
    SetCatalogueItem(kCraftSword, 1, 1, 3, 0).Name = "Kiếm sắt";
    SetCatalogueItem(kCraftBlade, 1, 1, 3, 0).Name = "Đao sắt";
    SetCatalogueItem(kCraftIron, 18, 3, 1, 0).Name = "Sắt";
    SetSkill(kCraftSmith, 3, 40);
    w.role->set_makepoint(12);
    // The role owns this record; the kept pointer lets a test change the count in the bag between
    // clicks. No craft here uses up iron, so the count stays as the test last set it.
    iron = w.role->add_goodsdatalist();
    iron->set_id(90);
    iron->set_goodsid(kCraftIron);
    iron->set_gcount(4);
    iron->set_using_(-1);
    w.zone->ShowUICrafting();
    w.Step(2);  // the window starts, and its tabs report their first state
    // Drops whatever opening the window sent, so a test starts from an empty record.
    w.sent.clear();
  }
  void SetSkill(int id, int level, int exp) {
    // Indexing the map adds a missing skill, so one helper both grants and changes. Tailoring is
    // never granted, which is how the tests get a skill the role lacks.
    LifeSkillPram& skill = (*w.role->mutable_lifeskills())[id];
    skill.set_lifeskillid(id);
    skill.set_lifeskilllevel(level);
    skill.set_lifeskillexp(exp);
  }
  UICrafting& window() const { return *w.zone->UICrafting.Get(); }
  static std::vector<std::string> Options(const engine::Dropdown& d) { return d.options(); }
  void Choose(const engine::Handle<engine::Dropdown>& dropdown, int index) {
    // A failed ASSERT leaves only this helper, not the test that called it, so later steps still
    // run after a refused choice.
    ASSERT_TRUE(dropdown->Choose(index));
  }
  // The crafting tab, smithing, swords, the n-th level offered and its first recipe.
  void PickRecipe(int level = 0) {
    window().UIToggle_CraftingTab->UIToggle->Click();
    Choose(window().UIDropdown_Category, 0);
    Choose(window().UIDropdown_KindOfCrafting, 0);
    Choose(window().UIDropdown_ProductLevel, level);
    w.Step(2);  // the entries start, and their toggles report their first state
    ASSERT_FALSE(window().CraftingItems().empty());
    window().CraftingItems()[0]->UIToggle->UIToggle->Click();
  }
  bool CraftUsable() const { return window().UIButton_Craft->interactable; }
  bool CloseUsable() const { return window().UIButton_Close->interactable; }
  // The request's payload is the recipe's ID as text, so the result shows how many crafts were
  // asked for, and which, in order.
  std::vector<std::string> Crafts() const {
    std::vector<std::string> texts;
    for (const Sent& s : w.SentOf(CMD_RB_BEGIN_CRAFT)) texts.push_back(s.payload);
    return texts;
  }
  std::string ExpText() const { return window().UISlider_ExpProgress->UIText->text(); }
  GoodsData* iron = nullptr;
};

TEST(UICraftingTest, ChoicesCascadeFromTabToRecipe) {
  CraftingWindowReplay r;
  UICrafting& window = r.window();
  EXPECT_EQ(CraftingWindowReplay::Options(*window.UIDropdown_Category),
            (std::vector<std::string>{"Đốn gỗ", "--- Danh mục ---"}));
  // The placeholder sits after the real options and is what is selected at first, so its index
  // equals their number: 1 for gathering's single skill, 2 for smithing's two kinds below.
  EXPECT_EQ(window.UIDropdown_Category->value(), 1);
  EXPECT_FALSE(window.UIDropdown_KindOfCrafting->interactable);
  EXPECT_TRUE(window.UIText_GatherPoint->gameObject().transform().parent()->gameObject().activeSelf());
  EXPECT_FALSE(window.UIText_MakingPoint->gameObject().transform().parent()->gameObject().activeSelf());

  window.UIToggle_CraftingTab->UIToggle->Click();
  EXPECT_EQ(CraftingWindowReplay::Options(*window.UIDropdown_Category),
            (std::vector<std::string>{"Rèn đúc", "May vá", "--- Danh mục ---"}));
  EXPECT_TRUE(window.UIText_MakingPoint->gameObject().transform().parent()->gameObject().activeSelf());
  r.Choose(window.UIDropdown_Category, 0);
  EXPECT_EQ(window.selectedCategory, kCraftSmith);
  EXPECT_EQ(CraftingWindowReplay::Options(*window.UIDropdown_KindOfCrafting),
            (std::vector<std::string>{"Kiếm", "Giáp", "--- Loại chế ---"}));
  EXPECT_EQ(window.UIDropdown_KindOfCrafting->value(), 2);
  EXPECT_EQ(window.UIText_SkillLevel->text(), "3");
  EXPECT_EQ(r.ExpText(), "40/100");

  // Level 3 offers its levels up to 3, in the order the recipes come.
  r.Choose(window.UIDropdown_KindOfCrafting, 0);
  EXPECT_EQ(CraftingWindowReplay::Options(*window.UIDropdown_ProductLevel),
            (std::vector<std::string>{"Cấp độ 1", "Cấp độ 3", "--- Cấp độ ---"}));
  r.Choose(window.UIDropdown_ProductLevel, 0);
  ASSERT_EQ(window.CraftingItems().size(), 1u) << "504's product is not in the catalogue";
  UICrafting_CraftingItem& entry = *window.CraftingItems()[0];
  EXPECT_EQ(entry.Data()->ID, 501);
  EXPECT_EQ(entry.UIText_ItemName->text(), "Kiếm sắt");
  // Filling the list selects nothing; the button stays off until a row is clicked.
  EXPECT_FALSE(r.CraftUsable());

  r.w.Step();
  entry.UIToggle->UIToggle->Click();
  ASSERT_TRUE(window.currentRecipe);
  EXPECT_EQ(window.UIText_ExpAfterCrafting->text(), "7");
  ASSERT_EQ(window.ProductItems().size(), 2u);
  EXPECT_EQ(window.ProductItems()[0]->UIText_ProductRate->text(), "60%");
  EXPECT_EQ(window.ProductItems()[1]->UIText_ItemName->text(), "Đao sắt");
  ASSERT_EQ(window.MaterialItems().size(), 1u);
  EXPECT_EQ(window.MaterialItems()[0]->Data()->gcount(), 2);

  // Each placeholder empties what lies below it and offers nothing.
  r.Choose(window.UIDropdown_ProductLevel, 2);
  EXPECT_TRUE(window.CraftingItems().empty());
  EXPECT_TRUE(window.ProductItems().empty());
  EXPECT_FALSE(window.currentRecipe);
  EXPECT_FALSE(r.CraftUsable());
  r.Choose(window.UIDropdown_ProductLevel, 1);
  EXPECT_EQ(window.CraftingItems().size(), 1u);
  r.Choose(window.UIDropdown_KindOfCrafting, 2);
  EXPECT_TRUE(window.UIDropdown_ProductLevel->options().empty());
  EXPECT_TRUE(window.CraftingItems().empty());
  r.Choose(window.UIDropdown_Category, 2);
  EXPECT_TRUE(window.UIDropdown_KindOfCrafting->options().empty());

  // Without the skill (level -1) only the placeholder is offered.
  r.Choose(window.UIDropdown_Category, 1);
  EXPECT_EQ(window.UIText_SkillLevel->text(), "N/A");
  EXPECT_EQ(r.ExpText(), "N/A");
  r.Choose(window.UIDropdown_KindOfCrafting, 0);
  EXPECT_EQ(CraftingWindowReplay::Options(*window.UIDropdown_ProductLevel),
            std::vector<std::string>{"--- Cấp độ ---"});
}

TEST(UICraftingTest, TheCostShowsGreenAndUnlocksOnlyWhenThePointsCoverIt) {
  // The cost is 10, so the cases lie above, exactly on and below it; having exactly enough counts
  // as covered.
  const struct {
    int makePoint;
    const char* text;
    bool usable;
  } cases[] = {{12, "<color=green>10</color>", true}, {10, "<color=green>10</color>", true},
               {8, "<color=red>10</color>", false}};
  for (const auto& c : cases) {
    // A new window for each case, because the points must be set before the recipe is picked.
    CraftingWindowReplay r;
    r.w.role->set_makepoint(c.makePoint);
    r.PickRecipe();
    EXPECT_EQ(r.window().UIText_RequirePoint->text(), c.text) << c.makePoint;
    EXPECT_TRUE(r.window().UIText_RequirePoint->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(r.CraftUsable(), c.usable) << c.makePoint;
    EXPECT_EQ(r.window().UIButton_CraftAll->interactable, c.usable) << c.makePoint;
  }
}

TEST(UICraftingTest, ACraftAsksForTheRecipeAndLocksTheWindowUntilItEnds) {
  CraftingWindowReplay r;
  UICrafting& window = r.window();
  window.UIButton_Craft->interactable = true;  // as the points would allow
  window.UIButton_Craft->Click();
  EXPECT_EQ(r.LastNotification(), "Hãy chọn một sản phẩm chế!");

  r.PickRecipe();
  // One iron against the 2 needed: the press is refused with a message naming the material, and
  // nothing is sent.
  r.iron->set_gcount(1);
  window.UIButton_Craft->Click();
  EXPECT_EQ(r.LastNotification(), "Số lượng Sắt không đủ!");
  EXPECT_TRUE(r.Crafts().empty());

  r.iron->set_gcount(4);
  window.UIButton_Craft->Click();
  EXPECT_EQ(r.Crafts(), std::vector<std::string>{"501"});
  EXPECT_FALSE(r.CraftUsable());
  EXPECT_FALSE(r.CloseUsable());
  // The button is off while the craft is in flight, so the click itself reports that it did
  // nothing.
  EXPECT_FALSE(window.UIButton_Craft->Click());

  // MakeTime 36: the bar fills in two seconds of frames.
  r.Receive(CMD_RB_BEGIN_CRAFT, "");
  // At 0.05 s a frame, 2 s take 40 frames: 20 give about half, 38 are still short of full and 41
  // are past the end. The margins leave room for a frame of rounding either way.
  r.w.Step(20);
  EXPECT_GE(window.UISlider_Progress->Value(), 45);
  EXPECT_LE(window.UISlider_Progress->Value(), 55);
  r.w.Step(18);
  EXPECT_LT(window.UISlider_Progress->Value(), 100);
  r.w.Step(3);
  EXPECT_EQ(window.UISlider_Progress->Value(), 100);
  r.w.Step(2);
  EXPECT_FALSE(window.progressSequence);

  // The fields are skill, level and experience. Level 4 looks for a row of level 5, finds none and
  // shows the maximum text in place of 30 over a limit.
  r.Receive(CMD_RB_G2C_FINISH_CRAFT, "5:4:30");
  EXPECT_TRUE(r.CraftUsable());
  EXPECT_TRUE(r.CloseUsable());
  EXPECT_EQ(window.UIText_SkillLevel->text(), "4");
  EXPECT_EQ(r.ExpText(), "Cấp tối đa") << "no row of level 5";

  // MakeTime 9: half a second.
  r.Choose(window.UIDropdown_ProductLevel, 1);
  r.w.Step();
  window.CraftingItems()[0]->UIToggle->UIToggle->Click();
  window.UIButton_Craft->Click();
  EXPECT_EQ(r.Crafts(), (std::vector<std::string>{"501", "502"}));
  r.Receive(CMD_RB_BEGIN_CRAFT, "");
  // Half a second is 10 frames, so 8 fall short and 11 fill the bar.
  r.w.Step(8);
  EXPECT_LT(window.UISlider_Progress->Value(), 100);
  r.w.Step(3);
  EXPECT_EQ(window.UISlider_Progress->Value(), 100);
  // A reply of -1 carries no new level or experience, yet it still ends the craft and unlocks the
  // window.
  r.Receive(CMD_RB_G2C_FINISH_CRAFT, "-1");
  EXPECT_TRUE(r.CraftUsable());
}

TEST(UICraftingTest, RepliesRedrawLevelExperienceAndPoints) {
  CraftingWindowReplay r;
  UICrafting& window = r.window();
  r.w.role->set_gatherpoint(10);
  r.PickRecipe();
  // Gathering points come first, making points second.
  r.Receive(CMD_RB_G2C_UPDATE_ROLE_GATHERMAKEPOINT, "13:10");
  EXPECT_EQ(window.UIText_GatherPoint->text(), "13");
  EXPECT_EQ(window.UIText_MakingPoint->text(), "10");
  r.Receive(CMD_RB_G2C_UPDATE_LIFESKILL_LEVEL, "5:3:70");
  EXPECT_EQ(r.ExpText(), "70/100");
  EXPECT_EQ(window.UISlider_ExpProgress->MaxValue(), 100);
  r.Receive(CMD_RB_G2C_UPDATE_LIFESKILL_LEVEL, "1:9:9");  // another skill: nothing redrawn
  EXPECT_EQ(r.ExpText(), "70/100");
  // A row asking for no experience counts as none.
  r.Receive(CMD_RB_G2C_FINISH_CRAFT, "5:5:0");
  EXPECT_EQ(r.ExpText(), "Cấp tối đa");
  // With no experience to reach, the slider's maximum is 1 rather than 0.
  EXPECT_EQ(window.UISlider_ExpProgress->MaxValue(), 1);
  r.Receive(CMD_RB_G2C_FINISH_CRAFT, "-1");
  EXPECT_EQ(window.UIText_SkillLevel->text(), "5");
}

TEST(UICraftingTest, AutomaticCraftingCraftsOneAtATimeUntilAMaterialRunsOut) {
  CraftingWindowReplay r;
  UICrafting& window = r.window();
  r.PickRecipe();
  window.UIButton_CraftAll->Click();
  EXPECT_FALSE(window.UIButton_CraftAll->gameObject().activeSelf());
  EXPECT_TRUE(window.UIButton_StopCraftAll->gameObject().activeSelf());
  // Several frames pass without a reply, and still only one request goes out: the next waits for
  // the finish, not for time.
  r.w.Step(3);
  EXPECT_EQ(r.Crafts().size(), 1u) << "one in flight";
  r.Receive(CMD_RB_G2C_FINISH_CRAFT, "-1");
  r.w.Step(2);
  EXPECT_EQ(r.Crafts().size(), 2u);
  r.iron->set_gcount(1);
  r.Receive(CMD_RB_G2C_FINISH_CRAFT, "-1");
  r.w.Step(2);
  EXPECT_EQ(r.Crafts().size(), 2u);
  EXPECT_EQ(r.LastNotification(), "Số lượng Sắt không đủ!");
  EXPECT_FALSE(window.autoCraftSequence);
  EXPECT_TRUE(window.UIButton_CraftAll->gameObject().activeSelf());
  EXPECT_FALSE(window.UIButton_StopCraftAll->gameObject().activeSelf());

  // The stop button ends it as well.
  r.iron->set_gcount(4);
  window.UIButton_CraftAll->Click();
  // Stopped before any frame has run. The count staying at 2 shows that the click only starts the
  // sequence and that the request is raised in a later frame.
  window.UIButton_StopCraftAll->Click();
  r.w.Step(3);
  EXPECT_EQ(r.Crafts().size(), 2u);
  EXPECT_TRUE(window.UIButton_CraftAll->gameObject().activeSelf());
}

TEST(UICraftingTest, AnUnansweredCraftUnlocksAfterItsTimeOut) {
  CraftingWindowReplay r;
  UICrafting& window = r.window();
  r.PickRecipe();
  window.UIButton_CraftAll->Click();
  r.w.Step();
  ASSERT_EQ(r.Crafts().size(), 1u);
  // 36 / 18 = 2 s of making and 10 s of grace; frames are 0.05 s.
  r.w.Step(230);
  EXPECT_FALSE(r.CloseUsable());
  r.w.Step(15);
  EXPECT_TRUE(r.CloseUsable());
  EXPECT_TRUE(r.CraftUsable());
  EXPECT_FALSE(window.autoCraftSequence);
  // Iron and points would still allow another craft, so the unchanged count shows that the timeout
  // ended the automatic run too.
  r.w.Step(5);
  EXPECT_EQ(r.Crafts().size(), 1u);
  const std::string warnings = r.w.log.Text("Warning");
  const std::string line = "no finish reply came for the craft";
  ASSERT_NE(warnings.find(line), std::string::npos);
  // Searching again from just after the first match proves that the warning is logged once, not on
  // each frame past the deadline.
  EXPECT_EQ(warnings.find(line, warnings.find(line) + 1), std::string::npos) << "one line";
}

TEST(UICraftingTest, AFinishLeavesCraftOffForAChangedChoiceOrLackingPoints) {
  // A tab change while a craft is in flight forgets the recipe.
  CraftingWindowReplay r;
  r.PickRecipe();
  r.window().UIButton_Craft->Click();
  r.window().UIToggle_GatheringTab->UIToggle->Click();
  r.Receive(CMD_RB_G2C_FINISH_CRAFT, "-1");
  EXPECT_TRUE(r.CloseUsable());
  EXPECT_FALSE(r.CraftUsable());
  // Forces the button on so that the click reaches its handler, which must itself notice that no
  // recipe is chosen.
  r.window().UIButton_Craft->interactable = true;
  r.window().UIButton_Craft->Click();
  EXPECT_EQ(r.Crafts().size(), 1u) << "no hidden recipe is sent";

  // Points spent: automatic crafting waits instead of asking again.
  CraftingWindowReplay q;
  q.PickRecipe();
  q.window().UIButton_CraftAll->Click();
  q.w.Step();
  // Making points fall to 2, below the cost of 10. Unlike a missing material, which ends the
  // automatic run, lacking points leave its sequence alive but idle.
  q.Receive(CMD_RB_G2C_UPDATE_ROLE_GATHERMAKEPOINT, "0:2");
  q.Receive(CMD_RB_G2C_FINISH_CRAFT, "-1");
  q.w.Step(5);
  EXPECT_EQ(q.Crafts().size(), 1u);
  EXPECT_FALSE(q.CraftUsable());
  EXPECT_TRUE(q.window().autoCraftSequence);
}

}  // namespace
}  // namespace game
