/*
 * Tests the equipment enhancement window from outside, by replaying server messages and user
 * clicks against a play zone. The fixture fills the global item tables and the role's bag, loads
 * the map and opens the window with the server's open command. Items then go from the bag grid,
 * through the item tip's single button, into the equipment slot or the stone slots. The tests read
 * back slots, cost, chance, notices and sent packets, and feed in replies by hand.
 */
#include "ui/forge/UIEnhance.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Enum.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "net/NetTestSupport.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/CodecRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;
using EnhanceIds = std::vector<int>;

// Stone kinds worth 1 %, 10 % and 100 % of a first enhancement of equipment 11 (a step of 1000 of
// which 100 is the fee, so 900 is paid in stones).
constexpr int kEnhanceOnePercent = 9001;
constexpr int kEnhanceTenPercent = 9002;
constexpr int kEnhanceHundredPercent = 9003;

// Records: stones 101..116 (1 %), 201..203 (10 %), 301 (100 %); equipment 11 (kind 1, level 5),
// 12 (kind 12), 13 (level 9 at +14), 14 (a level-10 artifact at +15), 15 (a kind weighed 50), and
// medicine 16. The leader carries 100 silver and 100 bound silver.
struct EnhanceWindow : CanvasReplay {
  // The bag and item tables are complete before LoadMap and Open run, so the window opens on
  // finished data. Loader::ItemValues is replaced as a whole, which gives each fixture the same
  // tables whatever an earlier one left.
  EnhanceWindow() {
    RegisterWidgetTemplates();
    RegisterInventoryTemplates();
    RegisterForgeTemplates();
    auto tables = std::make_shared<ItemValueCaculation>();
    tables->List_Equip_Type_Rate = {{static_cast<Enum::KE_ITEM_EQUIP_DETAILTYPE>(1), 100},
                                    {static_cast<Enum::KE_ITEM_EQUIP_DETAILTYPE>(2), 50}};
    tables->List_Enhance_Value = {{1, 1000}};
    Loader::ItemValues = tables;
    // The last column is the stone's value against the 900 left after the fee: 9 / 900 is 1 %, 90
    // / 900 is 10 % and 900 / 900 is 100 %.
    const int stoneValues[][3] = {{kEnhanceOnePercent, 1, 9}, {kEnhanceTenPercent, 2, 90}, {kEnhanceHundredPercent, 3, 900}};
    for (const auto& [id, level, value] : stoneValues) SetCatalogueItem(id, 18, 1, level, value).ParticularType = 1;
    SetCatalogueItem(1001, 1, 1, 5, 0);
    SetCatalogueItem(1002, 1, 12, 5, 0);
    SetCatalogueItem(1003, 1, 1, 9, 0);
    SetCatalogueItem(1004, 1, 1, 10, 0).IsArtifact = true;
    SetCatalogueItem(1005, 1, 2, 5, 0);
    SetCatalogueItem(50, 17, 0, 1, 0);
    w.role->set_bagnum(40);
    w.role->set_money(100);
    w.role->set_boundmoney(100);
    for (int id = 101; id <= 116; ++id) Add(id, kEnhanceOnePercent);
    for (int id = 201; id <= 203; ++id) Add(id, kEnhanceTenPercent);
    Add(301, kEnhanceHundredPercent);
    Add(11, 1001);
    Add(12, 1002);
    Add(13, 1003, 14);
    Add(14, 1004, 15);
    Add(15, 1005);
    Add(16, 50);
    w.LoadMap();
    w.Step(2);
    Open();
  }
  void Add(int id, int goodsID, int forge = 0) {
    GoodsData& g = *w.role->add_goodsdatalist();
    g.set_id(id);
    g.set_goodsid(goodsID);
    g.set_forge_level(forge);
    g.set_bagindex(w.role->goodsdatalist_size() - 1);
    g.set_gcount(1);
    g.set_using_(-1);
  }
  void Open(const std::string& name = "UIEnhance") {
    Receive(CMD_RB_G2C_OPEN_UI, Rec("G2C_OpenUI", {{"UIName", name}}));
    w.Step();
  }
  UIEnhance& Window() const { return *w.zone->UIEnhance.Get(); }
  bool InBag(int id) const {
    for (const auto& slot : Window().UIBag_Grid->Slots())
      if (slot->Data() && slot->Data()->id() == id) return true;
    return false;
  }
  void ClickBag(int id) {
    for (const auto& slot : Window().UIBag_Grid->Slots())
      if (slot->Data() && slot->Data()->id() == id) {
        // The callback is copied before it runs, so it stays alive even if the click changes the
        // slot that owns it.
        auto click = slot->Click;
        click();
        return;
      }
    ADD_FAILURE() << id << " is not in the bag grid";
  }
  bool TipOpen() const { return w.zone->UISuperToolTip.IsOpen(); }
  // An empty result means either a closed tip or an open one without buttons; tests that must tell
  // them apart ask TipOpen as well.
  std::vector<std::string> TipButtons() const {
    std::vector<std::string> captions;
    if (TipOpen())
      for (const auto& [caption, action] : w.zone->UISuperToolTip.Get()->MainToolTip()->Buttons) captions.push_back(caption);
    return captions;
  }
  void Press(const std::string& caption) {
    // The caption must be the tip's only button, which makes index 0 below valid. A failed ASSERT
    // leaves just this helper, not the calling test.
    ASSERT_EQ(TipButtons(), std::vector<std::string>{caption});
    auto action = w.zone->UISuperToolTip.Get()->MainToolTip()->Buttons[0].second;
    action();
  }
  void Place(std::initializer_list<int> ids) {
    for (int id : ids) {
      ClickBag(id);
      Press(ForgeFrame::kPlace);
    }
  }
  // Gives the stone ids in slot order with 0 for a gap, then trims the zeros at the end. With
  // stone 101 in the second slot alone the result is {0, 101}, and with no stones it is empty.
  EnhanceIds Stones() const {
    EnhanceIds ids;
    for (const ForgeSlot* slot : Window().CrystalStoneSlots().slots)
      ids.push_back(slot->Box()->Data() ? slot->Box()->Data()->id() : 0);
    while (!ids.empty() && ids.back() == 0) ids.pop_back();
    return ids;
  }
  int Equip() const {
    const auto& data = Window().EquipSlot()->Box()->Data();
    return data ? data->id() : 0;
  }
  std::string Money() const { return Window().UIText_MoneyNeed->text(); }
  std::string Chance() const { return Window().UIText_SuccessPercent->text(); }
  std::vector<Sent> Requests() const { return w.SentOf(CMD_RB_EQUIP_ENHANCE); }
  void PressEnhance() { ASSERT_TRUE(Window().UIButton_Enhance->Click()); }
};

