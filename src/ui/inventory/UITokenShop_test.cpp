/*
 * Feeds token shop records into a replayed game screen and checks what the window shows and sends.
 * Each test builds tabs with TokenTab and passes them to Open, which delivers them as a server
 * message and steps frames until a tab is up. The test then clicks rows and reads the rows, the
 * confirm frame or the sent packets. Items live in the static Loader::Items, so the fixture writes
 * entries 30 and 31 again for each test, which undoes a change made by an earlier one.
 */
#include "ui/inventory/UITokenShop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/UISelectItem.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Template 30 is sold; 31 is a coupon taking 20 percent off.
struct TokenShopWindowTest : ::testing::Test {
  testing::CanvasReplay r;
  TokenShopWindowTest() {
    RegisterWidgetTemplates();
    RegisterHudTemplates();
    RegisterInventoryTemplates();
    ItemData sold;
    sold.ItemID = 30;
    sold.Name = "Bảo rương";
    Loader::Items.Set(30, sold);
    ItemData coupon;
    coupon.ItemID = 31;
    coupon.Name = "Phiếu";
    coupon.ParticularType = 1550;
    coupon.ItemValue = 20;
    Loader::Items.Set(31, coupon);
    // Both balances far exceed the dearest purchase here, two pieces at 1000, so a lack of money
    // decides no result.
    r.w.role->set_token(100'000);
    r.w.role->set_boundtoken(100'000);
  }
  ::game::UITokenShop* Shop() const { return r.w.zone->UITokenShop.Get(); }
  // Entry ids start at 1, so the row at index 1 carries id 2. Tests that need a limit overwrite
  // limittype on the returned tab.
  static ShopTab TokenTab(int entries, int money = 2) {
    ShopTab tab;
    tab.set_shopname("Đồng");
    tab.set_shopid(70);
    tab.set_moneytype(money);
    for (int i = 0; i < entries; ++i) {
      ShopItem* e = tab.add_items();
      e->set_id(i + 1);
      e->set_itemid(30);
      e->set_goodsprice(1000);
      e->set_limittype(-1);
    }
    return tab;
  }
  // The bound tab defaults to one entry of money kind 3, so a test can switch to it without
  // building it.
  void Open(const ShopTab& tab, const ShopTab& bound = TokenTab(1, 3)) {
    TokenShop record;
    *record.add_token() = tab;
    *record.add_boundtoken() = bound;
    r.Receive(CMD_RB_OPEN_TOKENSHOP, record.SerializeAsString());
    r.w.Step(8);  // the first tab opens after five frames
  }
  // Rows() keeps its nine rows however few entries there are, so only the active objects tell how
  // many are shown.
  static std::size_t VisibleRows(const ::game::UITokenShop& shop) {
    std::size_t n = 0;
    for (UITokenShop_Item* row : shop.Rows()) n += row->gameObject().activeSelf();
    return n;
  }
};

TEST_F(TokenShopWindowTest, PagesHoldNineEntries) {
  // The page count is the entries divided by nine, rounded up: 9 gives 1, 10 gives 2 and 0 gives
  // 0, while the current page still reads 1.
  struct Case {
    int entries;
    std::string page;
    std::size_t visible;
    bool next;
  } const cases[] = {{9, "1/1", 9, false}, {10, "1/2", 9, true}, {0, "1/0", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    Open(TokenTab(c.entries));
    ASSERT_NE(Shop(), nullptr);
    ASSERT_EQ(Shop()->Rows().size(), 9u);
    EXPECT_EQ(Shop()->UIText_CurrentPageNumber->text(), c.page);
    EXPECT_EQ(VisibleRows(*Shop()), c.visible);
    EXPECT_FALSE(Shop()->UIButton_PreviousPage->interactable);
    EXPECT_EQ(Shop()->UIButton_NextPage->interactable, c.next);
    r.w.zone->CloseTokenShop();
  }
  Open(TokenTab(10));
  Shop()->NextPage();
  EXPECT_EQ(Shop()->UIText_CurrentPageNumber->text(), "2/2");
  EXPECT_EQ(VisibleRows(*Shop()), 1u);
  EXPECT_TRUE(Shop()->UIButton_PreviousPage->interactable);
  // Already on the last page, so this call must leave the index, which counts from 1, at 2.
  Shop()->NextPage();
  EXPECT_EQ(Shop()->currentPageIndex, 2);
  EXPECT_FALSE(Shop()->UIButton_NextPage->interactable);
}

TEST_F(TokenShopWindowTest, ACouponLowersThePriceUntilRemovedOrANewEntryIsOpened) {
  // The goods id 31 ties this piece to the coupon's item data; 501 identifies the piece itself and
  // comes back in the buy request.
  GoodsData* coupon = r.w.role->add_goodsdatalist();
  coupon->set_id(501);
  coupon->set_goodsid(31);
  coupon->set_gcount(1);
  Open(TokenTab(2));
  UITokenShop_ConfirmBuyFrame& frame = *Shop()->UI_ConfirmBuyFrame;
  // A failed assertion in here leaves only the lambda, not the test.
  auto openRow = [&](std::size_t row) {
    ASSERT_TRUE(Shop()->Rows().at(row)->UIButton_Buy->Click());
    r.w.Step();
  };
  openRow(0);
  frame.CouponClicked();
  ASSERT_EQ(frame.UISelectItem->Shown().size(), 1u);
  frame.UISelectItem->Choose(0);
  ASSERT_NE(frame.Coupon(), nullptr);
  // 20 percent of 1000 is 200, which leaves 800. The single price goes through GetDisplayMoney,
  // the total is the bare number.
  EXPECT_EQ(frame.UIText_Price->text(), "<color=#ffdf3d>" + RBGlobal::GetDisplayMoney(800) + "</color>");
  EXPECT_EQ(frame.UIText_TotalPrice->text(), "<color=#ffdf3d>800</color>");

  frame.CouponClicked();  // the coupon's tooltip, to take it off
  UISuperToolTip* tip = r.w.zone->UISuperToolTip.Get();
  ASSERT_NE(tip, nullptr);
  ASSERT_EQ(tip->MainToolTip()->Buttons.size(), 1u);
  EXPECT_EQ(tip->MainToolTip()->Buttons[0].first, "Gỡ xuống");
  tip->MainToolTip()->Buttons[0].second();
  EXPECT_EQ(frame.Coupon(), nullptr);
  EXPECT_EQ(frame.UIText_TotalPrice->text(), "<color=#ffdf3d>1000</color>");

  // The coupon goes on again so that opening the other row has something to empty.
  frame.CouponClicked();
  frame.UISelectItem->Choose(0);
  openRow(1);
  EXPECT_EQ(frame.Coupon(), nullptr) << "a new entry empties the slot";

  frame.CouponClicked();
  frame.UISelectItem->Choose(0);
  // The count is now 2, so the total is 2 * 800 = 1600.
  frame.AddCount();
  EXPECT_EQ(frame.UIText_TotalPrice->text(), "<color=#ffdf3d>1600</color>");
  EXPECT_TRUE(frame.UIButton_Buy->Click());
  const auto sent = r.w.SentOf(CMD_SPR_NPC_BUY);
  ASSERT_EQ(sent.size(), 1u);
  // The payload ends with the shop id 70 and the coupon piece's id 501.
  EXPECT_EQ(sent[0].payload, "1:2:2:70:501");
}

TEST_F(TokenShopWindowTest, ACouponAboveAHundredPercentTakesTheWholePriceAndNoMore) {
  // Works on a copy of the fixture's coupon, so that only the percentage differs.
  ItemData coupon = *Loader::Items.Find(31);
  coupon.ItemValue = 150;
  Loader::Items.Set(31, coupon);
  GoodsData* held = r.w.role->add_goodsdatalist();
  held->set_id(502);
  held->set_goodsid(31);
  Open(TokenTab(1));
  UITokenShop_ConfirmBuyFrame& frame = *Shop()->UI_ConfirmBuyFrame;
  ASSERT_TRUE(Shop()->Rows().at(0)->UIButton_Buy->Click());
  r.w.Step();
  frame.CouponClicked();
  frame.UISelectItem->Choose(0);
  // 150 percent of 1000 would take off 1500 and leave -500; the total has to stop at 0.
  EXPECT_EQ(frame.UIText_TotalPrice->text(), "<color=#ffdf3d>0</color>");
}

TEST_F(TokenShopWindowTest, TheTwinRowsBindByMoneyKindAndCountDownThroughZero) {
  ShopTab tab = TokenTab(2);
  tab.mutable_items(0)->set_limittype(2);
  tab.mutable_items(0)->set_limitvalue(5);
  tab.mutable_items(1)->set_limittype(3);
  tab.mutable_items(1)->set_endtime(2'000);
  Open(tab);
  const auto rows = Shop()->Rows();
  EXPECT_EQ(rows[0]->UIText_LimitationType->text(), "Giới hạn");
  EXPECT_EQ(rows[0]->UIText_ItemName->text(), "Bảo rương");
  EXPECT_EQ(rows[0]->UIItemBox_Item->Data()->binding(), 0) << "tokens buy unbound";
  int timeouts = 0;
  // A value the countdown cannot leave behind, so a callback that did not run shows up in the
  // check.
  float leftAtTimeout = 99;
  UIShop_BuyTab_Item_CountDown* timer = rows[1]->UI_Timer.get();
  // timeLeft is read inside the callback, because its value after the steps would not tell at
  // which point the callback fired.
  timer->Timeout = [&timeouts, &leftAtTimeout, timer] {
    ++timeouts;
    leftAtTimeout = timer->timeLeft;
  };
  r.w.Step(100);  // five seconds
  // The steps run on well past the end of the countdown, so this also shows that it does not fire
  // again.
  EXPECT_EQ(timeouts, 1);
  EXPECT_FLOAT_EQ(leftAtTimeout, -1) << "it steps once more, down to -1";

  // Paid in tokens, the frame previews one piece even where an NPC shop's limit of 0 shows none.
  tab.mutable_items(0)->set_limitvalue(0);
  Open(tab);
  ASSERT_TRUE(Shop()->Rows().at(0)->UIButton_Buy->Click());
  r.w.Step();
  // Stops the test before the next line dereferences an empty box.
  ASSERT_TRUE(Shop()->UI_ConfirmBuyFrame->UIItemBox_Item->Data());
  EXPECT_EQ(Shop()->UI_ConfirmBuyFrame->UIItemBox_Item->Data()->gcount(), 1);

  Shop()->UIToggle_BoundTokenShop->SetIsOn(true);
  r.w.Step(8);
  // Makes sure the switch has happened; otherwise the binding below would be read from a row of
  // the token tab.
  ASSERT_EQ(Shop()->CurrentShop()->moneytype(), 3);
  EXPECT_EQ(Shop()->Rows()[0]->UIItemBox_Item->Data()->binding(), 1) << "bound tokens buy bound";
}

}  // namespace
}  // namespace game
