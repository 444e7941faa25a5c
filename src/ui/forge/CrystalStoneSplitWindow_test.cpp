#include "ui/forge/CrystalStoneSplitWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/ItemRules.h"
#include "data/Loader.h"
#include "net/proto/CodecRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/core/UIItemBox.h"
#include "ui/forge/CrystalStoneTestSupport.h"
#include "ui/forge/UISplitCrystalStone.h"
#include "ui/forge/UISplitEquipCrystalStones.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;
using SplitShown = std::vector<std::string>;

// The split windows over a bag of equipment 1 at +11 (21), +12 (22, 23), level-8 stones (24, 28),
// a level-3 stone (25), companion equipment (26) and a medicine (27).
struct SplitWindows : CrystalStoneWindows {
  SplitWindows() {
    SetCatalogueItem(4, 7, 1, 5, 0).Name = "Yên";
    Give(21, 1, 11);
    Give(22, 1, 12);
    Give(23, 1, 12);
    Give(24, 108);
    Give(25, 103);
    Give(26, 4);
    Give(27, 50);
    Give(28, 108);
  }
  UISplitEquipCrystalStones* Equip() const { return w.zone->UISplitEquipCrystalStones.Get(); }
  UISplitCrystalStone* Stone() const { return w.zone->UISplitCrystalStone.Get(); }
  void Lay(const CrystalStoneSplitWindow& window, int id) { CrystalStoneWindows::Lay(*window.UIBag_Grid, id); }
  static int SourceId(const CrystalStoneSplitWindow& window) { return window.SourceSlot()->Id().value_or(0); }
  static SplitShown Products(const CrystalStoneSplitWindow& window) {
    SplitShown shown = Shown(window.ProductSlots());
    while (!shown.empty() && shown.back().empty()) shown.pop_back();
    return shown;
  }
  static void PressSplit(const CrystalStoneSplitWindow& window) { window.UIButton_Split->onClick.Invoke(); }
  void TakeDownSource(const CrystalStoneSplitWindow& window) {
    window.SourceSlot()->Box()->Click();
    Press(ForgeFrame::kTakeDown);
  }
  std::vector<std::string> Requests() const {
    std::vector<std::string> payloads;
    for (const Sent& s : w.SentOf(CMD_RB_SPLIT_CRYSTALSTONES)) payloads.push_back(s.payload);
    return payloads;
  }
};

// CrystalStoneSplit: EquipDbID (tag 1), then the kind of split as MoneyType (tag 2), a negative
// int32 in ten bytes.
std::string SplitBytes(char id, char kind) {
  return std::string{'\x08', id, '\x10', kind} + std::string(8, '\xff') + '\x01';
}

TEST(CrystalStoneSplitWindowTest, TheEquipmentSplitTakesTheServersLevelAndRate) {
  SplitWindows f;
  f.OpenByName("UISplitEquipCrystalStones", {12, 150});
  UISplitEquipCrystalStones& window = *f.Equip();
  EXPECT_EQ(window.MinLevelToSplit, 12);
  EXPECT_EQ(window.ProductRate, 1.5f);
  EXPECT_EQ(window.ProductSlots().slots.size(), 15u);

  // Only equipment is offered "Đặt lên".
  for (int id : {24, 26, 27}) {
    f.ClickBag(*window.UIBag_Grid, id);
    EXPECT_EQ(f.TipButtons(), std::vector<std::string>{}) << id;
  }

  f.Lay(window, 21);
  EXPECT_EQ(f.LastNotification(), "Chỉ có trang bị sau khi cường hóa cấp 12 trở lên mới có thể tách Huyền Tinh!");
  EXPECT_EQ(f.SourceId(window), 0);
  EXPECT_TRUE(f.InGrid(*window.UIBag_Grid, 21));

  // +12 at rate 1.5 is worth 18000: two level-7 stones (7290), four level-5 (810), then two level-3
  // ones consumed unlisted. Every product shows bound.
  f.Lay(window, 22);
  EXPECT_EQ(f.SourceId(window), 22);
  EXPECT_FALSE(f.InGrid(*window.UIBag_Grid, 22));
  EXPECT_EQ(f.Products(window), (SplitShown{"107 x 2", "105 x 4"}));
  EXPECT_EQ(window.ProductSlots().slots[0]->Box()->Data()->binding(), 1);
  // A product slot opens nothing of its own.
  window.ProductSlots().slots[0]->Box()->UIButton->onClick.Invoke();
  EXPECT_EQ(f.TipButtons(), std::vector<std::string>{});

  f.Lay(window, 23);
  EXPECT_EQ(f.LastNotification(), "Hãy gỡ trang bị hiện tại xuống trước!");
  EXPECT_EQ(f.SourceId(window), 22);

  // Taking it down empties the products.
  f.TakeDownSource(window);
  EXPECT_EQ(f.SourceId(window), 0);
  EXPECT_EQ(f.Products(window), SplitShown{});
  EXPECT_TRUE(f.InGrid(*window.UIBag_Grid, 22));
}

