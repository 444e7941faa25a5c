/*
 * Drives the NPC shop window from end to end in a replayed canvas: a ShopTab is packed into a
 * server packet, the window it opens is read back, and buttons are pressed to see what is sent.
 * Most tests begin with Open, then go through Confirm to the confirmation frame, which is a single
 * object reused by the rows. The fixture's templates and the role's 10,000 of money fix the
 * numbers that the expected prices, limits and totals are worked from. The later tests feed in the
 * server's answers to a sale or a buy-back, and also a second or unreadable tab.
 */
#include "ui/inventory/UIShop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Enum.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/MyDateTime.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIInputNumber.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Templates: 10 priced 1000, 11 priced 0, 12 an item used as currency; 99 is missing.
struct ShopWindowTest : ::testing::Test {
  testing::CanvasReplay r;
  // The widget and inventory templates are registered before a test opens the window, and the
  // items go into the static Loader::Items table. With 10,000 of money, item 10 at 1000 can be
  // afforded ten times, a figure several tests rely on; changing either number changes their
  // expected counts.
  ShopWindowTest() {
    RegisterWidgetTemplates();
    RegisterInventoryTemplates();
    for (auto [id, price] : {std::pair{10, 1000}, std::pair{11, 0}, std::pair{12, 50}}) {
      ItemData item;
      item.ItemID = id;
      item.Name = "Vật " + std::to_string(id);
      item.Price = price;
      Loader::Items.Set(id, item);
    }
    r.w.role->set_money(10'000);
    r.w.role->set_boundmoney(0);
  }
  ::game::UIShop* Shop() const { return r.w.zone->UIShop.Get(); }
  // Dereferences the window and its frame unchecked, so it needs an open shop.
  UIShop_BuyTab_ConfirmBuyFrame& Frame() const { return *Shop()->UI_BuyTab->UIConfirmBuyFrame; }
  // The default limit type of -1 is LimitType::NoLimit, for which the limit value does not matter.
  // Prices other than the template's are set by the tests on the returned entry.
  static ShopItem Entry(int id, int itemID, int limitType = -1, int limitValue = 0) {
    ShopItem e;
    e.set_id(id);
    e.set_itemid(itemID);
    e.set_limittype(limitType);
    e.set_limitvalue(limitValue);
    return e;
  }
  // Shop id 40 comes back in the purchase text that BuySellAndBuyBackSendTheirTexts expects. The
  // default money kind 1 is the one paid from the role's money, not its bound money.
  static ShopTab Tab(std::vector<ShopItem> items, int money = 1, int discount = 0) {
    ShopTab tab;
    tab.set_shopname("Tiệm");
    tab.set_shopid(40);
    tab.set_moneytype(money);
    tab.set_discount(discount);
    for (ShopItem& e : items) *tab.add_items() = e;
    return tab;
  }
  // Goes through the packet handler instead of calling SetData, so decoding and the handling of a
  // window that is already open are tested too.
  void Open(const ShopTab& tab) {
    r.Receive(CMD_RB_C2G_OPENSHOP, tab.SerializeAsString());
    r.w.Step(2);
  }
  // Opens the frame on the n-th row.
  UIShop_BuyTab_ConfirmBuyFrame& Confirm(std::size_t row) {
    // The at() call throws on a row that is not there, so a wrong index fails the test instead of
    // reading past the list.
    EXPECT_TRUE(Shop()->UI_BuyTab->Rows().at(row)->UIButton_Buy->Click());
    r.w.Step();
    return Frame();
  }
  std::vector<std::string> SentTexts(TCPGameServerCmds cmd) const {
    std::vector<std::string> texts;
    for (const auto& s : r.w.SentOf(cmd)) texts.push_back(s.payload);
    return texts;
  }
};

TEST_F(ShopWindowTest, RowsShowTheirLimitsAndPricesAndAMissingTemplateIsNotListed) {
  ShopItem fund = Entry(5, 10);
  fund.set_tongfund(7);
  ShopItem currency = Entry(6, 10);
  currency.set_goodsindex(12);
  currency.set_goodsprice(3);
  // Entry 2 has no template and gets no row, so later entries move up by one: the fund entry is
  // rows[5] and the item-priced one rows[6]. The tab's discount of 80 is the percentage still to
  // be paid, not the part taken off.
  Open(Tab({Entry(1, 10, -1), Entry(2, 99, 0, 4), Entry(3, 10, 0, 4), Entry(4, 10, 1, 2), Entry(7, 10, 2, 9),
            Entry(8, 10, 3), fund, currency},
           1, 80));
  ASSERT_NE(Shop(), nullptr);
  EXPECT_EQ(Shop()->UIText_Title->text(), "Tiệm");
  const auto rows = Shop()->UI_BuyTab->Rows();
  ASSERT_EQ(rows.size(), 7u) << "the missing template's row is gone";
  struct Want {
    bool limitation;
    std::string label;
    bool count;
    std::string countText;
    bool timer;
  };
  // Covers the first five rows; the last two are checked by price below. Type 3 is the one case
  // that shows the timer, and it hides the count even though the limitation block is visible.
  const Want want[] = {{false, "", false, "", false},     {true, "Ngày", true, "4", false},
                       {true, "Tuần", true, "2", false},  {true, "Số lượng", true, "9", false},
                       {true, "Thời gian", false, "", true}};
  for (std::size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->UITransform_Limitation->activeSelf(), want[i].limitation);
    if (want[i].limitation) {
      EXPECT_EQ(rows[i]->UIText_LimitationType->text(), want[i].label);
    }
    EXPECT_EQ(rows[i]->UITransform_LimitCount->activeSelf(), want[i].count);
    if (want[i].count) {
      EXPECT_EQ(rows[i]->UIText_LimitCount->text(), want[i].countText);
    }
    EXPECT_EQ(rows[i]->UI_Timer->Visible(), want[i].timer);
  }
  // 80 percent of 1000, the old price struck through.
  EXPECT_EQ(rows[0]->UIText_Price->text(),
            "<color=#ffdf3d>" + RBGlobal::GetDisplayMoney(800) + "</color> <s><color=#ff0a0a>" +
                RBGlobal::GetDisplayMoney(1000) + "</color></s>");
  // A guild-fund price replaces the template's price and takes no discount: 80 percent of 7 would
  // have read 5. It is written in words, so the money icon is hidden.
  EXPECT_EQ(rows[5]->UIText_Price->text(), "7 Bang cống");
  EXPECT_FALSE(rows[5]->UIImage_MoneyIcon->gameObject().activeSelf());
  // Paid in item 12, at 3 apiece and again without the discount, but with an icon for the
  // currency.
  EXPECT_EQ(rows[6]->UIText_Price->text(), "3");
  EXPECT_TRUE(rows[6]->UIImage_MoneyIcon->gameObject().activeSelf());
}

