/*
 * Runs the shop window: it lists a tab's offers, asks for a quantity before a purchase, sells from
 * the bag and lists sold items for buying back. Data flows down from UIShop::SetData to the two
 * tabs, which build one row per item, and clicks flow back up through std::function callbacks to
 * whoever set Buy, Sell, BuyBack and Close on the window. A clicked offer first passes through the
 * confirmation frame, which keeps the chosen quantity only in its label text. Callbacks hold
 * engine handles and test them before use, because a row or window may be destroyed between wiring
 * and click.
 */
#include "ui/inventory/UIShop.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "data/Enum.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Log.h"
#include "engine/ParseInteger.h"
#include "engine/Templates.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WindowRows.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIMoneyBox.h"

namespace game {

namespace {

// The Shop helpers accept an unset handle and do nothing, so callers can update widgets that a
// layout leaves out without testing each one.
void SetShopText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void ShowShopPart(const engine::Handle<engine::SceneObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void SetShopIcon(const engine::Handle<SpriteFromArchive>& icon, bool shown, const std::string& dir,
                 const std::string& atlas, const std::string& sprite) {
  if (!icon) return;
  icon->gameObject().SetActive(shown);
  // A hidden icon stops here, so callers may pass empty names when there is nothing to show.
  if (!shown) return;
  icon->Load(dir, atlas, sprite);
}

void OnShopClick(const engine::Handle<engine::Button>& button, std::function<void()> action) {
  if (button) button->onClick.Subscribe(std::move(action));
}

void SetShopEnabled(const engine::Handle<engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}

// The leader's holding of a money kind; none below 0, nothing for another kind.
std::int64_t ShopHolding(std::int32_t moneyType) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  // With no role loaded the holding counts as 0, so GetMaxCanBuy gives 0 for money prices and the
  // frame keeps its Buy button disabled.
  if (!role) return 0;
  std::int64_t have = 0;
  switch (moneyType) {
    case 0: have = role->boundmoney(); break;
    case 1: have = role->money(); break;
    case 2: have = role->token(); break;
    case 3: have = role->boundtoken(); break;
    default: return 0;
  }
  return std::max<std::int64_t>(have, 0);
}

}  // namespace

// ---- an offer

const ItemData* ShopOffer::Template() const { return Loader::Items.Find(Item.itemid()); }

std::int64_t ShopOffer::OldPrice() const {
  const ItemData* item = Template();
  return item ? item->Price : 0;
}

// Money kinds 2 and 3 are charged the offer's own goodsprice; other kinds take the price from the
// item template. The tab's discount is the percentage still to pay, and the division drops
// fractions: 999 at a discount of 33 gives 32967 / 100 = 329. A discount below 1 leaves the price
// unchanged, and a missing template gives 0.
std::int64_t ShopOffer::Price() const {
  const ItemData* item = Template();
  if (!item) return 0;
  const std::int32_t money = MoneyType();
  std::int64_t price = money == 2 || money == 3 ? Item.goodsprice() : item->Price;
  if (Tab && Tab->discount() >= 1) price = price * Tab->discount() / 100;
  return price;
}

// Splits the count into whole days and seconds within the day, then shifts the days to the 1970
// epoch that sys_days uses. For example, 62135596800000 ms is exactly 719162 days, so it prints
// 1970-01-01 00:00:00. Milliseconds are cut off, not rounded.
std::string ShopDateTimeText(std::int64_t millisSinceYearOne) {
  using namespace std::chrono;
  constexpr std::int64_t kYearOneToUnixDays = 719162;
  const std::int64_t seconds = millisSinceYearOne / 1000;
  const std::int64_t days = seconds / 86400 - kYearOneToUnixDays;
  const std::int64_t inDay = seconds % 86400;
  const year_month_day date{sys_days{std::chrono::days{days}}};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), inDay / 3600,
                     inDay / 60 % 60, inDay % 60);
}

