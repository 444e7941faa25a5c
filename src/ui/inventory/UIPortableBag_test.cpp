/*
 * Runs the warehouse window against a replayed game screen: list and change packets go in, and the
 * tests compare the shown slots, the stored lists, the notices and the requests sent. The
 * Warehouse fixture prepares the screen, and its helpers reduce slots and lists to Ids so that a
 * whole state fits in one comparison. The window exists once a warehouse list has been received,
 * so each test that uses the window or its grid sends one first.
 */
#include "ui/inventory/UIPortableBag.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/CodecRecords.pb.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UIInputNumber.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/InventoryTestSupport.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIPortableBag_Grid.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using namespace game::testing;
using WarehouseIds = std::vector<int>;

// The defaults describe a record that belongs in the warehouse: site 1, count 1, not worn. Each
// test changes just the field it is about.
GoodsData WarehouseRecord(int id, int bagIndex, int site = 1, int count = 1, int using_ = -1) {
  GoodsData g;
  g.set_id(id);
  g.set_goodsid(id < 90 ? 1 : 999);  // 999: a template the catalogue lacks
  g.set_bagindex(bagIndex);
  g.set_gcount(count);
  g.set_using_(using_);
  g.set_site(site);
  return g;
}

// Each warehouse slot's record Id, 0 for an empty slot; only the first `n` slots.
WarehouseIds WarehouseSlotIds(const UIPortableBag_Grid& grid, std::size_t n) {
  WarehouseIds ids;
  // A grid with fewer than n slots gives a shorter result, which then fails the comparison.
  for (std::size_t i = 0; i < n && i < grid.Slots().size(); ++i) {
    const auto& slot = grid.Slots()[i];
    ids.push_back(slot && slot->Data() ? slot->Data()->id() : 0);
  }
  return ids;
}

// A game screen on a loaded map with the canvas, bag item 7 at bag place 0 and the warehouse
// templates; the leader holds 500 silver, the warehouse 300.
struct Warehouse {
  Replay r;

  Warehouse() {
    r.WithCanvas();
    RegisterWidgetTemplates();
    RegisterInventoryTemplates();
    ItemData item;
    item.ItemID = 1;
    item.Name = "Kiếm";
    Loader::Items.Set(1, item);
    // Four bag places, which is why BagShown is compared with four entries.
    r.w.role->set_bagnum(4);
    r.w.role->set_money(500);
    r.w.role->set_storemoney(300);
    *r.w.role->add_goodsdatalist() = WarehouseRecord(7, 0, 0, 3);
    r.w.LoadMap();
    r.w.Step(2);
  }
  // Receives the records under the given command and lets one frame pass before the slots are
  // read.
  void List(TCPGameServerCmds cmd, const std::vector<GoodsData>& records) {
    r.Receive(cmd, ListPayload<GoodsData>(records));
    r.w.Step();
  }
  // Null until the window is open; Grid, Shown and BagShown use it unchecked.
  UIPortableBag* Window() const { return r.w.zone->UIPortableBag.Get(); }
  UIPortableBag_Grid& Grid() const { return *Window()->BagGrid(); }
  // Six slots cover every in-grid index these tests use, 0 to 5.
  WarehouseIds Shown() const { return WarehouseSlotIds(Grid(), 6); }
  WarehouseIds BagShown() const { return SlotIds(*Window()->UIBag_Grid); }
  // Ids in list order, not by slot: a record appended to the list comes last whatever its index.
  WarehouseIds Listed() const {
    WarehouseIds ids;
    if (Global::Data->PortableGoodsDataList)
      for (const GoodsData& g : *Global::Data->PortableGoodsDataList) ids.push_back(g.id());
    return ids;
  }
  WarehouseIds BagListed() const {
    WarehouseIds ids;
    for (const GoodsData& g : r.w.role->goodsdatalist()) ids.push_back(g.id());
    return ids;
  }
  // Nothing is cleared here, so the texts pile up over a test; check the last one or clear first.
  std::vector<std::string> SentTexts(TCPGameServerCmds cmd) const {
    std::vector<std::string> texts;
    for (const Sent& s : r.w.SentOf(cmd)) texts.push_back(s.payload);
    return texts;
  }
  // Needs the tooltip to be open, as neither pointer is checked.
  UISuperToolTip_Component& Tip() const { return *r.w.zone->UISuperToolTip.Get()->MainToolTip(); }
  // Plays the server's message that an item now has this site, index and count. The default count
  // of 3 matches bag item 7, so a plain move leaves its count alone.
  void Mod(int id, int site, int bagIndex, int count = 3) {
    SCModGoods mod;
    mod.set_id(id);
    mod.set_site(site);
    mod.set_bagindex(bagIndex);
    mod.set_count(count);
    mod.set_isusing(-1);
    r.Receive(CMD_SPR_MOD_GOODS, mod.SerializeAsString());
    r.w.Step();
  }
};

