/*
 * Plays the refining window through server messages and clicks on the bag grid and slots.
 * LevelUpReplay sets up the item values, templates and recipe table; the tests carry items into
 * the bag, open the window by name and lay equipment, recipe item and stones in that order. They
 * then compare rate, fee, product preview and button state, and the bytes of the request. The last
 * test checks opening and closing for the three refining windows together.
 */
#include "ui/forge/UIEquipLevelUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Toggle.h"
#include "net/proto/CodecRecords.pb.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIItemBox.h"
#include "ui/forge/RefineTestSupport.h"
#include "ui/forge/UIEStone.h"
#include "ui/forge/UIEquipRefineToFS.h"
#include "ui/screen/WindowSlot.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// Equipment 401 refines with recipe item 451 into 402 (and 403, 404 where a test adds them).
// Crystal stones 111, 112 and 113 are worth 95, 200 and 5; each enhance level of equipment 401 is
// worth 100, so at +10 its value is 1000 and the rate is floor((8000 + 10 a) / 9000 x 100).
constexpr int kLevelUpEquip = 401, kLevelUpRecipe = 451;

struct LevelUpReplay : RefineReplay {
  LevelUpReplay() {
    // Ten levels of 100 each add up, so equipment 401 at +10 is worth 1000, while at +0 it has no
    // enhance value.
    auto tables = std::make_shared<ItemValueCaculation>();
    for (int level = 1; level <= 10; ++level) tables->List_Enhance_Value.push_back({level, 100});
    Loader::ItemValues = tables;
    for (int id : {kLevelUpEquip, 402, 403, 404}) Template(id, 1, 3, 5);
    Template(kLevelUpRecipe, 5, 1, 1);
    Template(111, 18, 1, 3, 95, 1);
    Template(112, 18, 1, 4, 200, 1);
    Template(113, 18, 1, 1, 5, 1);
    // The row reads recipe item, source equipment, product. Tests that need other rows assign the
    // table after building the fixture, since this assignment would overwrite theirs.
    Loader::EquipRefineRecipes = {{kLevelUpRecipe, kLevelUpEquip, 402, 0}};
  }
  UIEquipLevelUp& Open() {
    OpenByName("UIEquipLevelUp");
    return *w.zone->UIEquipLevelUp.Get();
  }
  static bool Usable(const UIEquipLevelUp& window) { return window.UIButton_EquipLevelUp->Enable(); }
  // Template ids here are above zero, so 0 can stand for a slot without a preview.
  static int Product(const UIEquipLevelUp& window) {
    const auto& preview = window.ProductSlot()->Preview();
    return preview ? preview->goodsid() : 0;
  }
  static std::string Rate(const UIEquipLevelUp& window) { return window.UIText_SuccessRate->text(); }
};

TEST(UIEquipLevelUpTest, AnUnenhancedEquipmentWithItsRecipeRefinesAtAHundredPercent) {
  LevelUpReplay r;
  r.Carry(21, kLevelUpEquip);
  r.Carry(22, kLevelUpRecipe);
  r.Carry(23, 111);
  UIEquipLevelUp& window = r.Open();
  const UIBag_Grid& grid = *window.UIBag_Grid;
  ASSERT_EQ(window.Materials().slots.size(), 15u);
  EXPECT_EQ(LevelUpReplay::Rate(window), "0%");
  EXPECT_EQ(window.UIText_MoneyNeed->text(), RBGlobal::GetDisplayMoney(0));
  EXPECT_FALSE(LevelUpReplay::Usable(window));

  // Without an equipment neither the recipe nor a stone can be laid.
  for (int id : {22, 23}) {
    r.ClickBag(grid, id);
    EXPECT_TRUE(r.TipButtons().empty()) << id;
  }
  // Equipment, recipe and stone have to go in this order, as each step makes the tip offer the
  // place button for the next one.
  r.Lay(grid, 21);
  r.ClickBag(grid, 23);
  EXPECT_TRUE(r.TipButtons().empty()) << "no stone before the recipe";
  r.Lay(grid, 22);
  r.Lay(grid, 23);
  EXPECT_EQ(RefineReplay::SlotId(window.EquipSlot()), 21);
  EXPECT_EQ(RefineReplay::SlotId(window.RecipeSlot()), 22);
  EXPECT_EQ(RefineReplay::SlotId(window.Materials().slots[0]), 23);
  EXPECT_EQ(window.successPercent, 100);
  EXPECT_EQ(LevelUpReplay::Rate(window), "100%");
  EXPECT_TRUE(LevelUpReplay::Usable(window));
  // One recipe: the first toggle is turned on and alone usable; the product is bound.
  EXPECT_TRUE(window.UIToggle_Product1->isOn());
  EXPECT_TRUE(window.UIToggle_Product1->interactable);
  EXPECT_FALSE(window.UIToggle_Product2->interactable);
  ASSERT_EQ(LevelUpReplay::Product(window), 402);
  EXPECT_EQ(window.ProductSlot()->Preview()->binding(), 1);

  // 1: 21; 2: the recipe 22; 3: the stone 23; 4: 402 (92 03).
  window.UIButton_EquipLevelUp->UIButton->Click();
  ASSERT_EQ(r.w.SentOf(CMD_RB_CLIENT_DO_REFINE).size(), 1u);
  EXPECT_EQ(r.w.SentOf(CMD_RB_CLIENT_DO_REFINE)[0].payload, HexBytes("08 15 10 16 18 17 20 92 03"));

  // Whatever the reply carries, the window closes.
  r.Receive(CMD_RB_CLIENT_DO_REFINE, "");
  EXPECT_FALSE(r.w.zone->UIEquipLevelUp.IsOpen());
}