// The first cost that applies wins: tongfund, then a currency item named by goodsindex, then
// money. RefreshTotal in the confirmation frame tests in the same order, so a change here has to
// be matched there or the unit price and total will disagree.
ShopPriceLine MakeShopPriceLine(const ShopOffer& offer, bool pointsAboveThree) {
  ShopPriceLine line;
  if (offer.Item.tongfund() >= 1) {
    line.Text = fmt::format("{0} Bang cống", offer.Item.tongfund());
    return line;
  }
  if (offer.Item.goodsindex() >= 1) {
    // If the currency item has no template, the line is returned without text or icon being set,
    // and the money price is not used instead.
    if (const ItemData* currency = Loader::Items.Find(offer.Item.goodsindex())) {
      line.Text = fmt::format("{0}", offer.Item.goodsprice());
      line.IconShown = true;
      line.BundleDir = currency->IconBundleDir;
      line.AtlasName = currency->IconAtlasName;
      line.SpriteName = currency->Icon;
    }
    return line;
  }
  const auto money = static_cast<Enum::MoneyType>(offer.MoneyType());
  // Only callers that pass pointsAboveThree get the text form with the kind's name and no icon.
  // Otherwise kinds above 3 fall through to the money form below.
  if (pointsAboveThree && offer.MoneyType() > 3) {
    const std::string name = RBGlobal::GetMoneyName(money);
    line.Text = offer.IsDiscount()
                    ? fmt::format("<color=#ffdf3d>{0} điểm</color> <s><color=#ff0a0a>{1} điểm</color></s> {2}",
                                  RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(offer.Price())),
                                  RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(offer.OldPrice())), name)
                    : fmt::format("<color=#ffdf3d>{0} điểm</color> {1}",
                                  RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(offer.Price())), name);
    return line;
  }
  line.Text = offer.IsDiscount() ? fmt::format("<color=#ffdf3d>{0}</color> <s><color=#ff0a0a>{1}</color></s>",
                                               RBGlobal::GetDisplayMoney(offer.Price()),
                                               RBGlobal::GetDisplayMoney(offer.OldPrice()))
                                 : fmt::format("<color=#ffdf3d>{0}</color>", RBGlobal::GetDisplayMoney(offer.Price()));
  line.IconShown = true;
  RBGlobal::GetMoneyDisplayImage(money, line.BundleDir, line.AtlasName, line.SpriteName);
  return line;
}

// Builds the item shown in boxes and tooltips; it is display data, not a purchased item. Returns
// null when no preview could be created.
std::shared_ptr<GoodsData> MakeShopPreview(const ShopOffer& offer, std::int32_t count, std::int32_t binding) {
  std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(offer.Template());
  if (!preview) return nullptr;
  // expiry is in minutes, hence the factor 60000, and is widened first so that the product is
  // computed in 64 bits. An expiry of 90 adds 5400000 ms to the current time.
  preview->set_endtime(ShopDateTimeText(RBGlobal::GetCurrentTimeMilis() +
                                        static_cast<std::int64_t>(offer.Item.expiry()) * 60000));
  preview->set_gcount(count);
  preview->set_binding(binding);
  preview->set_series(offer.Item.series());
  return preview;
}

// ---- the countdown

void UIShop_BuyTab_Item_CountDown::SetVisible(bool visible) {
  gameObject().SetActive(visible);
  if (visible && started_) Restart();
}

// Stops the earlier sequence first. Two running at once would both lower timeLeft and the clock
// would go at double speed.
void UIShop_BuyTab_Item_CountDown::Restart() {
  started_ = true;
  if (running_) StopSequence(running_);
  running_ = StartSequence(Run(engine::Handle<UIShop_BuyTab_Item_CountDown>(this)));
}

