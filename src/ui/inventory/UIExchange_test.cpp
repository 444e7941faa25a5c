/*
 * Drives the trade window as a server would: messages go in through CanvasReplay, and the tests
 * read back the widgets, the notifications and the payloads sent. The fixture opens the window on
 * a session between roles 1 and 7, so a test begins with a live one. User events become payloads
 * of leader, partner, step and argument, such as 1:7:5:21. Offers, money and locks come back in
 * ExchangeData records, which the window accepts whichever of the two roles is named as the
 * requester.
 */
#include "ui/inventory/UIExchange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIInputNumber.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/InventoryTestSupport.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Binding 1 marks a bound item, and a count of 0 makes a record that the window refuses as a
// missing item, just as it refuses null.
GoodsData ExchangeGoods(int id, int binding = 0, int count = 1) {
  GoodsData g;
  g.set_id(id);
  g.set_goodsid(500);
  g.set_gcount(count);
  g.set_binding(binding);
  g.set_using_(-1);
  return g;
}

// The leader (1) trading with 7 in session 99: 500 silver and a bag of an unbound item at 0 and a
// bound one at 1. The window opens when the partner accepts.
struct ExchangeTest : ::testing::Test {
  testing::CanvasReplay r;
  ExchangeTest() {
    RegisterWidgetTemplates();
    RegisterInventoryTemplates();
    // ExchangeGoods points its records at item 500, so the item table gets an entry of that id
    // before the window opens.
    ItemData item;
    item.ItemID = 500;
    item.Name = "Kiếm";
    Loader::Items.Set(500, item);
    r.w.Other(7);
    // This amount is the limit for an offer: 500 is sent, 501 is refused, and the number input
    // takes it as its maximum.
    r.w.role->set_money(500);
    r.w.role->set_bagnum(2);
    GoodsData loose = ExchangeGoods(21), bound = ExchangeGoods(22, 1);
    bound.set_bagindex(1);
    *r.w.role->add_goodsdatalist() = loose;
    *r.w.role->add_goodsdatalist() = bound;
    Global::Data->ExchangeID = 99;
    // Session, two role ids and the step. The window takes 7 as its partner, the role that is not
    // the leader.
    r.Receive(CMD_SPR_GOODSEXCHANGE, "99:7:1:3");
    r.w.Step();
  }
  // Null once the window has closed, so a reference taken from it must not be used after a close
  // or a finished trade.
  UIExchange* Window() const { return r.w.zone->UIExchange.Get(); }
  // Payloads in the order they were sent. The whole send log is emptied, not just the trade
  // messages, so the next call reports only what came later.
  std::vector<std::string> Sent() {
    std::vector<std::string> payloads;
    for (const auto& s : r.w.SentOf(CMD_SPR_GOODSEXCHANGE)) payloads.push_back(s.payload);
    r.w.sent.clear();
    return payloads;
  }
  // The bare record has no items, money or locks, so refreshing with it also resets what an
  // earlier record showed.
  static ExchangeData Session(int requester = 7, int agreer = 1) {
    ExchangeData d;
    d.set_exchangeid(99);
    d.set_requestroleid(requester);
    d.set_agreeroleid(agreer);
    return d;
  }
  // Goes in as a serialised server message instead of calling RefreshExchangeData, so the
  // handler's part is tested along with the redraw.
  void Refresh(const ExchangeData& d) { r.Receive(CMD_SPR_EXCHANGEDATA, d.SerializeAsString()); }
  // One number per slot, with 0 for an empty one, so the records used here need ids other than 0.
  static std::vector<int> Offered(const UIExchange_ExchangeBagGrid& grid) {
    std::vector<int> ids;
    for (const auto& slot : grid.Slots()) ids.push_back(slot->Data() ? slot->Data()->id() : 0);
    return ids;
  }
  // An empty list means either no tooltip at all or a tooltip without buttons.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    if (UISuperToolTip* tip = r.w.zone->UISuperToolTip.Get())
      for (const auto& button : tip->MainToolTip()->Buttons) captions.push_back(button.first);
    return captions;
  }
};