TEST(UIPortableBagGridTest, ShowsOnlyWarehouseRecordsAndAFreedSlotRefillsFromTheWarehouseAlone) {
  Warehouse f;
  // Each unwanted record fails one condition: 2 is at site 0, 4 has count 0, 5 is worn, and 6 lies
  // at index 100, one past the last slot. Record 91 passes them all and is shown, although its
  // template is unknown.
  Global::Data->PortableGoodsDataList = std::vector<GoodsData>{
      WarehouseRecord(1, 0),       WarehouseRecord(2, 1, 0),       WarehouseRecord(3, 2),
      WarehouseRecord(4, 3, 1, 0), WarehouseRecord(5, 4, 1, 1, 2), WarehouseRecord(6, 100),
      WarehouseRecord(91, 5)};
  f.List(CMD_GETGOODSLISTBYSITE, *Global::Data->PortableGoodsDataList);
  ASSERT_NE(f.Window(), nullptr);
  ASSERT_EQ(f.Grid().Slots().size(), 100u);
  for (const auto& slot : f.Grid().Slots()) EXPECT_FALSE(slot->Locked());
  EXPECT_EQ(f.Shown(), (WarehouseIds{1, 0, 3, 0, 0, 91})) << "a bag, empty, worn or out-of-grid record shows nowhere";

  // A click reports a record the catalogue knows, with its menu; an unknown template opens nothing.
  f.Grid().Slots()[5]->UIItemBox->Click();
  EXPECT_FALSE(f.r.w.zone->UISuperToolTip.IsOpen());
  f.Grid().Slots()[0]->UIItemBox->Click();
  ASSERT_TRUE(f.r.w.zone->UISuperToolTip.IsOpen());
  ASSERT_EQ(f.Tip().Buttons.size(), 2u);
  EXPECT_EQ(f.Tip().Buttons[0].first, "Lấy ra");
  EXPECT_EQ(f.Tip().Buttons[1].first, "Quảng bá");

  // Record 3 leaves for the bag while a bag record and then a warehouse one claim its index.
  auto& listed = *Global::Data->PortableGoodsDataList;
  // Position 2 is record 3. Inserting 8 at the front moves it to position 3, which is the one
  // refreshed below. Record 8 comes first in the search with the right index, but at site 0 it
  // must be passed over in favour of 9.
  listed[2].set_site(0);
  listed.insert(listed.begin(), WarehouseRecord(8, 2, 0));
  listed.push_back(WarehouseRecord(9, 2));
  f.Grid().RefreshItem(&listed[3]);
  EXPECT_EQ(f.Shown(), (WarehouseIds{1, 0, 9, 0, 0, 91}));
  // Emptied for good, the slot drops its click with its record.
  listed.back().set_gcount(0);
  listed.pop_back();
  // Has the Id shown in slot 2 but a count of 0, so it no longer belongs there. Records 3 and 8
  // still carry index 2, but both are at site 0, so nothing refills the slot.
  GoodsData gone = WarehouseRecord(9, 2, 1, 0);
  f.Grid().RefreshItem(&gone);
  EXPECT_EQ(f.Shown(), (WarehouseIds{1, 0, 0, 0, 0, 91}));
  EXPECT_FALSE(f.Grid().Slots()[2]->UIItemBox->Click);
}