// Static-style coroutine working through a handle, since the component can be destroyed during a
// wait; the loop condition tests the handle again after each second.
engine::Sequence UIShop_BuyTab_Item_CountDown::Run(engine::Handle<UIShop_BuyTab_Item_CountDown> self) {
  while (self && (self->StepThroughZero ? self->timeLeft >= 0 : self->timeLeft > 0)) {
    // Lowers the time before showing it, so a timeLeft of 3 displays 2, 1, 0 and then times out
    // one second later. With StepThroughZero the loop also runs at 0 and displays -1 as its last
    // step.
    self->timeLeft -= 1;
    SetShopText(self->UIText_Timer, RBGlobal::DisplayTime(self->timeLeft));
    co_await engine::WaitForSeconds{1};
  }
  if (!self) co_return;
  // Calls a local copy, so the function object survives even if the handler replaces Timeout or
  // destroys this component. That is also why self is tested again afterwards.
  if (std::function<void()> timeout = self->Timeout) timeout();
  if (self && self->InvisibleWhenTimeout) self->gameObject().SetActive(false);
}

// ---- a buy row

void UIShop_BuyTab_Item::Start() {
  engine::Handle<UIShop_BuyTab_Item> self(this);
  // Buy is read at click time, so the tab may assign it before or after this subscription.
  OnShopClick(UIButton_Buy, [self] {
    if (!self) return;
    if (std::function<void()> buy = self->Buy) buy();
  });
}

// Fills the whole row from one offer. It can end with the row destroyed, because OnMissingTemplate
// removes the game object when the item is unknown, so callers should not count on the row
// afterwards.
void UIShop_BuyTab_Item::SetData(ShopOffer offer) {
  data_ = std::move(offer);
  if (!data_.Template()) {
    OnMissingTemplate();
    return;
  }
  std::shared_ptr<GoodsData> preview = MakeShopPreview(data_, 1, RowBinding());
  if (UIItemBox_Item) {
    UIItemBox_Item->SetData(preview);
    // The lambda shares ownership of the preview, which keeps it alive for as long as the box can
    // be clicked.
    UIItemBox_Item->Click = [preview] { RBGlobal::ShowItemInfo(preview); };
  }
  auto limits = [this](const char* label, bool countShown) {
    ShowShopPart(UITransform_Limitation, true);
    SetShopText(UIText_LimitationType, label);
    ShowShopPart(UITransform_LimitCount, countShown);
    if (countShown) SetShopText(UIText_LimitCount, std::to_string(data_.Item.limitvalue()));
  };
  auto timer = [this](bool shown) {
    if (UI_Timer) UI_Timer->SetVisible(shown);
  };
  // -1 means no limit and hides both limit parts. Kinds 0 to 2 show a label with limitvalue, while
  // 3 shows a countdown in place of the count. Any other kind leaves these widgets as they were.
  switch (data_.Item.limittype()) {
    case -1:
      ShowShopPart(UITransform_Limitation, false);
      ShowShopPart(UITransform_LimitCount, false);
      timer(false);
      break;
    case 0: limits("Ngày", true); timer(false); break;
    case 1: limits("Tuần", true); timer(false); break;
    case 2: limits(LimitCountLabel(), true); timer(false); break;
    case 3:
      limits("Thời gian", false);
      StartTimer();
      break;
    default: break;
  }
  if (ColouredName()) {
    SetShopText(UIText_ItemName, RBGlobal::GetItemName(*preview, false));
    if (UIText_ItemName) UIText_ItemName->color = RBGlobal::GetItemColor(*preview);
  } else {
    SetShopText(UIText_ItemName, RBGlobal::GetItemName(data_.Item.itemid()));
  }
  const ShopPriceLine price = MakeShopPriceLine(data_, false);
  SetShopText(UIText_Price, price.Text);
  SetShopIcon(UIImage_MoneyIcon, price.IconShown, price.BundleDir, price.AtlasName, price.SpriteName);
}

// endtime is the remaining time in milliseconds, so 90500 becomes 90 whole seconds. timeLeft has
// to be set before SetVisible, which may restart the count from it.
void UIShop_BuyTab_Item::StartTimer() {
  if (!UI_Timer) return;
  UI_Timer->timeLeft = static_cast<float>(data_.Item.endtime() / 1000);
  UI_Timer->InvisibleWhenTimeout = false;
  UI_Timer->SetVisible(true);
}