TEST(CrystalStoneSplitWindowTest, EachWindowRefusesWithItsOwnTexts) {
  struct Window {
    const char* name;
    std::vector<int> parameters;
    int good, other, low;
    std::function<void(GoodsData&)> lower;
    const char* occupied;
    const char* placeMissing;
    const char* placeTooLow;
    const char* splitEmpty;
    const char* splitMissing;
    const char* splitTooLow;
  } windows[] = {
      {"UISplitEquipCrystalStones", {12, 100}, 22, 23, 21, [](GoodsData& g) { g.set_forge_level(11); },
       "Hãy gỡ trang bị hiện tại xuống trước!", "Trang bị không tồn tại!",
       "Chỉ có trang bị sau khi cường hóa cấp 12 trở lên mới có thể tách Huyền Tinh!",
       "Hãy đặt vào trang bị cần tách!", "Trang bị không tồn tại!",
       "Chỉ có trang bị sau khi tách cấp 12 trở lên mới có thể tách Huyền Tinh!"},
      {"UISplitCrystalStone", {8, 100}, 24, 28, 25, [](GoodsData& g) { g.set_goodsid(107); },
       "Hãy gỡ Huyền Tinh hiện tại xuống trước!", "Thông tin vật phẩm không tồn tại!",
       "Chỉ có Huyền Tinh từ cấp 8 trở lên mới có thể tách!", "Hãy đặt vào Huyền Tinh cần tách!",
       "Huyền Tinh không tồn tại!", "Chỉ có Huyền Tinh cấp 8 trở lên mới có thể tách!"},
  };
  for (const Window& c : windows) {
    SCOPED_TRACE(c.name);
    SplitWindows f;
    f.OpenByName(c.name, c.parameters);
    CrystalStoneSplitWindow& window = c.name == std::string("UISplitCrystalStone")
                                          ? static_cast<CrystalStoneSplitWindow&>(*f.Stone())
                                          : static_cast<CrystalStoneSplitWindow&>(*f.Equip());
    f.PressSplit(window);
    EXPECT_EQ(f.LastNotification(), c.splitEmpty);
    f.Lay(window, c.low);
    EXPECT_EQ(f.LastNotification(), c.placeTooLow);

    // The template went missing between the item info and the press.
    f.ClickBag(*window.UIBag_Grid, c.good);
    f.Record(c.good).set_goodsid(CrystalStoneWindows::kUnknown);
    f.Press(ForgeFrame::kPlace);
    EXPECT_EQ(f.LastNotification(), c.placeMissing);
    EXPECT_EQ(f.SourceId(window), 0);
    f.Record(c.good).set_goodsid(c.name == std::string("UISplitCrystalStone") ? 108 : 1);

    f.Lay(window, c.good);
    f.Lay(window, c.other);
    EXPECT_EQ(f.LastNotification(), c.occupied);
    // The button reads the record as it is now.
    c.lower(f.Record(c.good));
    f.PressSplit(window);
    EXPECT_EQ(f.LastNotification(), c.splitTooLow);
    f.Record(c.good).set_goodsid(CrystalStoneWindows::kUnknown);
    f.PressSplit(window);
    EXPECT_EQ(f.LastNotification(), c.splitMissing);
    EXPECT_EQ(f.Requests(), std::vector<std::string>{});
  }
}