TEST(UIEquipLevelUpTest, AnEnhancedEquipmentNeedsARateFromAHundredToAHundredAndTwenty) {
  LevelUpReplay r;
  r.Carry(31, kLevelUpEquip, 10);
  r.Carry(32, kLevelUpRecipe);
  r.Carry(33, 111);
  r.Carry(34, 112);
  for (int id = 35; id <= 49; ++id) r.Carry(id, 113);
  UIEquipLevelUp& window = r.Open();
  const UIBag_Grid& grid = *window.UIBag_Grid;
  r.Lay(grid, 31);
  EXPECT_EQ(window.UIText_MoneyNeed->text(), RBGlobal::GetDisplayMoney(100)) << "1000 x 0.1";
  EXPECT_EQ(LevelUpReplay::Rate(window), "0%") << "no recipe yet";
  // With no stones the rate is 8000 / 9000 = 88.8, cut to 88. Stone 33 adds 950 for 8950 / 9000 =
  // 99.4, cut to 99, which is still too low. Stone 34 adds 2000 more: 10950 / 9000 = 121.6, cut to
  // 121.
  r.Lay(grid, 32);
  EXPECT_EQ(LevelUpReplay::Rate(window), "88%");
  EXPECT_EQ(window.ProductSlot()->Preview()->forge_level(), 10) << "the enhance level passes on";
  r.Lay(grid, 33);
  EXPECT_EQ(LevelUpReplay::Rate(window), "99%");
  EXPECT_FALSE(LevelUpReplay::Usable(window));
  r.Lay(grid, 34);
  EXPECT_EQ(window.successPercent, 121);
  EXPECT_TRUE(LevelUpReplay::Usable(window));
  // The button is usable at 121 %, so the press gets through and is answered by a notice instead
  // of a request.
  window.UIButton_EquipLevelUp->UIButton->Click();
  EXPECT_EQ(r.LastNotification(), "Bạn đã đặt vào quá nhiều Huyền Tinh, xin đừng lãng phí!");
  EXPECT_TRUE(r.w.SentOf(CMD_RB_CLIENT_DO_REFINE).empty());

  // The server takes stone 34 from the bag: its slot empties and the preview follows.
  SCModGoods gone;
  gone.set_id(34);
  gone.set_count(0);
  r.Receive(CMD_SPR_MOD_GOODS, gone.SerializeAsString());
  EXPECT_EQ(LevelUpReplay::Rate(window), "99%");
  EXPECT_FALSE(LevelUpReplay::Usable(window));

  // Fifteen stones fill the list; the sixteenth stays in the bag.
  for (int id = 35; id <= 48; ++id) r.Lay(grid, id);
  r.Lay(grid, 49);
  EXPECT_EQ(r.LastNotification(), "Ô Huyền Tinh đã đầy!");
  EXPECT_TRUE(RefineReplay::InGrid(grid, 49));
  EXPECT_EQ(window.Frame.Collect(window.Materials()).size(), 15u);
}

TEST(UIEquipLevelUpTest, TheTogglesChooseBetweenTheFirstTwoRecipes) {
  LevelUpReplay r;
  // Three products share one recipe and equipment, but there are two toggles, so 404 is never
  // chosen here.
  Loader::EquipRefineRecipes = {
      {kLevelUpRecipe, kLevelUpEquip, 402, 0}, {kLevelUpRecipe, kLevelUpEquip, 403, 0}, {kLevelUpRecipe, kLevelUpEquip, 404, 0}};
  r.Carry(21, kLevelUpEquip);
  r.Carry(22, kLevelUpRecipe);
  UIEquipLevelUp& window = r.Open();
  r.Lay(*window.UIBag_Grid, 21);
  r.Lay(*window.UIBag_Grid, 22);
  EXPECT_TRUE(window.UIToggle_Product1->interactable);
  EXPECT_TRUE(window.UIToggle_Product2->interactable);
  EXPECT_EQ(LevelUpReplay::Product(window), 403) << "the second while the first toggle is off";
  EXPECT_TRUE(LevelUpReplay::Usable(window));
  const struct {
    engine::Toggle* toggle;
    int product;
  } presses[] = {{window.UIToggle_Product1.get(), 402}, {window.UIToggle_Product2.get(), 403},
                 {window.UIToggle_Product1.get(), 402}};
  // Each press has to switch the preview, including the return to the first toggle; the last one
  // leaves 402 for the request.
  for (const auto& p : presses) {
    ASSERT_TRUE(p.toggle->Click());
    EXPECT_EQ(LevelUpReplay::Product(window), p.product);
  }
  window.UIButton_EquipLevelUp->UIButton->Click();
  ASSERT_EQ(r.w.SentOf(CMD_RB_CLIENT_DO_REFINE).size(), 1u);
  // No stone was laid, so the repeated field 3 is absent between 10 16 and 20. The product 402 is
  // 3 x 128 + 18, which gives the varint bytes 92 03.
  EXPECT_EQ(r.w.SentOf(CMD_RB_CLIENT_DO_REFINE)[0].payload, HexBytes("08 15 10 16 20 92 03"));
}

