/*
 * Drives the gem window through bag clicks, item info buttons and server replies, then checks the
 * slots, the preview, the button state and the bytes sent. GemReplay prepares templates, recipe
 * rows and the bag before the window opens, so both tests start from the same stock and differ in
 * what they lay down. The first follows the way to a valid request, with a mixed set of gems on
 * the way; the second follows what the reply clears, what it keeps and what a late reply does.
 */
#include "ui/forge/UIEStone.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/Toggle.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIItemBox.h"
#include "ui/forge/RefineTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// Gems 501 and 502; four of 501 refine into 503. Recipe item 700 is taken beside a first gem 501
// (its row names 700 as the other three sources, as the game data has it); 111 is a crystal stone.
constexpr int kEStoneGem = 501, kEStoneOtherGem = 502, kEStoneRecipe = 700;

struct GemReplay : RefineReplay {
  GemReplay() {
    for (int id : {kEStoneGem, kEStoneOtherGem, 503}) Template(id, 18, 1, 3, 0, 15143);
    Template(kEStoneRecipe, 5, 1, 1);
    Template(111, 18, 1, 3, 95, 1);
    // The last row has product 0 and mixed sources, so four gems of one template never match it;
    // it only lets 700 in as a recipe item.
    Loader::EquipRefineRecipesStone = {{kEStoneGem, kEStoneGem, kEStoneGem, kEStoneGem, 503, 0},
                                       {kEStoneOtherGem, kEStoneOtherGem, kEStoneOtherGem, kEStoneOtherGem, 504, 0},
                                       {kEStoneGem, kEStoneRecipe, kEStoneRecipe, kEStoneRecipe, 0, 0}};
    // Five gems of 501 are carried, one more than the window holds, so that 46 can be tried on
    // full slots.
    for (int id : {41, 42, 43, 44, 46}) Carry(id, kEStoneGem);
    Carry(45, kEStoneOtherGem);
    Carry(47, kEStoneRecipe);
    Carry(48, 111);
  }
  UIEStone& Open() {
    OpenByName("UIEStone");
    return *w.zone->UIEStone.Get();
  }
  // Reads the gem slots as item ids in slot order, with 0 for an empty slot.
  static std::array<int, 4> Gems(const UIEStone& window) {
    std::array<int, 4> ids{};
    for (std::size_t k = 0; k < 4; ++k) ids[k] = SlotId(window.GemSlots()[k]);
    return ids;
  }
  static bool Usable(const UIEStone& window) { return window.UIButton_EquipLevelUp->Enable(); }
  static void Request(const UIEStone& window) { window.UIButton_EquipLevelUp->UIButton->Click(); }
};