void UIShop_BuyTab_Item::OnMissingTemplate() { engine::Destroy(&gameObject()); }

// ---- the confirmation frame

void UIShop_BuyTab_ConfirmBuyFrame::Start() {
  engine::Handle<UIShop_BuyTab_ConfirmBuyFrame> self(this);
  OnShopClick(UIButton_Close, [self] {
    if (!self) return;
    // Close may destroy the frame, so the handle is tested once more before hiding.
    if (std::function<void()> close = self->Close) close();
    if (self) self->Hide();
  });
  OnShopClick(UIButton_Buy, [self] {
    if (self) self->DoBuy();
  });
  OnShopClick(UIButton_Add, [self] {
    if (self) self->AddCount();
  });
  OnShopClick(UIButton_Sub, [self] {
    if (self) self->SubtractCount();
  });
  OnShopClick(UIButton_BuyCount, [self] {
    if (self) self->AskCount();
  });
}

// Refresh hides the frame and clears the offer when there is nothing to sell, so the offer is
// tested again here. Activating without that test would reopen an empty frame.
void UIShop_BuyTab_ConfirmBuyFrame::Show() {
  Refresh();
  if (data_ && data_->Template()) gameObject().SetActive(true);
}

// Also forgets the offer. From then on GetMaxCanBuy returns 0 and RefreshTotal does nothing, so
// late callbacks cannot act on the old item.
void UIShop_BuyTab_ConfirmBuyFrame::Hide() {
  data_.reset();
  gameObject().SetActive(false);
}

// Needs data_ to be set; Refresh checks this before calling. For counted limits the preview shows
// 1, or 0 once limitvalue is 0.
std::int32_t UIShop_BuyTab_ConfirmBuyFrame::PreviewCount() const {
  const std::int32_t limit = data_->Item.limittype();
  return limit == -1 || limit == 3 ? 1 : std::min(1, data_->Item.limitvalue());
}

std::int32_t UIShop_BuyTab_ConfirmBuyFrame::PreviewBinding() const { return data_->Item.bind(); }

std::int64_t UIShop_BuyTab_ConfirmBuyFrame::UnitPrice() const { return data_->Price(); }

void UIShop_BuyTab_ConfirmBuyFrame::Refresh() {
  BeforeRefresh();
  if (!data_) {
    Hide();
    return;
  }
  if (!data_->Template()) {
    RBGlobal::AddNotification(kNoItem);
    Hide();
    return;
  }
  std::shared_ptr<GoodsData> preview = MakeShopPreview(*data_, PreviewCount(), PreviewBinding());
  if (UIItemBox_Item) UIItemBox_Item->SetData(preview);
  // The label is the store of the quantity, so it must be reset to 1 before RefreshTotal and
  // RefreshButtons, which both parse it.
  SetShopText(UIText_Quantity, "1");
  SetShopText(UIText_ItemName, RBGlobal::GetItemName(*preview, false));
  if (UIText_ItemName) UIText_ItemName->color = RBGlobal::GetItemColor(*preview);
  const ShopPriceLine price = MakeShopPriceLine(*data_, true);
  SetShopText(UIText_Price, price.Text);
  SetShopIcon(UIImage_MoneyIcon, price.IconShown, price.BundleDir, price.AtlasName, price.SpriteName);
  RefreshTotal();
  RefreshButtons();
}

// Works out the largest quantity the frame accepts. With 1050 held and a price of 100 the result
// is 10, and a limitvalue of 3 under a counted limit lowers it to 3. A price of 0 or less gives 0
// and avoids the division.
std::int64_t UIShop_BuyTab_ConfirmBuyFrame::GetMaxCanBuy() const {
  if (!data_) return 0;
  // ShopHolding covers money kinds only, so offers paid with tongfund or a currency item get a
  // fixed ceiling of 1000.
  if (data_->Item.tongfund() > 0 || data_->Item.goodsindex() > 0) return 1000;
  const std::int64_t price = data_->Price();
  std::int64_t most = price > 0 ? ShopHolding(data_->MoneyType()) / price : 0;
  const std::int32_t limit = data_->Item.limittype();
  if (limit != -1 && limit != 3) most = std::min<std::int64_t>(most, data_->Item.limitvalue());
  return most;
}