TEST(UIEnhanceTest, PlacingRoutesByKindAndRefusesWithTheFramesNotices) {
  EnhanceWindow f;
  struct Refused {
    int id;
    const char* notice;
  } refused[] = {{12, "Trang bị này không thể cường hóa!"}, {13, "Trang bị này đã cường hóa tới cấp độ tối đa!"}};
  // The tip offers to place both items; the refusal comes after the button is pressed, and the
  // item has to remain in the bag.
  for (const Refused& c : refused) {
    f.ClickBag(c.id);
    f.Press(ForgeFrame::kPlace);
    EXPECT_EQ(f.LastNotification(), c.notice);
    EXPECT_EQ(f.Equip(), 0);
    EXPECT_TRUE(f.InBag(c.id));
  }
  // A level-10 artifact takes up to +16.
  f.Place({14});
  EXPECT_EQ(f.Equip(), 14);
  EXPECT_FALSE(f.InBag(14));
  EXPECT_FALSE(f.TipOpen());
  f.Place({11});
  EXPECT_EQ(f.LastNotification(), "Hãy gỡ trang bị hiện tại xuống trước!");
  EXPECT_EQ(f.Equip(), 14);
  EXPECT_TRUE(f.InBag(11));

  f.ClickBag(16);
  EXPECT_TRUE(f.TipOpen());
  EXPECT_TRUE(f.TipButtons().empty()) << "neither a stone nor equipment";

  // Empty slots open nothing.
  RBGlobal::CloseItemInfo();
  f.Window().CrystalStoneSlots().slots[0]->Box()->Click();
  EXPECT_FALSE(f.TipOpen());

  for (int id = 101; id <= 115; ++id) f.Place({id});
  ASSERT_EQ(f.Stones().size(), 15u);
  f.ClickBag(116);
  f.Press(ForgeFrame::kPlace);
  EXPECT_EQ(f.LastNotification(), UIEnhance::kGridFull);
  EXPECT_TRUE(f.InBag(116));
  EXPECT_TRUE(f.TipOpen()) << "the item info stays";

  f.Window().UIItemBox_Equip->Click();
  f.Press(ForgeFrame::kTakeDown);
  EXPECT_EQ(f.Equip(), 0);
  EXPECT_TRUE(f.InBag(14));
  EXPECT_EQ(f.Money(), "0");
  EXPECT_EQ(f.Chance(), "0%");
}