TEST(CrystalStoneSplitWindowTest, AReplyReachesOnlyTheWindowThatSent) {
  SplitWindows f;
  f.OpenByName("UISplitEquipCrystalStones", {12, 100});
  f.OpenByName("UISplitCrystalStone", {8, 100});
  UISplitEquipCrystalStones& equip = *f.Equip();
  UISplitCrystalStone& stone = *f.Stone();
  // +12 at rate 1 is worth 12000: four level-6 stones, two level-5; a level-8 stone (21870) three
  // level-7 ones.
  f.Lay(equip, 22);
  f.Lay(stone, 24);
  EXPECT_EQ(f.Products(equip), (SplitShown{"106 x 4", "105 x 2"}));
  EXPECT_EQ(f.Products(stone), (SplitShown{"107 x 3"}));

  f.PressSplit(equip);
  EXPECT_EQ(f.Requests(), std::vector<std::string>{SplitBytes(22, '\xff')});
  f.Receive(CMD_RB_SPLIT_CRYSTALSTONES, "1");
  EXPECT_EQ(f.Products(equip), SplitShown{});
  EXPECT_EQ(f.SourceId(equip), 22) << "the equipment stays";
  EXPECT_EQ(f.SourceId(stone), 24) << "the stone window sent nothing";
  EXPECT_EQ(f.Products(stone), (SplitShown{"107 x 3"}));

  // The server wrote +0 into the equipment: it is redrawn and the button tests that level.
  f.Receive(CMD_SPR_FORGE, "1:" + std::to_string(f.w.role->roleid()) + ":22:0:1");
  EXPECT_EQ(equip.SourceSlot()->Box()->Data()->forge_level(), 0);
  f.PressSplit(equip);
  EXPECT_EQ(f.LastNotification(), "Chỉ có trang bị sau khi tách cấp 12 trở lên mới có thể tách Huyền Tinh!");

  f.PressSplit(stone);
  EXPECT_EQ(f.Requests().back(), SplitBytes(24, '\xfe'));
  f.Receive(CMD_RB_SPLIT_CRYSTALSTONES, "0");
  EXPECT_EQ(f.SourceId(stone), 24) << "a failed split changes nothing";
  EXPECT_EQ(f.Products(stone), (SplitShown{"107 x 3"}));
  f.Receive(CMD_RB_SPLIT_CRYSTALSTONES, "1");
  EXPECT_EQ(f.SourceId(stone), 0);
  EXPECT_EQ(f.Products(stone), SplitShown{});
  EXPECT_EQ(f.SourceId(equip), 22);
  // The stone the server has not taken yet shows in the bag grid until the bag command takes it.
  EXPECT_TRUE(f.InGrid(*stone.UIBag_Grid, 24));
  SCModGoods gone;
  gone.set_id(24);
  gone.set_count(0);
  f.Receive(CMD_SPR_MOD_GOODS, gone.SerializeAsString());
  EXPECT_FALSE(f.InGrid(*stone.UIBag_Grid, 24));

  // A reply after closing changes nothing.
  f.PressSplit(stone);
  f.w.zone->CloseUISplitEquipCrystalStones();
  f.w.Step();
  f.Receive(CMD_RB_SPLIT_CRYSTALSTONES, "1");
  EXPECT_FALSE(f.w.zone->UISplitEquipCrystalStones.IsOpen());
}

TEST(CrystalStoneSplitWindowTest, ProductsAreCountedAndStopAtTheLastSlot) {
  SplitWindows f;
  // The server's largest rate, 2147483600 hundredths (21474836 in single precision): a level-8
  // stone is worth 469654667264, paid as 265121 level-12 stones and the rest in four more kinds.
  f.OpenByName("UISplitCrystalStone", {8, 2147483600});
  UISplitCrystalStone& stone = *f.Stone();
  EXPECT_EQ(stone.ProductRate, 21474836.0f);
  f.Lay(stone, 24);
  EXPECT_EQ(f.Products(stone), (SplitShown{"112 x 265121", "110 x 3", "109 x 2", "108 x 2", "105 x 4"}));

  // Sixteen kinds: the first fifteen show, in order.
  std::vector<CrystalStoneCount> kinds;
  SplitShown first15;
  for (int id = 101; id <= 112; ++id) kinds.push_back({Loader::Items.Find(id), id - 100});
  for (int id = 205; id <= 207; ++id) kinds.push_back({Loader::Items.Find(id), id - 200});
  kinds.push_back({Loader::Items.Find(100), 99});
  for (std::size_t k = 0; k < 15; ++k)
    first15.push_back(std::to_string(kinds[k].Item->ItemID) + " x " + std::to_string(kinds[k].Count));
  stone.ShowProducts(kinds);
  EXPECT_EQ(f.Products(stone), first15);
}

}  // namespace
}  // namespace game