// Text that does not parse counts as 0, which is below the lowest valid quantity, so
// RefreshButtons then disables all three buttons.
std::int64_t UIShop_BuyTab_ConfirmBuyFrame::Quantity() const {
  if (!UIText_Quantity) return 0;
  return engine::ParseInteger<std::int64_t>(UIText_Quantity->text()).value_or(0);
}

// Does no range check; callers validate first. The label is written before the two refreshes
// because they read the count back from it.
void UIShop_BuyTab_ConfirmBuyFrame::SetQuantity(std::int64_t count) {
  SetShopText(UIText_Quantity, std::to_string(count));
  RefreshTotal();
  RefreshButtons();
}

void UIShop_BuyTab_ConfirmBuyFrame::AddCount() {
  if (!UIText_Quantity) return;
  std::optional<std::int64_t> now = engine::ParseInteger<std::int64_t>(UIText_Quantity->text());
  if (!now) return;
  const std::int64_t next = *now + 1;
  if (next >= 1 && next <= GetMaxCanBuy()) SetQuantity(next);
}

void UIShop_BuyTab_ConfirmBuyFrame::SubtractCount() {
  if (!UIText_Quantity) return;
  std::optional<std::int64_t> now = engine::ParseInteger<std::int64_t>(UIText_Quantity->text());
  if (!now) return;
  // Clamps to 1, so at 1 nothing changes and no refresh runs, while a label of 0 is raised to 1.
  const std::int64_t next = std::max<std::int64_t>(1, *now - 1);
  if (next != *now) SetQuantity(next);
}

void UIShop_BuyTab_ConfirmBuyFrame::AskCount() {
  const std::int64_t most = GetMaxCanBuy();
  // The number dialog works in 32 bits, so a larger maximum is clamped rather than cut down by the
  // cast.
  const auto most32 = static_cast<std::int32_t>(std::min<std::int64_t>(most, INT32_MAX));
  engine::Handle<UIShop_BuyTab_ConfirmBuyFrame> self(this);
  RBGlobal::ShowInputNumber("Nhập số lượng mua", 1, most32, 1, [self](std::int32_t count) {
    if (!self) return;
    // The maximum is computed again when the answer arrives, since the holding or the offer may
    // have changed meanwhile. If the frame was hidden the maximum is 0 and every count is refused.
    if (count < 1 || count > self->GetMaxCanBuy()) {
      RBGlobal::AddNotification(kNotEnough);
      return;
    }
    self->SetQuantity(count);
  });
}

// With a maximum of 5 and a quantity of 5, Buy and Sub are on and Add is off. With a maximum of 0
// the starting quantity of 1 turns all three off.
void UIShop_BuyTab_ConfirmBuyFrame::RefreshButtons() {
  const std::int64_t q = Quantity();
  const std::int64_t most = GetMaxCanBuy();
  SetShopEnabled(UIButton_Buy, q >= 1 && q <= most);
  SetShopEnabled(UIButton_Add, q >= 1 && q < most);
  SetShopEnabled(UIButton_Sub, q > 1);
}