TEST_F(ShopWindowTest, ASaleEndTimesEveryEntryFromTheCorrectedClock) {
  // NowTicks counts in units of 100 nanoseconds, so dividing by 10,000 gives milliseconds. The
  // server difference is added because the sale end is compared with the server's clock, not the
  // local one.
  const std::int64_t now = MyDateTime::NowTicks() / 10000 + RBGlobal::LastDiffTimeToServer;
  ShopTab tab = Tab({Entry(1, 10, -1), Entry(2, 10, 0, 3)});
  // The text holds whole seconds, so the milliseconds are lost, and the countdown drops its own
  // fraction as well. The extra 500 and the tolerance of 2 around 3599 absorb both, along with the
  // time the test takes.
  tab.set_timesaleend(ShopDateTimeText(now + 3'600'000 + 500));
  Open(tab);
  for (UIShop_BuyTab_Item* row : Shop()->UI_BuyTab->Rows()) {
    // The entries were sent with types -1 and 0; a sale end turns both into LimitTime.
    EXPECT_EQ(row->Data().Item.limittype(), 3);
    EXPECT_TRUE(row->UI_Timer->Visible());
    EXPECT_NEAR(row->UI_Timer->timeLeft, 3599, 2);
  }

  // The window has to be closed first, since a tab that arrives while one is open is dropped.
  r.w.zone->CloseUIShop();
  tab.set_timesaleend("ngày mai");
  Open(tab);
  EXPECT_EQ(Shop()->UI_BuyTab->Rows().at(1)->Data().Item.limittype(), 0) << "unreadable: as sent";
}