TEST(UIEquipLevelUpTest, TakingDownTheEquipmentOrTheRecipeGivesBackWhatDependsOnIt) {
  LevelUpReplay r;
  r.Carry(21, kLevelUpEquip);
  r.Carry(22, kLevelUpRecipe);
  r.Carry(23, 111);
  r.Carry(24, 112);
  UIEquipLevelUp& window = r.Open();
  const UIBag_Grid& grid = *window.UIBag_Grid;
  for (int id : {21, 22, 23, 24}) r.Lay(grid, id);

  // Taking down the recipe returns both stones with it, while the equipment stays for another
  // recipe.
  window.UI_RecipeBox->Click();
  r.Press(ForgeFrame::kTakeDown);
  EXPECT_EQ(RefineReplay::SlotId(window.EquipSlot()), 21);
  for (int id : {22, 23, 24}) EXPECT_TRUE(RefineReplay::InGrid(grid, id)) << id;
  EXPECT_TRUE(window.Frame.Collect(window.Materials()).empty());
  EXPECT_EQ(LevelUpReplay::Product(window), 0);
  EXPECT_FALSE(LevelUpReplay::Usable(window));

  // Stone 24 is left in the bag this time. Taking down the equipment then has to bring back the
  // recipe and the stone without further clicks.
  for (int id : {22, 23}) r.Lay(grid, id);
  window.UI_EquipBox->Click();
  r.Press(ForgeFrame::kTakeDown);
  for (int id : {21, 22, 23}) EXPECT_TRUE(RefineReplay::InGrid(grid, id)) << id;
  EXPECT_EQ(window.EquipSlot()->Record(), nullptr);
  EXPECT_EQ(window.RecipeSlot()->Record(), nullptr);
  EXPECT_TRUE(window.Frame.Collect(window.Materials()).empty());
  EXPECT_EQ(LevelUpReplay::Rate(window), "0%");
  EXPECT_FALSE(r.TipOpen());
}

// Each of the refining windows opens by its name once; the server's close command leaves it.
TEST(UIEquipLevelUpTest, TheRefiningWindowsOpenByNameOnceAndStayOnTheCloseCommand) {
  // The lambdas capture nothing, so they convert to plain function pointers; one reaches the
  // zone's slot and the other the window as a base pointer, which lets windows of different types
  // share a loop.
  const struct {
    const char* name;
    WindowSlotBase& (*slot)(PlayZone&);
    engine::Component* (*window)(PlayZone&);
  } names[] = {
      {"UIEquipRefineToFS", [](PlayZone& z) -> WindowSlotBase& { return z.UIEquipRefineToFS; },
       [](PlayZone& z) -> engine::Component* { return z.UIEquipRefineToFS.Get(); }},
      {"UIEquipLevelUp", [](PlayZone& z) -> WindowSlotBase& { return z.UIEquipLevelUp; },
       [](PlayZone& z) -> engine::Component* { return z.UIEquipLevelUp.Get(); }},
      {"UIEStone", [](PlayZone& z) -> WindowSlotBase& { return z.UIEStone; },
       [](PlayZone& z) -> engine::Component* { return z.UIEStone.Get(); }},
  };
  for (const auto& n : names) {
    SCOPED_TRACE(n.name);
    LevelUpReplay r;
    r.OpenByName(n.name);
    engine::Component* first = n.window(*r.w.zone);
    ASSERT_NE(first, nullptr);
    r.OpenByName(n.name);
    // The same address after the second open shows that the window was kept, not rebuilt.
    EXPECT_EQ(n.window(*r.w.zone), first);
    r.Receive(CMD_RB_G2C_CLOSE_UI, n.name);
    EXPECT_TRUE(n.slot(*r.w.zone).IsOpen());
    EXPECT_EQ(r.w.log.Text("Log").find(std::string("Open UI ") + n.name), std::string::npos);
  }
}

}  // namespace
}  // namespace game