void UIShop_BuyTab_ConfirmBuyFrame::RefreshTotal() {
  if (!data_) return;
  const std::int64_t q = Quantity();
  std::string text;
  bool iconShown = false;
  std::string dir, atlas, sprite;
  // An out-of-range quantity is handled before any cost kind, so it shows the red text without an
  // icon or a sum.
  if (q < 1 || q > GetMaxCanBuy()) {
    text = "<color=#ff0f0f>Không đủ</color>";
  } else if (data_->Item.tongfund() >= 1) {
    text = fmt::format("{0} Bang cống", static_cast<std::int64_t>(data_->Item.tongfund()) * q);
  } else if (data_->Item.goodsindex() >= 1) {
    // Widened before multiplying so that a large price times the quantity is computed in 64 bits.
    text = fmt::format("{0}", static_cast<std::int64_t>(data_->Item.goodsprice()) * q);
    if (const ItemData* currency = Loader::Items.Find(data_->Item.goodsindex())) {
      iconShown = true;
      dir = currency->IconBundleDir;
      atlas = currency->IconAtlasName;
      sprite = currency->Icon;
    }
  } else if (data_->MoneyType() >= 0 && data_->MoneyType() <= 3) {
    text = fmt::format("<color=#ffdf3d>{0}</color>", UnitPrice() * q);
    iconShown = true;
    RBGlobal::GetMoneyDisplayImage(static_cast<Enum::MoneyType>(data_->MoneyType()), dir, atlas, sprite);
  } else {
    // The whole purchase, not one unit.
    text = fmt::format("<color=#ffdf3d>{0} điểm</color> {1}",
                       RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(UnitPrice() * q)),
                       RBGlobal::GetMoneyName(static_cast<Enum::MoneyType>(data_->MoneyType())));
  }
  SetShopText(UIText_TotalPrice, std::move(text));
  SetShopIcon(UIImage_TotalMoneyIcon, iconShown, dir, atlas, sprite);
}

void UIShop_BuyTab_ConfirmBuyFrame::RaiseConfirmBuy(std::int64_t count) {
  if (std::function<void(const ShopItem&, std::int32_t)> confirm = ConfirmBuy)
    confirm(data_->Item, static_cast<std::int32_t>(count));
}

void UIShop_BuyTab_ConfirmBuyFrame::DoBuy() {
  if (!data_ || !data_->Template()) {
    RBGlobal::AddNotification(kNoItem);
  } else {
    engine::Handle<UIShop_BuyTab_ConfirmBuyFrame> self(this);
    // The purchase must be raised before Hide, which clears the offer it is taken from. Both
    // callbacks may destroy the frame, hence the test after each.
    RaiseConfirmBuy(Quantity());
    if (!self) return;
    if (std::function<void()> close = Close) close();
    if (!self) return;
  }
  Hide();
}

// ---- the buy tab

void UIShop_BuyTab::SetItems(std::shared_ptr<const ShopTab> tab) {
  tab_ = std::move(tab);
  if (UIMoneyBox && tab_) {
    UIMoneyBox->_Type = static_cast<Enum::MoneyType>(tab_->moneytype());
    UIMoneyBox->Refresh();
  }
  // Old rows go before the null test, so passing a null tab empties the list.
  DropWindowRows(rows_);
  if (!tab_) return;
  for (const ShopItem& item : tab_->items()) {
    UIShop_BuyTab_Item* row = AddWindowRow<UIShop_BuyTab_Item>(UITransform_List.get(), "shop");
    if (!row) return;
    engine::Handle<UIShop_BuyTab_Item> handle(row);
    rows_.push_back(handle);
    engine::Handle<UIShop_BuyTab> self(this);
    // The row's offer is read when the button is clicked, not when the callback is made, so the
    // confirmation frame gets whatever the row holds then.
    row->Buy = [self, handle] {
      if (self && handle) self->OpenConfirm(handle->Data());
    };
    // Comes last because it may destroy the row. The tab travels with the item, since Price reads
    // the discount from it.
    row->SetData(ShopOffer{item, tab_});
  }
}

std::vector<UIShop_BuyTab_Item*> UIShop_BuyTab::Rows() const { return LiveWindowRows(rows_); }

void UIShop_BuyTab::OpenConfirm(const ShopOffer& offer) {
  if (!UIConfirmBuyFrame) return;
  UIConfirmBuyFrame->SetData(offer);
  // Copied at each opening, so the frame uses the Buy handler that is current at that moment. The
  // frame hands it the item and quantity from DoBuy.
  UIConfirmBuyFrame->ConfirmBuy = Buy;
  UIConfirmBuyFrame->Show();
}

// ---- a buy-back row