// Each row lays its stones against equipment 11. Nine 1 % stones give 81 / 900 = 9 % and are
// refused, a single 10 % stone passes. 900 + 90 + 81 = 1071 gives 119 % and passes, while 900 +
// 180 = 1080 gives 120 % and is refused. Accepted chances here run from 10 to 119.
TEST(UIEnhanceTest, TheRequestIsCheckedInOrderAndItsChanceBoundsAreTheUncappedOnes) {
  struct Case {
    std::vector<int> stones;
    const char* chance;
    const char* notice;  // null: sent
  } cases[] = {
      {{}, "0%", "Hãy đặt vào Huyền Tinh!"},
      {{101, 102, 103, 104, 105, 106, 107, 108, 109}, "9%", "Tỷ lệ cường hóa quá thấp!"},
      {{201}, "10%", nullptr},
      {{301, 201, 101, 102, 103, 104, 105, 106, 107, 108, 109}, "119%", nullptr},
      {{301, 201, 202}, "120%", "Tỷ lệ cường hóa quá cao, xin đừng lãng phí Huyền Tinh!"},
      {{301, 201, 202, 203}, "130%", "Tỷ lệ cường hóa quá cao, xin đừng lãng phí Huyền Tinh!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    EnhanceWindow f;
    f.Place({11});
    for (int id : c.stones) f.Place({id});
    EXPECT_EQ(f.Chance(), c.chance);
    EXPECT_EQ(f.Money(), c.stones.empty() ? "0" : RBGlobal::GetDisplayMoney(100));
    f.w.sent.clear();
    f.PressEnhance();
    EXPECT_EQ(f.Requests().size(), c.notice ? 0u : 1u);
    if (c.notice) {
      EXPECT_EQ(f.LastNotification(), c.notice);
    }
  }

  // A fresh window with nothing placed reports the missing equipment, ahead of the missing stones.
  EnhanceWindow f;
  f.PressEnhance();
  EXPECT_EQ(f.LastNotification(), "Hãy đặt vào trang bị cần cường hóa!");
}

TEST(UIEnhanceTest, TheCostIsPaidInTheToggledKindAndStonesGoInSlotOrder) {
  struct Case {
    bool bound;
    int carried;
    const char* notice;
  } cases[] = {
      {false, 99, "Số bạc mang theo không đủ để cường hóa!"},
      {false, 100, nullptr},
      {true, 99, "Số bạc khóa mang theo không đủ để cường hóa!"},
      {true, 100, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bound) + " " + std::to_string(c.carried));
    EnhanceWindow f;
    // Only the purse under test is changed. The other keeps its 100, so a refusal at 99 shows that
    // the window does not fall back on it.
    if (c.bound) {
      f.w.role->set_boundmoney(c.carried);
    } else {
      f.w.role->set_money(c.carried);
    }
    // Neither toggle is on at first: silver.
    EXPECT_FALSE(f.Window().UIToggle_UseMoney->Active());
    EXPECT_FALSE(f.Window().UIToggle_UseBoundMoney->Active());
    if (c.bound) f.Window().UIToggle_UseBoundMoney->SetActive(true);
    // The third of five taken down leaves a gap the next stone fills.
    f.Place({11, 201, 202, 101, 203, 102});
    f.Window().CrystalStoneSlots().slots[2]->Box()->Click();
    f.Press(ForgeFrame::kTakeDown);
    EXPECT_TRUE(f.InBag(101));
    f.Place({103});
    EXPECT_EQ(f.Stones(), (EnhanceIds{201, 202, 103, 203, 102}));
    f.w.sent.clear();
    f.PressEnhance();
    if (c.notice) {
      EXPECT_EQ(f.LastNotification(), c.notice);
      EXPECT_TRUE(f.Requests().empty());
      continue;
    }
    ASSERT_EQ(f.Requests().size(), 1u);
    // 1: 11; 2: 201 (C9 01), 202, 103 (67), 203, 102 (66); 3: the money kind; no other tag.
    EXPECT_EQ(f.Requests()[0].payload,
              HexBytes(std::string("08 0B 10 C9 01 10 CA 01 10 67 10 CB 01 10 66 18 ") + (c.bound ? "00" : "01")));
    EXPECT_EQ(f.Stones().size(), 5u) << "the slots stay filled until the reply";
    EXPECT_EQ(f.Equip(), 11);
  }
}