TEST(UIEStoneTest, FourGemsOfOneTemplateMakeTheProductAndTheRequestSendsNoRecipe) {
  GemReplay r;
  UIEStone& window = r.Open();
  const UIBag_Grid& grid = *window.UIBag_Grid;
  EXPECT_FALSE(window.UIImage_SuccessEffect->gameObject().activeSelf());
  // The first gem slot is still empty, so there is nothing to match a recipe against and the info
  // opens without a place button.
  r.ClickBag(grid, 47);
  EXPECT_TRUE(r.TipButtons().empty()) << "no recipe before a gem";

  // Gem 45 is of template 502, which has a four-of-a-kind row of its own. It may therefore be laid
  // beside the others, and only the product lookup rejects the mixture.
  for (int id : {41, 42, 43, 45}) r.Lay(grid, id);
  EXPECT_EQ(GemReplay::Gems(window), (std::array<int, 4>{41, 42, 43, 45}));
  EXPECT_EQ(window.ProductSlot()->Preview(), nullptr) << "two templates";
  EXPECT_FALSE(GemReplay::Usable(window));
  // All four slots are taken, so this gem is refused with a notification and stays in the bag.
  r.Lay(grid, 46);
  EXPECT_EQ(r.LastNotification(), "Hãy gỡ một bảo thạch xuống trước!");
  EXPECT_TRUE(RefineReplay::InGrid(grid, 46));

  // A gem goes down alone.
  window.UI_EquipBox3->Click();
  r.Press(ForgeFrame::kTakeDown);
  EXPECT_EQ(GemReplay::Gems(window), (std::array<int, 4>{41, 42, 43, 0}));
  EXPECT_TRUE(RefineReplay::InGrid(grid, 45));
  // Gem 44 fills the slot that 45 left, which makes four of 501 and matches the row for 503.
  r.Lay(grid, 44);
  ASSERT_NE(window.ProductSlot()->Preview(), nullptr);
  EXPECT_EQ(window.ProductSlot()->Preview()->goodsid(), 503);
  EXPECT_EQ(window.ProductSlot()->Preview()->binding(), 1);
  EXPECT_EQ(window.ProductSlot()->Preview()->forge_level(), 0);
  EXPECT_TRUE(GemReplay::Usable(window)) << "no recipe item needed";

  // Laid after the button is already usable, which shows that the recipe item and the stone are
  // optional for the request.
  r.Lay(grid, 47);
  r.Lay(grid, 48);
  EXPECT_EQ(RefineReplay::SlotId(window.RecipeSlot()), 47);
  EXPECT_EQ(RefineReplay::SlotId(window.Materials().slots[0]), 48);
  // 1: 41; 3: the stone 48; 4: 503 (F7 03); 5-7: 42, 43, 44; the recipe (tag 2) is not sent.
  GemReplay::Request(window);
  ASSERT_EQ(r.w.SentOf(CMD_RB_CLIENT_DO_REFINESTONE).size(), 1u);
  EXPECT_EQ(r.w.SentOf(CMD_RB_CLIENT_DO_REFINESTONE)[0].payload,
            HexBytes("08 29 18 30 20 F7 03 28 2A 30 2B 38 2C"));
}

TEST(UIEStoneTest, TheReplyEmptiesTheGemsAndTheProductAndTheRequestWaitsForFourAgain) {
  GemReplay r;
  UIEStone& window = r.Open();
  const UIBag_Grid& grid = *window.UIBag_Grid;
  for (int id : {41, 42, 43, 44, 47, 48}) r.Lay(grid, id);
  ASSERT_TRUE(GemReplay::Usable(window));

  // The reply carries an empty payload, and its arrival alone clears the gems.
  r.Receive(CMD_RB_CLIENT_DO_REFINESTONE, "");
  EXPECT_EQ(GemReplay::Gems(window), (std::array<int, 4>{}));
  EXPECT_EQ(window.ProductSlot()->Preview(), nullptr);
  EXPECT_EQ(window.UI_ProductBox->Data(), nullptr);
  EXPECT_FALSE(GemReplay::Usable(window));
  EXPECT_FALSE(window.UIToggle_Product1->interactable);
  // Clearing differs from taking down: the slots are empty, yet the gems do not reappear in the
  // bag grid.
  for (int id : {41, 42, 43, 44}) EXPECT_FALSE(RefineReplay::InGrid(grid, id)) << "used up: " << id;
  EXPECT_EQ(RefineReplay::SlotId(window.RecipeSlot()), 47);
  EXPECT_EQ(RefineReplay::SlotId(window.Materials().slots[0]), 48);
  // Pressed although disabled: with no gems in the slots, RequestClicked would return before
  // raising EStone, so nothing may be sent.
  GemReplay::Request(window);
  EXPECT_TRUE(r.w.SentOf(CMD_RB_CLIENT_DO_REFINESTONE).empty());

  // The recipe slot takes down the recipe item and every material.
  window.UI_RecipeBox->Click();
  r.Press(ForgeFrame::kTakeDown);
  EXPECT_TRUE(RefineReplay::InGrid(grid, 47));
  EXPECT_TRUE(RefineReplay::InGrid(grid, 48));
  EXPECT_TRUE(window.Frame.Collect(window.Materials()).empty());

  // A reply that arrives after closing must neither fail nor open the window again.
  r.w.zone->CloseUIEStone();
  r.Receive(CMD_RB_CLIENT_DO_REFINESTONE, "");
  EXPECT_FALSE(r.w.zone->UIEStone.IsOpen());
}

}  // namespace
}  // namespace game