void UIShop_SellAndBuyBackTab_Item::Start() {
  engine::Handle<UIShop_SellAndBuyBackTab_Item> self(this);
  OnShopClick(UIButton_Buy, [self] {
    if (!self) return;
    if (std::function<void()> buy = self->Buy) buy();
  });
}

// MoneyType must be set before this call, because the price icon is chosen from it here. An
// unknown item destroys the row.
void UIShop_SellAndBuyBackTab_Item::SetData(GoodsData data) {
  data_ = std::move(data);
  const ItemData* item = Loader::Items.Find(data_.goodsid());
  if (!item) {
    engine::Destroy(&gameObject());
    return;
  }
  if (UIItemBox_Item) UIItemBox_Item->SetData(std::make_shared<GoodsData>(data_));
  SetShopText(UIText_ItemName, RBGlobal::GetItemName(data_, false));
  if (UIText_ItemName) UIText_ItemName->color = RBGlobal::GetItemColor(data_);
  SetShopText(UIText_Price, fmt::format("<color=#ffdf3d>{0}</color>",
                                        RBGlobal::GetDisplayMoney(std::max<std::int64_t>(1, item->Price))));
  std::string dir, atlas, sprite;
  RBGlobal::GetMoneyDisplayImage(static_cast<Enum::MoneyType>(MoneyType), dir, atlas, sprite);
  SetShopIcon(UIImage_MoneyIcon, true, dir, atlas, sprite);
}

// ---- the sell and buy-back tab

void UIShop_SellAndBuyBackTab::Start() {
  if (!UIBag_Grid) return;
  engine::Handle<UIShop_SellAndBuyBackTab> self(this);
  UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    if (self) self->ShowSellToolTip(item);
  };
}

void UIShop_SellAndBuyBackTab::ShowSellToolTip(const GoodsData& item) {
  // Items without a template get no tooltip at all; known items that cannot be sold still get one,
  // but without the sell button.
  if (!Loader::Items.Contains(item.goodsid())) return;
  std::vector<RBGlobal::ToolTipButton> buttons;
  if (RBGlobal::IsCanBeSold(item)) {
    engine::Handle<UIShop_SellAndBuyBackTab> self(this);
    // Captures the item by value, since the reference passed in by the bag need not outlive the
    // tooltip.
    buttons.emplace_back("Bán", [self, item] {
      if (!self) return;
      if (std::function<void(const GoodsData&)> sell = self->Sell) sell(item);
    });
  }
  RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(item), std::move(buttons));
}

void UIShop_SellAndBuyBackTab::SetItems(std::vector<GoodsData> items) {
  items_ = std::move(items);
  DropWindowRows(rows_);
  for (const GoodsData& item : items_) AddRow(item);
}

void UIShop_SellAndBuyBackTab::AddRow(const GoodsData& item) {
  UIShop_SellAndBuyBackTab_Item* row = AddWindowRow<UIShop_SellAndBuyBackTab_Item>(UITransform_List.get(), "shop");
  if (!row) return;
  rows_.emplace_back(row);
  // Items with binding 1 are priced in money kind 0, which ShopHolding reads as boundmoney; all
  // others use kind 1, plain money.
  row->MoneyType = item.binding() == 1 ? 0 : 1;
  engine::Handle<UIShop_SellAndBuyBackTab> self(this);
  const std::int32_t id = item.id();
  // Keeps only the id and looks the record up at click time, so an item already removed from the
  // list does nothing.
  row->Buy = [self, id] {
    if (!self) return;
    for (const GoodsData& record : self->items_)
      if (record.id() == id) {
        // Hands over a copy and returns at once, because the handler may call RemoveItem, which
        // erases from the vector being walked here.
        if (std::function<void(const GoodsData&)> back = self->BuyBack) back(GoodsData(record));
        return;
      }
  };
  row->SetData(item);
}

// Ignores an item whose id already has a live row, so reporting the same sale twice does not list
// it twice.
void UIShop_SellAndBuyBackTab::AddItem(const GoodsData& item) {
  for (UIShop_SellAndBuyBackTab_Item* row : Rows())
    if (row->Data().id() == item.id()) return;
  items_.push_back(item);
  AddRow(item);
}