TEST_F(ExchangeTest, EachEventChecksItsRecordOrAmountThenSendsItsStep) {
  ASSERT_TRUE(Window());
  EXPECT_EQ(Window()->PartnerID, 7);
  EXPECT_FALSE(Window()->UIButton_Exchange->interactable);
  // The same session with the roles swapped must not make the leader its own partner.
  r.Receive(CMD_SPR_GOODSEXCHANGE, "99:1:7:3");
  EXPECT_EQ(Window()->PartnerID, 7) << "an open window stays as it is";

  const GoodsData loose = ExchangeGoods(21), bound = ExchangeGoods(22, 1), empty = ExchangeGoods(23, 0, 0);
  UIExchange& w = *Window();
  // The refused calls come first, so that one check can show that none of the five sent a payload.
  // Each leaves its own notification, in call order.
  w.AddItemToExchangeField(nullptr);
  w.AddItemToExchangeField(&empty);
  w.AddItemToExchangeField(&bound);
  w.RemoveItemFromExchangeField(&empty);
  w.AddMoneyToExchangeField(501);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(r.Notifications(), (std::vector<std::string>{"Vật phẩm không tồn tại!", "Vật phẩm không tồn tại!",
                                                         "Vật phẩm đã khóa, không thể đặt lên!",
                                                         "Vật phẩm không tồn tại!", "Số bạc mang theo không đủ!"}));
  // The last field depends on the step: the item's id for 5 and 6, the amount for 7. Exactly the
  // 500 carried is still allowed.
  w.AddItemToExchangeField(&loose);
  w.RemoveItemFromExchangeField(&loose);
  w.AddMoneyToExchangeField(500);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"1:7:5:21", "1:7:6:21", "1:7:7:500"}));

  // The money input is capped at what the leader carries.
  w.ClickInputMoney();
  r.w.Step();
  std::vector<UIInputNumber*> inputs = ::game::OnTopOf<UIInputNumber>(*r.canvas);
  ASSERT_EQ(inputs.size(), 1u);
  EXPECT_EQ(inputs[0]->UIText_Text->text(), "Nhập số tiền bạc giao dịch.");
  EXPECT_EQ(inputs[0]->MinValue, 0);
  EXPECT_EQ(inputs[0]->MaxValue, 500);
  // The typed amount ends in the same step 7 as a direct AddMoneyToExchangeField call.
  inputs[0]->UIInput_Value->SetText("120");
  ASSERT_TRUE(inputs[0]->UIButton_OK->Click());
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:7:7:120"});

  // The click ends the window's life, so from here on only Window() is asked and w is left alone.
  ASSERT_TRUE(w.UIButton_Close->Click());
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:7:4:99"});
  EXPECT_FALSE(Window());
}

