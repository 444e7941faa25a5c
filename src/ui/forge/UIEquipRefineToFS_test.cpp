/*
 * Replays the window that turns one crafted, unenhanced equipment into soul stones, from laying it
 * in the slot to the request and the server's reply. The fixture sets up the templates and puts
 * the pieces in the bag before the window opens, then reads back the slot, the preview count, the
 * button and the payloads sent. Besides the normal run, the tests cover a late reply to a closed
 * window and a catalogue that lacks the soul stone.
 */
#include "ui/forge/UIEquipRefineToFS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/ProtocolRecords.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIItemBox.h"
#include "ui/forge/RefineTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

constexpr int kSoulStoneMantle = 301;

// Template 506 (unless told otherwise) and a level-7 equipment that costs 2500 to make.
struct SoulStoneReplay : RefineReplay {
  // Passing false leaves the soul stone out of the catalogue, so the window has no template to
  // build its preview from.
  explicit SoulStoneReplay(bool withSoulStone = true) {
    if (withSoulStone) Template(UIEquipRefineToFS::kSoulStoneID, 18, 2, 1);
    Template(kSoulStoneMantle, 1, 3, 7).MakeCost = 2500;
  }
  // A piece of the equipment, crafted unless the maker is empty.
  GoodsData& Made(int id, int forgeLevel = 0, const char* maker = "Thợ rèn") {
    GoodsData& g = Carry(id, kSoulStoneMantle, forgeLevel);
    // An empty maker leaves the Creator entry out altogether instead of storing an empty text, so
    // the record counts as not crafted.
    if (*maker) (*g.mutable_otherparams())[static_cast<int>(ItemPramenter::Creator)] = maker;
    return g;
  }
  UIEquipRefineToFS& Open() {
    OpenByName("UIEquipRefineToFS");
    return *w.zone->UIEquipRefineToFS.Get();
  }
  static bool Usable(const UIEquipRefineToFS& window) { return window.UIButton_OK->Enable(); }
  static void PressOK(const UIEquipRefineToFS& window) { window.UIButton_OK->UIButton->Click(); }
  // Payloads of the split requests only; an empty list means that no request went out.
  std::vector<std::string> SentTexts() const {
    std::vector<std::string> texts;
    for (const Sent& s : w.SentOf(CMD_RB_C2G_SPLIT_EQUIP_INTO_FS)) texts.push_back(s.payload);
    return texts;
  }
};

TEST(UIEquipRefineToFSTest, OnlyAQualifyingEquipmentIsLaidAndItsYieldShows) {
  SoulStoneReplay r;
  r.Made(11);
  // 12 fails by its enhance level and 13 by its missing maker, while 14 qualifies and later
  // competes with 11 for the slot.
  r.Made(12, 1);
  r.Made(13, 0, "");
  r.Made(14);
  UIEquipRefineToFS& window = r.Open();
  const UIBag_Grid& grid = *window.UIBag_Grid;
  ASSERT_NE(window.FSPreview(), nullptr);
  // The box holds the very object that FSPreview returns, so a count checked on one is the count
  // of the other.
  EXPECT_EQ(window.UI_FS->Data(), window.FSPreview());
  EXPECT_EQ(window.FSPreview()->gcount(), 0);
  EXPECT_FALSE(SoulStoneReplay::Usable(window));

  // Enhanced, or not crafted: the item info opens without a button.
  for (int id : {12, 13}) {
    r.ClickBag(grid, id);
    EXPECT_TRUE(r.TipOpen()) << id;
    EXPECT_TRUE(r.TipButtons().empty()) << id;
  }

  r.Lay(grid, 11);
  EXPECT_EQ(RefineReplay::SlotId(window.EquipSlot()), 11);
  EXPECT_FALSE(RefineReplay::InGrid(grid, 11));
  // The division drops the remainder: 2500 / 1000 gives 2 stones and the last 500 yields nothing.
  EXPECT_EQ(window.FSPreview()->gcount(), 2) << "2500 / 1000";
  EXPECT_EQ(window.UI_FS->UIText_Quantity->text(), "2");
  EXPECT_TRUE(SoulStoneReplay::Usable(window));

  // An occupied slot refuses a second piece instead of swapping: 11 keeps its place and 14 stays
  // in the grid.
  r.Lay(grid, 14);
  EXPECT_EQ(r.LastNotification(), "Hãy gỡ trang bị hiện tại xuống trước!");
  EXPECT_EQ(RefineReplay::SlotId(window.EquipSlot()), 11);
  EXPECT_TRUE(RefineReplay::InGrid(grid, 14));

  // Taken down with "Gỡ xuống": back in the grid, nothing to count or request.
  window.UI_Equip->Click();
  r.Press("Gỡ xuống");
  EXPECT_TRUE(RefineReplay::InGrid(grid, 11));
  EXPECT_EQ(window.EquipSlot()->Record(), nullptr);
  EXPECT_EQ(window.FSPreview()->gcount(), 0);
  EXPECT_FALSE(SoulStoneReplay::Usable(window));
  EXPECT_FALSE(r.TipOpen());
  window.UI_Equip->Click();
  EXPECT_FALSE(r.TipOpen()) << "an empty slot opens nothing";

  r.Lay(grid, 11);
  SoulStoneReplay::PressOK(window);
  // The payload is the record's own id, not its template id 301.
  EXPECT_EQ(r.SentTexts(), std::vector<std::string>{"11"});
}

TEST(UIEquipRefineToFSTest, TheReplyUsesTheEquipmentUpAndLeavesTheButtonUsable) {
  SoulStoneReplay r;
  r.Made(11);
  UIEquipRefineToFS& window = r.Open();
  r.Lay(*window.UIBag_Grid, 11);
  r.Receive(CMD_RB_C2G_SPLIT_EQUIP_INTO_FS, "");
  EXPECT_EQ(window.EquipSlot()->Record(), nullptr);
  EXPECT_EQ(window.UI_Equip->Data(), nullptr);
  EXPECT_FALSE(RefineReplay::InGrid(*window.UIBag_Grid, 11)) << "used up, not given back";
  EXPECT_EQ(window.FSPreview()->gcount(), 0);
  // Unlike after a take-down, the button stays usable over the empty slot, so the next press
  // reaches the notification but sends nothing.
  EXPECT_TRUE(SoulStoneReplay::Usable(window));
  SoulStoneReplay::PressOK(window);
  EXPECT_EQ(r.LastNotification(), "Hãy đặt vào trang bị!");
  EXPECT_TRUE(r.SentTexts().empty());

  // A reply that arrives after the window has closed must not open it again.
  r.w.zone->CloseUIEquipRefineToFS();
  r.Receive(CMD_RB_C2G_SPLIT_EQUIP_INTO_FS, "");
  EXPECT_FALSE(r.w.zone->UIEquipRefineToFS.IsOpen());
}

TEST(UIEquipRefineToFSTest, WithoutTheSoulStoneTemplateNoCountShowsButTheRequestWorks) {
  SoulStoneReplay r(false);
  r.Made(11);
  UIEquipRefineToFS& window = r.Open();
  EXPECT_EQ(window.FSPreview(), nullptr);
  r.Lay(*window.UIBag_Grid, 11);
  EXPECT_EQ(window.UI_FS->Data(), nullptr);
  SoulStoneReplay::PressOK(window);
  // The request needs only the laid equipment, not the preview.
  EXPECT_EQ(r.SentTexts(), std::vector<std::string>{"11"});
}

}  // namespace
}  // namespace game