// The two list commands differ in one respect here: the list by site may open the window, the
// sorted list just refreshes one that is already open.
TEST(UIPortableBagTest, AFirstListOpensTheWindowAndLaterListsOnlyReloadIt) {
  Warehouse f;
  f.List(CMD_SPR_RESETPORTABLEBAG, {WarehouseRecord(1, 0)});
  EXPECT_EQ(f.Window(), nullptr) << "a sorted list opens nothing";
  f.List(CMD_GETGOODSLISTBYSITE, {WarehouseRecord(1, 0)});
  // Kept so that the next list can be shown to reuse this window rather than open another.
  engine::Handle<UIPortableBag> first(f.Window());
  ASSERT_TRUE(first);
  EXPECT_EQ(f.Shown(), (WarehouseIds{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(f.BagShown(), (WarehouseIds{7, 0, 0, 0}));
  EXPECT_EQ(first->UIText_StoreMoney->text(), RBGlobal::GetDisplayMoney(300));

  // Record 1 is not in the new list, so slot 0 must empty as slot 3 fills.
  f.List(CMD_GETGOODSLISTBYSITE, {WarehouseRecord(2, 3)});
  EXPECT_EQ(f.Window(), first.get()) << "the same window, reloaded";
  EXPECT_EQ(f.Shown(), (WarehouseIds{0, 0, 0, 2, 0, 0}));
  f.List(CMD_SPR_RESETPORTABLEBAG, {WarehouseRecord(3, 1)});
  EXPECT_EQ(f.Shown(), (WarehouseIds{0, 3, 0, 0, 0, 0}));

  // The second field is the new stored amount, and the label follows it without a new list.
  f.r.Run(R"([{"cmd": 764, "text": "1:1234567"}])");
  EXPECT_EQ(first->UIText_StoreMoney->text(), RBGlobal::GetDisplayMoney(1234567));
  ASSERT_TRUE(first->UIButton_Close->Click());
  EXPECT_FALSE(f.r.w.zone->UIPortableBag.IsOpen());
}

TEST(UIPortableBagTest, MoneyIsRefusedLocallyBeyondWhatIsHeldAndSentSignedOtherwise) {
  Warehouse f;
  f.List(CMD_GETGOODSLISTBYSITE, {});
  UIPortableBag& w = *f.Window();
  // The events are raised directly, past the limits of the number input. One silver too many is
  // refused, 501 of 500 and 301 of 300, while the exact amounts go through; the requests do not
  // change the role's money, so both limits still stand.
  w.AddStoreMoney(501);
  w.WithdrawStoreMoney(301);
  w.AddStoreMoney(500);
  w.WithdrawStoreMoney(300);
  EXPECT_EQ(f.r.Notifications(), (std::vector<std::string>{"Số bạc trong túi không đủ!",
                                                            "Số bạc trong thương khố không đủ!"}));
  // Both directions share one command, and the sign tells them apart: a withdrawal is sent as a
  // negative amount.
  EXPECT_EQ(f.SentTexts(CMD_SPR_GET_STORE_MONEY), (std::vector<std::string>{"1:500", "1:-300"}));

  // The buttons ask for an amount within what is held; with nothing held, a notice instead.
  ASSERT_TRUE(w.UIButton_AddMoney->Click());
  f.r.w.Step();
  std::vector<UIInputNumber*> inputs = OnTopOf<UIInputNumber>(*f.r.canvas);
  ASSERT_EQ(inputs.size(), 1u);
  EXPECT_EQ(inputs[0]->UIText_Text->text(), "Nhập số tiền cần gửi vào thương khố.");
  EXPECT_EQ(inputs[0]->MinValue, 1);
  EXPECT_EQ(inputs[0]->MaxValue, 500);
  EXPECT_EQ(inputs[0]->InitValue, 1);
  inputs[0]->UIInput_Value->SetText("120");
  ASSERT_TRUE(inputs[0]->UIButton_OK->Click());
  EXPECT_EQ(f.SentTexts(CMD_SPR_GET_STORE_MONEY).back(), "1:120");
  // With both amounts at 0, each button must give its notice and open no input.
  f.r.w.role->set_money(0);
  f.r.w.role->set_storemoney(0);
  ASSERT_TRUE(w.UIButton_AddMoney->Click());
  ASSERT_TRUE(w.UIButton_WithdrawMoney->Click());
  f.r.w.Step();
  EXPECT_TRUE(OnTopOf<UIInputNumber>(*f.r.canvas).empty());
  const std::vector<std::string> notices = f.r.Notifications();
  ASSERT_GE(notices.size(), 2u);
  EXPECT_EQ(notices[notices.size() - 2], "Không có bạc, không thể gửi vào thương khố!");
  EXPECT_EQ(notices.back(), "Không có bạc, không thể rút ra khỏi thương khố!");

  // Sorting asks only for a warehouse that holds something.
  ASSERT_TRUE(w.UIButton_SortBag->Click());
  // The list received at the start was empty, so there is nothing to sort.
  EXPECT_TRUE(f.SentTexts(CMD_SPR_RESETPORTABLEBAG).empty());
  // Added to the list alone, with no packet and no redraw, which shows that sorting looks at the
  // list and not at the slots.
  Global::Data->PortableGoodsDataList->push_back(WarehouseRecord(1, 0));
  ASSERT_TRUE(w.UIButton_SortBag->Click());
  EXPECT_EQ(f.SentTexts(CMD_SPR_RESETPORTABLEBAG), (std::vector<std::string>{"1"}));
}

TEST(UIPortableBagTest, EveryStoreMoneyAnswerTellsItsNotice) {
  Warehouse f;
  // The second field is the result code. The first four have a text of their own, while 2 has none
  // and is quoted in a general failure notice.
  const std::pair<const char*, const char*> answers[] = {
      {"1:0", "Rút bạc thành công!"},
      {"1:-1", "Số bạc trong túi không đủ!"},
      {"1:-2", "Số bạc trong thương khố không đủ!"},
      {"1:-3", "Số bạc mang theo đã vượt quá giới hạn!"},
      {"1:2", "Thao tác thất bại, mã lỗi: 2!"},
  };
  for (const auto& [text, notice] : answers) {
    f.r.Receive(CMD_SPR_GET_STORE_MONEY, text);
    ASSERT_FALSE(f.r.Notifications().empty()) << text;
    EXPECT_EQ(f.r.Notifications().back(), notice) << text;
  }
}

// Covers both directions of a move, first as requests from the tooltips and then as refusals,
// where the order of the checks decides which notice appears.
TEST(UIPortableBagTest, StoringAndTakingOutAreCheckedInOrderThenSentAsMoves) {
  Warehouse f;
  f.List(CMD_GETGOODSLISTBYSITE, {WarehouseRecord(1, 0, 1, 2)});
  UIPortableBag& w = *f.Window();
  // From the bag grid's menu: "Cất vào" stores the whole stack, the server choosing the place.
  w.UIBag_Grid->Slots()[0]->Click();
  ASSERT_TRUE(f.r.w.zone->UISuperToolTip.IsOpen());
  ASSERT_EQ(f.Tip().Buttons.size(), 2u);
  EXPECT_EQ(f.Tip().Buttons[0].first, "Cất vào");
  EXPECT_EQ(f.Tip().Buttons[1].first, "Quảng bá");
  f.Tip().Buttons[0].second();
  EXPECT_FALSE(f.r.w.zone->UISuperToolTip.IsOpen());
  f.Grid().Slots()[0]->UIItemBox->Click();
  f.Tip().Buttons[0].second();
  // The two requests differ in the Id, 7 and 1, in the site moved to, 1 for the warehouse and 0
  // for the bag, and in the count, 3 and 2, which is the full stack each time.
  EXPECT_EQ(f.SentTexts(CMD_SPR_MOD_GOODS), (std::vector<std::string>{"1:3:7:1:-1:1:3:-1:", "1:3:1:1:-1:0:2:-1:"}));
  // "Quảng bá" hands the item to the advert window.
  f.Grid().Slots()[0]->UIItemBox->Click();
  f.Tip().Buttons[1].second();
  EXPECT_FALSE(f.r.w.zone->UISuperToolTip.IsOpen());
  EXPECT_TRUE(f.r.w.zone->UIAdvertiseItem.IsOpen());

  // Several items break more than one rule, which fixes the order. At 0 hp, record 91 gives the
  // control notice and not the one about its template; at 100 hp, the same Id gives the template
  // notice although the bag has no such record. The missing record is therefore reported last.
  struct Case {
    const char* what;
    GoodsData item;
    bool store;
    int hp;
    const char* notice;
  } cases[] = {
      {"a leader who cannot act", WarehouseRecord(7, 0, 0), true, 0,
       "Trong trạng thái bị khống chế không thể sử dụng vật phẩm!"},
      {"before an unknown template", WarehouseRecord(91, 0, 1), false, 0,
       "Trong trạng thái bị khống chế không thể sử dụng vật phẩm!"},
      {"an unknown template", WarehouseRecord(91, 0, 0), true, 100,
       "Vật phẩm bị lỗi, hãy thông báo với hỗ trợ để được xử lý!"},
      {"a record no longer in the bag", WarehouseRecord(7, 0, 1), true, 100, "Vật phẩm không tồn tại!"},
      {"a record no longer stored", WarehouseRecord(1, 0, 0), false, 100, "Vật phẩm không tồn tại!"},
  };
  // Cleared so that the check after the loop covers the refused moves alone.
  f.r.w.sent.clear();
  for (const Case& c : cases) {
    f.r.w.role->set_currenthp(c.hp);
    (c.store ? w.AddItemToPortableBag : w.TakeoutItemFromPortableBag)(c.item);
    EXPECT_EQ(f.r.Notifications().back(), c.notice) << c.what;
  }
  EXPECT_TRUE(f.r.w.sent.empty());
}

TEST(UIPortableBagTest, AnItemMovedToTheWarehouseAndBackChangesListsAndGrids) {
  Warehouse f;
  f.List(CMD_GETGOODSLISTBYSITE, {WarehouseRecord(1, 0)});
  // The move must take item 7 out of the bag list and append it to the warehouse list, and both
  // grids must follow: its bag place empties and warehouse slot 4 fills.
  f.Mod(7, 1, 4);
  EXPECT_EQ(f.BagListed(), WarehouseIds{});
  EXPECT_EQ(f.Listed(), (WarehouseIds{1, 7}));
  EXPECT_EQ(f.BagShown(), (WarehouseIds{0, 0, 0, 0}));
  EXPECT_EQ(f.Shown(), (WarehouseIds{1, 0, 0, 0, 7, 0}));

  // The way back uses another place, 2 instead of 0, so the bag grid has to follow the message and
  // not the item's old position.
  f.Mod(7, 0, 2);
  EXPECT_EQ(f.BagListed(), (WarehouseIds{7}));
  EXPECT_EQ(f.Listed(), (WarehouseIds{1}));
  EXPECT_EQ(f.BagShown(), (WarehouseIds{0, 0, 7, 0}));
  EXPECT_EQ(f.Shown(), (WarehouseIds{1, 0, 0, 0, 0, 0}));

  // A stored record's new count redraws its slot; an added one shows; a moved-away one leaves.
  f.Mod(1, 1, 0, 5);
  EXPECT_EQ(f.Grid().Slots()[0]->Data()->gcount(), 5);
  // An added record with site 1 goes to the warehouse, here to slot 3.
  AddGoodsData add;
  add.set_id(30);
  add.set_roleid(1);
  add.set_goodsid(1);
  add.set_site(1);
  add.set_goodsnum(1);
  add.set_using_(-1);
  add.set_bagindex(3);
  f.r.Receive(CMD_SPR_ADD_GOODS, add.SerializeAsString());
  EXPECT_EQ(f.Shown(), (WarehouseIds{1, 0, 0, 30, 0, 0}));
  // The second field is the Id of the record to drop; it must leave the list as well as its slot.
  f.r.Run(R"([{"cmd": 174, "text": "1:30"}])");
  EXPECT_EQ(f.Listed(), (WarehouseIds{1}));
  EXPECT_EQ(f.Shown(), (WarehouseIds{1, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace game