TEST_F(ExchangeTest, ARefreshShowsBothOffersTheTaxOnThePartnersMoneyAndOnlyItsOwnSession) {
  ExchangeData d = Session();
  // Ids 101 to 111 for ten slots: 110 takes the last one, and 111 is refused with the notification
  // checked below.
  for (int id = 1; id <= 11; ++id) *(*d.mutable_goodsdict())[1].add_items() = ExchangeGoods(100 + id);
  *(*d.mutable_goodsdict())[7].add_items() = ExchangeGoods(200);
  (*d.mutable_moneydict())[1] = 40;
  (*d.mutable_moneydict())[7] = 1234;
  Refresh(d);
  UIExchange& w = *Window();
  std::vector<int> own = Offered(*w.UIExchangeBag_SelfBag);
  EXPECT_EQ(own.size(), 10u);
  EXPECT_EQ(own.back(), 110) << "the eleventh is not shown";
  EXPECT_EQ(r.LastNotification(), "Danh sách vật phẩm giao dịch đã đầy!");
  EXPECT_EQ(Offered(*w.UIExchangeBag_PartnerBag), (std::vector<int>{200, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(w.UIText_SelfMoney->text(), RBGlobal::GetDisplayMoney(40));
  EXPECT_EQ(w.UIText_PartnerMoney->text(), RBGlobal::GetDisplayMoney(1234));
  // Ten per cent of the partner's 1234 is 123.4, shown as 123. The leader's own 40 plays no part
  // in it.
  EXPECT_EQ(w.UIText_ExchangeTax->text(), RBGlobal::GetDisplayMoney(123));

  // Another partner's session changes nothing.
  ExchangeData other = Session(8, 1);
  // The session id is still 99, so it is role 8 in place of 7 that makes the window ignore this
  // record.
  Refresh(other);
  EXPECT_EQ(Offered(*w.UIExchangeBag_PartnerBag)[0], 200);
  EXPECT_EQ(w.UIText_ExchangeTax->text(), RBGlobal::GetDisplayMoney(123));

  // The same pair with the roles swapped is accepted. As the record holds no offers, the old items
  // and amounts must go, not linger.
  Refresh(Session(1, 7));
  EXPECT_EQ(Offered(*w.UIExchangeBag_SelfBag)[0], 0);
  EXPECT_EQ(w.UIText_PartnerMoney->text(), "0");
  EXPECT_EQ(w.UIText_ExchangeTax->text(), "0");
  EXPECT_EQ(w.UIText_SelfMoney->text(), "0");
}

TEST_F(ExchangeTest, ItemTooltipsOfferOnlyWhatThatPlaceAllows) {
  ExchangeData d = Session();
  *(*d.mutable_goodsdict())[1].add_items() = ExchangeGoods(21);
  *(*d.mutable_goodsdict())[7].add_items() = ExchangeGoods(30);
  Refresh(d);
  UIExchange& w = *Window();
  struct Case {
    const char* what;
    UIItemBox* slot;
    std::vector<std::string> captions;
  } cases[] = {
      {"bag, unbound", w.UIBagGrid->Slots()[0].get(), {"Đặt lên"}},
      {"bag, bound", w.UIBagGrid->Slots()[1].get(), {}},
      {"own offer", w.UIExchangeBag_SelfBag->Slots()[0].get(), {"Gỡ xuống"}},
      {"partner's offer", w.UIExchangeBag_PartnerBag->Slots()[0].get(), {}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.slot && c.slot->Click) << c.what;
    // The clicks share one tooltip, so each case must replace the buttons left by the case before
    // it.
    c.slot->Click();
    EXPECT_EQ(Captions(), c.captions) << c.what;
  }
  w.UIExchangeBag_SelfBag->Slots()[1]->Click();  // an empty slot opens nothing new
  EXPECT_EQ(Captions(), std::vector<std::string>{}) << "still the partner's item";

  w.UIBagGrid->Slots()[0]->Click();
  // Emptied so that the payload below can only come from the tooltip's button.
  r.w.sent.clear();
  r.w.zone->UISuperToolTip.Get()->MainToolTip()->Buttons[0].second();
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:7:5:21"});
}

TEST_F(ExchangeTest, ConfirmAndExchangeNeedTheSessionAndAWithdrawnLockFreesTheButtons) {
  UIExchange& w = *Window();
  // Two different refusals: with no record the session does not exist, while a record naming role
  // 8 counts as faulty. Neither lets a step go out.
  Global::Data->ExchangeDataItem.reset();
  w.ClickConfirm();
  w.ClickExchange();
  Global::Data->ExchangeDataItem = Session(8, 1);
  w.ClickConfirm();
  EXPECT_EQ(r.Notifications(), (std::vector<std::string>{"Dữ liệu phiên giao dịch không tồn tại!",
                                                         "Dữ liệu phiên giao dịch không tồn tại!",
                                                         "Dữ liệu phiên giao dịch bị lỗi!"}));
  EXPECT_TRUE(Sent().empty());

  Refresh(Session());
  ASSERT_TRUE(w.UIButton_SelfConfirm->UIButton->Click());
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:7:11:99"});
  // The click itself turns both controls off, before any record with the lock has come back from
  // the server.
  EXPECT_FALSE(w.UIButton_SelfConfirm->Enable());
  EXPECT_FALSE(w.UIButton_InputMoney->interactable);

  // Only an own lock of 1 blocks confirming and the money input. Both 1 and 2 give the active
  // sprite, so 2/2 looks confirmed on both sides, yet the leader may confirm again and the
  // exchange stays off.
  struct Case {
    int own, partner;  // -1: no entry
    bool confirmable, exchangeable;
    const char* sprite;  // the partner's mark
  } cases[] = {
      {1, -1, false, false, "confirm_normal"},
      {1, 2, false, false, "confirm_active"},  // the partner's 2 is not a confirmation
      {0, 1, true, false, "confirm_active"},  // the server withdrew the leader's lock
      {2, 2, true, false, "confirm_active"},
  };
  for (const Case& c : cases) {
    ExchangeData d = Session();
    // A value of -1 leaves the role out of the map, which differs from an entry holding 0.
    if (c.own >= 0) (*d.mutable_lockdict())[1] = c.own;
    if (c.partner >= 0) (*d.mutable_lockdict())[7] = c.partner;
    Refresh(d);
    EXPECT_EQ(w.UIButton_SelfConfirm->Enable(), c.confirmable) << c.own << "/" << c.partner;
    EXPECT_EQ(w.UIButton_InputMoney->interactable, c.confirmable) << c.own << "/" << c.partner;
    EXPECT_EQ(w.UIButton_SelfConfirm->_NormalSpriteName, c.own == 1 || c.own == 2 ? "confirm_active" : "confirm_normal");
    EXPECT_EQ(w.UIImage_PartnerConfirm->SpriteName, c.sprite);
    EXPECT_EQ(w.UIButton_Exchange->interactable, c.exchangeable) << c.own << "/" << c.partner;
    if (!c.exchangeable) {
      // The refusal has the same text in each case, so the count shows that this click raised a
      // new one.
      const std::size_t before = r.Notifications().size();
      w.ClickExchange();
      EXPECT_EQ(r.Notifications().size(), before + 1);
      EXPECT_EQ(r.LastNotification(), "Cần cả 2 bên xác nhận mới có thể tiến hành giao dịch!");
    }
  }
  // The refused exchanges in the loop must have sent nothing.
  EXPECT_TRUE(Sent().empty());
  // Confirmed again; both locks held.
  ASSERT_TRUE(w.UIButton_SelfConfirm->UIButton->Click());
  ExchangeData both = Session();
  (*both.mutable_lockdict())[1] = 1;
  (*both.mutable_lockdict())[7] = 1;
  // With both locks at 1 the exchange button comes on, while confirming stays off because the
  // leader's lock is held.
  Refresh(both);
  EXPECT_FALSE(w.UIButton_SelfConfirm->Enable());
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:7:11:99"});
  ASSERT_TRUE(w.UIButton_Exchange->Click());
  EXPECT_EQ(Sent(), std::vector<std::string>{"1:7:13:99"});
  // Off again right after the click, so a second click cannot send step 13 twice while the answer
  // is awaited.
  EXPECT_FALSE(w.UIButton_Exchange->interactable);

  // Step 13 from the server ends the trade: the window closes and success is announced, even
  // though the session field is 0.
  r.Receive(CMD_SPR_GOODSEXCHANGE, "0:1:7:13");
  EXPECT_FALSE(Window());
  EXPECT_EQ(r.LastNotification(), "Giao dịch thành công!");
}

}  // namespace
}  // namespace game