TEST(UIEnhanceTest, AKindWeighedBelowOneHundredLeavesNoChance) {
  EnhanceWindow f;
  // Stone 301 alone is worth 100 % on equipment 11. On a kind weighed 50 the chance is 0 % rather
  // than half, and the press is answered as too low.
  f.Place({15, 301});
  EXPECT_EQ(f.Chance(), "0%");
  f.PressEnhance();
  EXPECT_EQ(f.LastNotification(), "Tỷ lệ cường hóa quá thấp!");
}

TEST(UIEnhanceTest, RepliesEmptyTheGridAndASuccessShowsTheLevelTheServerWrote) {
  EnhanceWindow f;
  f.Place({11, 201, 202});
  const auto effect = [&] { return f.Window().UIImage_EnhanceSuccessEffect->gameObject().activeSelf(); };
  EXPECT_FALSE(effect());
  // A reply of -1 leaves the stones and the chance as they were, two 10 % stones making 20 %; 0
  // and 1 both empty the stone slots.
  f.Receive(CMD_RB_EQUIP_ENHANCE, "-1");
  EXPECT_EQ(f.Stones(), (EnhanceIds{201, 202}));
  EXPECT_EQ(f.Chance(), "20%");

  f.Receive(CMD_RB_EQUIP_ENHANCE, "0");
  EXPECT_TRUE(f.Stones().empty());
  EXPECT_FALSE(f.InBag(201)) << "spent, not given back";
  EXPECT_EQ(f.Money(), "0");
  EXPECT_EQ(f.Chance(), "0%");
  EXPECT_FALSE(effect());
  EXPECT_EQ(f.Equip(), 11);

  // 131 with count 0 takes a placed stone from the bag: its slot empties and the preview follows.
  f.Place({203, 101});
  EXPECT_EQ(f.Chance(), "11%");
  SCModGoods mod;
  mod.set_id(203);
  mod.set_count(0);
  f.Receive(CMD_SPR_MOD_GOODS, mod.SerializeAsString());
  // The remaining stone keeps its second slot instead of moving up, and the chance drops from 11 %
  // to 1 %.
  EXPECT_EQ(f.Stones(), (EnhanceIds{0, 101}));
  EXPECT_EQ(f.Chance(), "1%");

  f.Receive(CMD_SPR_FORGE, "1:1:11:1:1");
  f.Receive(CMD_RB_EQUIP_ENHANCE, "1");
  EXPECT_TRUE(f.Stones().empty());
  EXPECT_TRUE(effect());
  EXPECT_EQ(f.Window().EquipSlot()->Box()->Data()->forge_level(), 1);

  // Closed, the window is gone for the replies.
  ASSERT_TRUE(f.Window().UIButton_Close->Click());
  EXPECT_FALSE(f.w.zone->UIEnhance.IsOpen());
  f.Receive(CMD_RB_EQUIP_ENHANCE, "1");
  f.w.Step();
  EXPECT_FALSE(f.w.zone->UIEnhance.IsOpen());
}

TEST(UIEnhanceTest, TheServerOpensItOnceAndClosesItByName) {
  EnhanceWindow f;
  // The address is kept so that a second open command can be shown to reuse the window, not build
  // another.
  UIEnhance* first = &f.Window();
  f.Open();
  EXPECT_EQ(&f.Window(), first) << "a second 50044 changes nothing";
  f.Receive(CMD_RB_G2C_CLOSE_UI, "UIEnhance");
  EXPECT_FALSE(f.w.zone->UIEnhance.IsOpen());
  EXPECT_EQ(f.w.log.Text("Log").find("UIEnhance: its window is not built yet"), std::string::npos);
}

}  // namespace
}  // namespace game