TEST_F(ShopWindowTest, TheMostThatCanBeBoughtFollowsPriceHoldingAndLimit) {
  ShopItem fund = Entry(4, 11);
  fund.set_tongfund(2);
  Open(Tab({Entry(1, 11), Entry(2, 10, 0, 0), Entry(3, 10, 0, 4), fund, Entry(5, 10, -1)}));
  struct Case {
    std::size_t row;
    // Row 0 has a price of 0 and row 1 a limit of 0, so neither can be bought. Row 2 could be
    // afforded 10 times but is limited to 4. Row 3, priced in guild fund, gives 1000, the same
    // figure as for the fund price of 5 in a later test. Row 4 has no limit, so the holding
    // decides: 10,000 / 1000 = 10.
    std::int64_t most;
  } const cases[] = {{0, 0}, {1, 0}, {2, 4}, {3, 1000}, {4, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    UIShop_BuyTab_ConfirmBuyFrame& frame = Confirm(c.row);
    EXPECT_EQ(frame.GetMaxCanBuy(), c.most);
    EXPECT_EQ(frame.UIButton_Buy->interactable, c.most >= 1);
    if (c.most == 0) {
      EXPECT_EQ(frame.UIText_TotalPrice->text(), "<color=#ff0f0f>Không đủ</color>");
    }
  }
}

TEST_F(ShopWindowTest, AddSubtractAndCountStayWithinTheMostAndTheTotalFollows) {
  Open(Tab({Entry(1, 10, 0, 3)}));
  UIShop_BuyTab_ConfirmBuyFrame& frame = Confirm(0);
  EXPECT_EQ(frame.UIText_Quantity->text(), "1");
  EXPECT_FALSE(frame.UIButton_Sub->interactable);
  // Five presses from 1 would reach 6. The holding allows 10, so it is the daily limit of 3 that
  // stops the count.
  for (int i = 0; i < 5; ++i) frame.AddCount();
  EXPECT_EQ(frame.UIText_Quantity->text(), "3") << "capped by the limit";
  EXPECT_FALSE(frame.UIButton_Add->interactable);
  EXPECT_EQ(frame.UIText_TotalPrice->text(), "<color=#ffdf3d>3000</color>");
  frame.SubtractCount();
  frame.SubtractCount();
  // The third press finds the count at 1 already and must leave it there, not take it to 0.
  frame.SubtractCount();
  EXPECT_EQ(frame.UIText_Quantity->text(), "1");

  // The frame works from the count in this label, so text that is not a number stands in for a
  // broken count.
  frame.UIText_Quantity->SetText("x");
  frame.AddCount();
  EXPECT_EQ(frame.UIText_Quantity->text(), "x") << "an unreadable count is left alone";
}

// The count box sets the count within the most; guild-fund and item-priced entries total by count.
TEST_F(ShopWindowTest, TheCountBoxSetsTheCountAndFundAndItemPricesTotalByIt) {
  ShopItem fund = Entry(1, 10), byItem = Entry(2, 11);
  fund.set_tongfund(5);
  byItem.set_goodsindex(12);
  byItem.set_goodsprice(50);
  Open(Tab({fund, byItem, Entry(3, 10)}));
  // Opens the count box, types the value and confirms it. The optional step runs between opening
  // and confirming, which lets a test change the role's money while the box is up. A failed ASSERT
  // inside ends this lambda but not the test that called it.
  auto enter = [this](UIShop_BuyTab_ConfirmBuyFrame& frame, const std::string& value,
                      const std::function<void()>& before = {}) {
    ASSERT_TRUE(frame.UIButton_BuyCount->Click());
    r.w.Step();
    std::vector<UIInputNumber*> inputs = ::game::OnTopOf<UIInputNumber>(*r.canvas);
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(inputs.back()->UIText_Text->text(), "Nhập số lượng mua");
    if (before) before();
    inputs.back()->UIInput_Value->SetText(value);
    ASSERT_TRUE(inputs.back()->UIButton_OK->Click());
  };

  UIShop_BuyTab_ConfirmBuyFrame& frame = Confirm(0);
  EXPECT_EQ(frame.GetMaxCanBuy(), 1000);
  enter(frame, "7");
  EXPECT_EQ(frame.UIText_Quantity->text(), "7");
  // 7 at a fund price of 5 each; the template's price of 1000 plays no part.
  EXPECT_EQ(frame.UIText_TotalPrice->text(), "35 Bang cống");

  UIShop_BuyTab_ConfirmBuyFrame& second = Confirm(1);
  enter(second, "3");
  // 3 at 50 each, paid in item 12, although the template of the item being sold is priced 0.
  EXPECT_EQ(second.UIText_TotalPrice->text(), "150");

  // Money spent while the box was up: the count no longer fits and is refused.
  UIShop_BuyTab_ConfirmBuyFrame& third = Confirm(2);
  // Five at 1000 fit the 10,000 held when the box opens, but not the 2,000 left when it is
  // confirmed. The limit is therefore worked out again on confirming, and the count stays at 1.
  enter(third, "5", [this] { r.w.role->set_money(2'000); });
  EXPECT_EQ(third.UIText_Quantity->text(), "1");
  r.w.Step();
  ASSERT_FALSE(r.Notifications().empty());
  EXPECT_EQ(r.Notifications().back(), UIShop_BuyTab_ConfirmBuyFrame::kNotEnough);
}

TEST_F(ShopWindowTest, AKindAboveThreeIsPricedInPointsAndNothingCanBeBought) {
  // Money kind 5 with half the price to pay: 1000 becomes 500. Both prices carry the points word,
  // and the name of the money kind follows them in place of an icon.
  Open(Tab({Entry(1, 10)}, 5, 50));
  UIShop_BuyTab_ConfirmBuyFrame& frame = Confirm(0);
  const std::string name = RBGlobal::GetMoneyName(static_cast<Enum::MoneyType>(5));
  EXPECT_EQ(frame.UIText_Price->text(), "<color=#ffdf3d>500 điểm</color> <s><color=#ff0a0a>1.000 điểm</color></s> " + name);
  EXPECT_FALSE(frame.UIImage_MoneyIcon->gameObject().activeSelf());
  EXPECT_EQ(frame.GetMaxCanBuy(), 0) << "no holding of that kind";
  EXPECT_EQ(frame.UIText_TotalPrice->text(), "<color=#ff0f0f>Không đủ</color>");
}

TEST_F(ShopWindowTest, BuySellAndBuyBackSendTheirTexts) {
  GoodsData sword;
  sword.set_id(77);
  sword.set_goodsid(10);
  sword.set_gcount(2);
  ShopTab tab = Tab({Entry(1, 10, -1)});
  *tab.add_totalsellitem() = sword;
  Open(tab);
  UIShop_BuyTab_ConfirmBuyFrame& frame = Confirm(0);
  frame.AddCount();
  EXPECT_TRUE(frame.UIButton_Buy->Click());
  EXPECT_FALSE(frame.gameObject().activeSelf());

  ASSERT_EQ(Shop()->UI_SellAndBuyBackTab->Rows().size(), 1u);
  EXPECT_TRUE(Shop()->UI_SellAndBuyBackTab->Rows()[0]->UIButton_Buy->Click());

  GoodsData bagItem;
  bagItem.set_id(55);
  bagItem.set_goodsid(10);
  // Called directly in place of a click on the bag grid; the sale itself is sent by the tooltip's
  // button.
  Shop()->UI_SellAndBuyBackTab->ShowSellToolTip(bagItem);
  UISuperToolTip* tip = r.w.zone->UISuperToolTip.Get();
  ASSERT_NE(tip, nullptr);
  ASSERT_EQ(tip->MainToolTip()->Buttons.size(), 1u);
  EXPECT_EQ(tip->MainToolTip()->Buttons[0].first, "Bán");
  tip->MainToolTip()->Buttons[0].second();

  // Buying and buying back share one command. The purchase names entry 1, count 2 and shop 40; the
  // buy-back names the record's own id 77, its whole stack of 2, and 9999 where the shop id goes.
  EXPECT_EQ(SentTexts(CMD_SPR_NPC_BUY), (std::vector<std::string>{"1:1:2:40:-1", "1:77:2:9999:-1"}));
  EXPECT_EQ(SentTexts(CMD_SPR_NPC_SALEOUT), (std::vector<std::string>{"1:55"}));
  EXPECT_EQ(r.w.zone->UISuperToolTip.Get(), nullptr) << "the sale closes the tooltip";
}

TEST_F(ShopWindowTest, TheServersAnswersKeepTheBuyBackListOneRowPerItem) {
  Open(Tab({Entry(1, 10)}));
  G2C_PlayerSellItemToNPCShop sale;
  sale.set_roleid(1);
  sale.mutable_itemgd()->set_id(31);
  sale.mutable_itemgd()->set_goodsid(10);
  sale.set_boundmoneyhave(450);
  r.Receive(CMD_SPR_NPC_SALEOUT, sale.SerializeAsString());
  // The same sale arrives twice, and the list must still hold one row for item 31.
  r.Receive(CMD_SPR_NPC_SALEOUT, sale.SerializeAsString());
  EXPECT_EQ(r.w.role->boundmoney(), 450);
  auto& tab = *Shop()->UI_SellAndBuyBackTab;
  ASSERT_EQ(tab.Rows().size(), 1u);
  EXPECT_EQ(tab.Rows()[0]->MoneyType, 1) << "unbound sells back for silver";

  // The first field tells whether the buy succeeded and the last is the item's id. With 0 in front
  // the row stays; with 1 the row and its record both go.
  r.Receive(CMD_SPR_NPC_BUY, "0:0:31");
  EXPECT_EQ(tab.Rows().size(), 1u) << "a failed buy keeps the row";
  r.Receive(CMD_SPR_NPC_BUY, "1:0:31");
  EXPECT_TRUE(tab.Rows().empty());
  EXPECT_TRUE(tab.Items().empty());

  r.w.zone->CloseUIShop();
  r.Receive(CMD_SPR_NPC_SALEOUT, sale.SerializeAsString());
  EXPECT_EQ(Shop(), nullptr) << "without a window only the money moves";
}

TEST_F(ShopWindowTest, ASecondTabIsDroppedAndAnUndecodableOneOpensNothing) {
  Open(Tab({Entry(1, 10)}));
  ShopTab other = Tab({Entry(1, 10), Entry(2, 10)});
  other.set_shopname("Khác");
  // The second tab differs in title and in number of entries, so replacing the first would show in
  // either check.
  Open(other);
  EXPECT_EQ(Shop()->UIText_Title->text(), "Tiệm");
  EXPECT_EQ(Shop()->UI_BuyTab->Rows().size(), 1u);

  r.w.zone->CloseUIShop();
  // Bytes that do not parse as a ShopTab must give a notification and leave no empty window
  // behind.
  r.Receive(CMD_RB_C2G_OPENSHOP, "\xff\xff\xff");
  EXPECT_EQ(Shop(), nullptr);
  EXPECT_EQ(r.LastNotification(), "Dữ liệu truyền về bị lỗi, hãy thử lại sau!");
}

}  // namespace
}  // namespace game
