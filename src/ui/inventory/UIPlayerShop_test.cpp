/*
 * Drives the stall windows the way a player and the server would: packets are received, widgets
 * clicked, and the exact request text sent is compared. The fixture supplies a leader with two bag
 * items, and its helpers press tooltip buttons, type numbers and deliver a stall. Window content
 * that is filled a frame later needs a Step before it is read. Reading the sent requests also
 * empties the record of them, so each comparison covers what was sent since the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/RectTransform.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UIInputNumber.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIMessageBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIPlayerShop_Buy.h"
#include "ui/inventory/UIPlayerShop_Sell.h"
#include "ui/inventory/UIPlayerShop_SetShopName.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The goods share template 600 and a count of 3, so the Id is what tells rows and requests apart.
GoodsData StallGoods(int id, int binding = 0, int bagIndex = 0) {
  GoodsData g;
  g.set_id(id);
  g.set_goodsid(600);
  g.set_gcount(3);
  g.set_binding(binding);
  g.set_bagindex(bagIndex);
  g.set_using_(-1);
  return g;
}

// The leader (1) with an unbound item at bag place 0 and a bound one at 1; role 7 around.
struct StallTest : ::testing::Test {
  testing::CanvasReplay r;
  StallTest() {
    RegisterWidgetTemplates();
    RegisterInventoryTemplates();
    ItemData item;
    item.ItemID = 600;
    item.Name = "Giáp";
    Loader::Items.Set(600, item);
    r.w.Other(7);
    r.w.role->set_bagnum(2);
    *r.w.role->add_goodsdatalist() = StallGoods(31);
    *r.w.role->add_goodsdatalist() = StallGoods(32, 1, 1);
  }
  // Takes the stall requests, then clears the requests of every command, so a second call returns
  // what came after the first.
  std::vector<std::string> Sent() {
    std::vector<std::string> payloads;
    for (const auto& s : r.w.SentOf(CMD_SPR_GOODSSTALL)) payloads.push_back(s.payload);
    r.w.sent.clear();
    return payloads;
  }
  // Empty both when no tooltip is open and when the open one has no buttons.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    if (UISuperToolTip* tip = r.w.zone->UISuperToolTip.Get())
      for (const auto& button : tip->MainToolTip()->Buttons) captions.push_back(button.first);
    return captions;
  }
  // at() throws when the button is missing, so a wrong index fails the test instead of reading
  // past the end.
  void PressToolTip(std::size_t k) { r.w.zone->UISuperToolTip.Get()->MainToolTip()->Buttons.at(k).second(); }
  // Types into the last number input on top, after a frame for it to appear. The ASSERTs leave
  // this helper and not the calling test, which runs on after a failure here.
  void EnterNumber(const std::string& value) {
    r.w.Step();
    std::vector<UIInputNumber*> inputs = ::game::OnTopOf<UIInputNumber>(*r.canvas);
    ASSERT_FALSE(inputs.empty());
    inputs.back()->UIInput_Value->SetText(value);
    ASSERT_TRUE(inputs.back()->UIButton_OK->Click());
  }
  // A stall of `owner` with goods 31 at 500 and 40 at the most a price can be; 41 has no price.
  void ReceiveStall(int owner) {
    StallData s;
    s.set_roleid(owner);
    // Goods 41 stands between the two priced ones, so a row made for it would push 40 out of the
    // second place.
    for (int id : {31, 41, 40}) *s.add_goodslist() = StallGoods(id);
    (*s.mutable_goodspricedict())[31] = 500;
    (*s.mutable_goodspricedict())[40] = 10'000'000;
    r.Receive(CMD_SPR_STALLDATA, s.SerializeAsString());
  }
};

// The dialog opens on the server's answer, and the name typed there goes out as the last field of
// a colon-separated request.
TEST_F(StallTest, TheNameDialogSendsTheNormalisedNameAndRefusesAnEmptyOrColonName) {
  r.Receive(CMD_SPR_GOODSSTALL, "0:1:1");
  EXPECT_FALSE(r.w.zone->UIPlayerShop_SetShopName.IsOpen()) << "no stall known yet";
  // An empty stall is enough: the same answer that was ignored a moment ago now opens the dialog.
  Global::Data->StallDataItem.emplace();
  r.Receive(CMD_SPR_GOODSSTALL, "0:1:1");
  r.w.Step();
  UIPlayerShop_SetShopName* dialog = r.w.zone->UIPlayerShop_SetShopName.Get();
  ASSERT_TRUE(dialog);
  // One name is empty from the start, one becomes empty when its blanks are normalised, and one
  // has text but holds the separator.
  for (const char* bad : {"", " \t ", "Sạp:A"}) {
    dialog->UIInput_ShopName->SetText(bad);
    ASSERT_TRUE(dialog->UIButton_Accept->Click());
    EXPECT_EQ(r.LastNotification(), "Hãy nhập tên cửa hàng!") << bad;
    EXPECT_TRUE(r.w.zone->UIPlayerShop_SetShopName.IsOpen()) << bad;
  }
  EXPECT_TRUE(Sent().empty());
  // Outer blanks go and the inner run of three shrinks to one, which gives "Sạp A".
  dialog->UIInput_ShopName->SetText("  Sạp   A ");
  ASSERT_TRUE(dialog->UIButton_Accept->Click());
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:6:-1:Sạp A"});
  EXPECT_FALSE(r.w.zone->UIPlayerShop_SetShopName.IsOpen());

  r.w.zone->ShowUIPlayerShop_SetShopName();
  r.w.Step();
  ASSERT_TRUE(r.w.zone->UIPlayerShop_SetShopName.Get()->UIButton_Close->Click());
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:3:-1:"}) << "leaving the dialog closes the stall";
  EXPECT_FALSE(r.w.zone->UIPlayerShop_SetShopName.IsOpen());
}

// Follows one item through the leader's own window: priced from the bag, listed, taken down, and
// the stall closed at the end.
TEST_F(StallTest, TheOwnStallPricesABagItemListsPricedGoodsAndClosesAfterAsking) {
  Global::Data->StallDataItem.emplace();
  r.Receive(CMD_SPR_GOODSSTALL, "0:1:2");
  r.w.Step();
  UIPlayerShop_Sell* w = r.w.zone->UIPlayerShop_Sell.Get();
  ASSERT_TRUE(w);
  UIPlayerShop_Sell_AddItemToSellFrame& frame = *w->UI_AddItemToSellFrame;

  // Slot 1 holds the bound item, whose tooltip offers no button; slot 0 holds the unbound one, Id
  // 31.
  w->UIBagGrid->Slots()[1]->Click();
  EXPECT_EQ(Captions(), std::vector<std::string>{}) << "a bound item is only inspected";
  w->UIBagGrid->Slots()[0]->Click();
  ASSERT_EQ(Captions(), std::vector<std::string>{"Đặt lên"});
  PressToolTip(0);
  EXPECT_TRUE(frame.gameObject().activeSelf());
  EXPECT_EQ(frame.Data().id(), 31);
  EXPECT_EQ(frame.UIText_Quantity->text(), "3");
  EXPECT_FALSE(frame.UIButton_Sell->interactable);

  // Tax is a tenth and the net nine tenths, each rounded down by itself: at price 1 they are 0.1
  // and 0.9, so both show 0 and do not add up to the price. An entry of 99999999 is cut to
  // 10000000, the frame's MaxMoney, and gives the same figures as the case before it.
  struct Case {
    std::string entered;
    std::int64_t price, tax, net;
  } cases[] = {{"1", 1, 0, 0}, {"10000000", 10'000'000, 1'000'000, 9'000'000}, {"99999999", 10'000'000, 1'000'000, 9'000'000}};
  for (const Case& c : cases) {
    ASSERT_TRUE(frame.UIButton_SetPrice->Click());
    EnterNumber(c.entered);
    EXPECT_EQ(frame.Price, c.price) << c.entered;
    EXPECT_EQ(frame.UIText_Price->text(), RBGlobal::GetDisplayMoney(c.price)) << c.entered;
    EXPECT_EQ(frame.UIText_Tax->text(), RBGlobal::GetDisplayMoney(c.tax)) << c.entered;
    EXPECT_EQ(frame.UIText_TrueMoney->text(), RBGlobal::GetDisplayMoney(c.net)) << c.entered;
  }
  // The request carries the Id and the last price set, and selling hides the frame.
  ASSERT_TRUE(frame.UIButton_Sell->Click());
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:4:31:10000000"});
  EXPECT_FALSE(frame.gameObject().activeSelf());

  ReceiveStall(1);
  EXPECT_TRUE(w->Rows().empty()) << "the list fills a frame later";
  r.w.Step();
  // Three goods arrive but two rows appear, as 41 has no entry in the price list. Rows keep the
  // order of the goods, so 40 is the second.
  ASSERT_EQ(w->Rows().size(), 2u);
  EXPECT_EQ(w->Rows()[0]->Data.id(), 31);
  EXPECT_EQ(w->Rows()[1]->UIText_ItemPrice->text(), RBGlobal::GetDisplayMoney(10'000'000));
  w->Rows()[0]->UIItemBox->Click();
  ASSERT_EQ(Captions(), std::vector<std::string>{"Gỡ xuống"});
  PressToolTip(0);
  std::vector<UIMessageBox*> boxes = r.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->UIText_Title->text(), "Gỡ vật phẩm");
  // The request to take the item down leaves after OK in the message box, not on the tooltip
  // button.
  boxes[0]->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:5:31:"});

  ASSERT_TRUE(w->UIButton_Close->Click());
  boxes = r.Boxes();
  // The first box is still counted here, so the closing question is the one at index 1.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1]->UIText_Content->text(), "Xác nhận đóng cửa hàng?");
  EXPECT_TRUE(Sent().empty()) << "nothing before OK";
  boxes[1]->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:3:-1:"});
  EXPECT_FALSE(r.w.zone->UIPlayerShop_Sell.IsOpen());
}

// RefreshShop does its work a frame later, so both windows are checked after the Step: with
// neither stall present, each closes itself.
TEST_F(StallTest, AStallNoLongerKnownClosesTheWindowShowingIt) {
  Global::Data->StallDataItem.emplace();
  r.w.zone->ShowUIPlayerShop_Sell();
  r.w.zone->ShowUIPlayerShop_Buy();
  r.w.Step();
  Global::Data->StallDataItem.reset();
  Global::Data->OtherStallDataItem.reset();
  r.w.zone->UIPlayerShop_Sell.Get()->RefreshShop();
  r.w.zone->UIPlayerShop_Buy.Get()->RefreshShop();
  r.w.Step();
  EXPECT_FALSE(r.w.zone->UIPlayerShop_Sell.IsOpen());
  EXPECT_FALSE(r.w.zone->UIPlayerShop_Buy.IsOpen());
}

TEST_F(StallTest, BrowsingAnotherStallAsksForAKnownRoleBuysThroughTheFrameAndForgetsOnClose) {
  // The fixture put role 7 around the leader but no role 9, so this one is refused without a
  // request.
  r.w.zone->RequestOpenTargetShop(9);
  EXPECT_EQ(r.LastNotification(), "Không tìm thấy người chơi tương ứng!");
  EXPECT_TRUE(Sent().empty());
  r.w.zone->RequestOpenTargetShop(7);
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:7:7:"});

  r.Receive(CMD_SPR_GOODSSTALL, "0:1:7");
  r.w.Step();
  UIPlayerShop_Buy* w = r.w.zone->UIPlayerShop_Buy.Get();
  ASSERT_TRUE(w);
  // The stall belongs to role 7, so it fills the buying window and leaves the leader's own stall
  // unset, which the last check confirms.
  ReceiveStall(7);
  r.w.Step();
  ASSERT_EQ(w->Rows().size(), 2u);
  EXPECT_EQ(w->Rows()[0]->UIText_ItemName->text(), RBGlobal::GetItemName(StallGoods(31), true));
  ASSERT_TRUE(w->Rows()[1]->UIButton_Buy->Click());
  UIPlayerShop_Buy_ConfirmBuyFrame& frame = *w->UI_BuyItemConfirmFrame;
  EXPECT_TRUE(frame.gameObject().activeSelf());
  EXPECT_EQ(frame.UIText_ItemPrice->text(), RBGlobal::GetDisplayMoney(10'000'000));
  ASSERT_TRUE(frame.UIButton_Buy->Click());
  // The second row is goods 40, so the request names the seller, 7, and then that Id.
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:8:7:40"});
  EXPECT_FALSE(frame.gameObject().activeSelf());

  ASSERT_TRUE(w->UIButton_Close->Click());
  EXPECT_FALSE(r.w.zone->UIPlayerShop_Buy.IsOpen());
  EXPECT_FALSE(Global::Data->OtherStallDataItem);
  EXPECT_TRUE(Global::Data->StallDataItem.has_value() == false);
}

}  // namespace
}  // namespace game