// Drops the record and the row together, so the row's Buy callback can no longer find the item. An
// id without a live row changes nothing.
void UIShop_SellAndBuyBackTab::RemoveItem(std::int32_t id) {
  auto row = std::find_if(rows_.begin(), rows_.end(), [id](const engine::Handle<UIShop_SellAndBuyBackTab_Item>& r) {
    return r && !r->gameObject().destroyed() && r->Data().id() == id;
  });
  if (row == rows_.end()) return;
  auto record = std::find_if(items_.begin(), items_.end(), [id](const GoodsData& g) { return g.id() == id; });
  if (record != items_.end()) items_.erase(record);
  (*row)->gameObject().SetActive(false);
  engine::Destroy(&(*row)->gameObject());
  // Erased only after the object is destroyed, because the iterator is the way to reach it. The
  // remaining rows are then laid out again to close the gap.
  rows_.erase(row);
  RelayOutWindowRows(UITransform_List.get());
}

std::vector<UIShop_SellAndBuyBackTab_Item*> UIShop_SellAndBuyBackTab::Rows() const { return LiveWindowRows(rows_); }

// ---- the window

void UIShop::Start() {
  engine::Handle<UIShop> self(this);
  OnShopClick(UIButton_Close, [self] {
    if (!self) return;
    if (std::function<void()> close = self->Close) close();
  });
  if (UI_BuyTab) UI_BuyTab->Buy = [self](const ShopItem& item, std::int32_t count) {
    if (!self) return;
    if (auto buy = self->Buy) buy(item, count);
  };
  if (UI_SellAndBuyBackTab) {
    UI_SellAndBuyBackTab->BuyBack = [self](const GoodsData& item) {
      if (!self) return;
      if (auto back = self->BuyBack) back(item);
    };
    UI_SellAndBuyBackTab->Sell = [self](const GoodsData& item) {
      if (!self) return;
      if (auto sell = self->Sell) sell(item);
    };
  }
}

// A null tab clears the stored data and notifies the player, but leaves the rows already on screen
// untouched.
void UIShop::SetData(std::shared_ptr<ShopTab> tab) {
  if (!tab) {
    data_.reset();
    RBGlobal::AddNotification(kBadData);
    return;
  }
  SetShopText(UIText_Title, tab->shopname());
  if (!tab->timesaleend().empty()) {
    // The sale end counts from the corrected clock, as the item badges do.
    if (std::optional<std::int64_t> end = UIItemBox::EndTimeMillis(tab->timesaleend())) {
      const std::int64_t left = *end - RBGlobal::GetServerTime();
      // Rewrites the items of the tab that was passed in, so the caller's object changes too. This
      // has to happen before SetItems, which gives each row its own offer. A sale ending in 90000
      // ms gives every item that endtime, and the row timers start from 90 seconds.
      for (ShopItem& item : *tab->mutable_items()) {
        item.set_limittype(static_cast<std::int32_t>(LimitType::LimitTime));
        item.set_endtime(left);
      }
    } else {
      // The items keep the limits they came with, and the shop still opens.
      engine::Log::Warning("shop " + std::to_string(tab->shopid()) + ": unreadable sale end '" +
                           tab->timesaleend() + "'");
    }
  }
  data_ = tab;
  if (UI_BuyTab) UI_BuyTab->SetItems(data_);
  if (UI_SellAndBuyBackTab) {
    UI_SellAndBuyBackTab->MoneyType = tab->moneytype();
    UI_SellAndBuyBackTab->SetItems({tab->totalsellitem().begin(), tab->totalsellitem().end()});
  }
}

void UIShop::AddItemToBuyBack(const GoodsData& item) {
  if (UI_SellAndBuyBackTab) UI_SellAndBuyBackTab->AddItem(item);
}

void UIShop::RemoveItemFromBuyBackList(std::int32_t id) {
  if (UI_SellAndBuyBackTab) UI_SellAndBuyBackTab->RemoveItem(id);
}

}  // namespace game
