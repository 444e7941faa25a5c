/*
 * Runs the token shop window: it turns the token or bound-token list into tabs, shows the chosen
 * tab nine entries at a time in a fixed set of reused rows, and passes a purchase to the window's
 * Buy callback. Control runs from SelectList through OpenTab to ShowPage; a row's buy button then
 * fills the confirmation frame. That frame keeps an optional discount coupon, which lowers the
 * unit price and travels with the purchase by its id. Start and SetData may come in either order,
 * and the lists are built once both have run. Callbacks hold handles instead of raw pointers and
 * check them before use.
 */
#include "ui/inventory/UITokenShop.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Log.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WindowRows.h"
#include "ui/hud/UISelectItem.h"

namespace game {

namespace {

// The coupon's percent off, kept within 0..100.
std::int64_t TokenShopCouponPercent(const GoodsData& coupon) {
  // A coupon without a template takes nothing off. The clamp keeps the discounted price between 0
  // and the full price: an ItemValue of 150 counts as 100 and makes the price 0, while -5 counts
  // as 0.
  const ItemData* item = Loader::Items.Find(coupon.goodsid());
  return item ? std::clamp<std::int64_t>(item->ItemValue, 0, 100) : 0;
}

}  // namespace

// ---- a row

void UITokenShop_Item::StartTimer() {
  if (!UI_Timer) return;
  UI_Timer->StepThroughZero = true;
  // The end time is used as the milliseconds left, not as a date, and SetTickTime drops the
  // fraction: 90,500 starts at 90 seconds.
  UI_Timer->SetTickTime(data_.Item.endtime());
  UI_Timer->SetVisible(true);
}

// Empties a row for reuse instead of destroying it. Resetting the data also releases the row's
// share of its tab; ShowPage activates the row again when it next has an entry.
void UITokenShop_Item::ClearData() {
  data_ = {};
  Buy = nullptr;
  gameObject().SetActive(false);
}

// ---- the confirmation frame

void UITokenShop_ConfirmBuyFrame::Start() {
  UIShop_BuyTab_ConfirmBuyFrame::Start();
  if (!UIItem_DiscountCoupon) return;
  engine::Handle<UITokenShop_ConfirmBuyFrame> self(this);
  UIItem_DiscountCoupon->Click = [self] {
    if (self) self->CouponClicked();
  };
}

// Yields 1 for money kind 2 and for timed entries; otherwise the limit value capped at 1, so a
// limit of 5 gives 1 and a limit of 0 gives 0. An offer must have been set, as data_ is not
// checked.
std::int32_t UITokenShop_ConfirmBuyFrame::PreviewCount() const {
  return data_->MoneyType() == 2 || data_->Item.limittype() == 3 ? 1 : std::min(1, data_->Item.limitvalue());
}

std::int64_t UITokenShop_ConfirmBuyFrame::UnitPrice() const {
  const std::int64_t price = data_->Price();
  // Multiplies before dividing, since (100 - percent) / 100 alone would be 0 in whole numbers for
  // any real discount. The result rounds down: 99 with 10 percent off is 8910 / 100 = 89.
  return coupon_ ? price * (100 - TokenShopCouponPercent(*coupon_)) / 100 : price;
}

// Clears the coupon and its slot together, so the slot never shows a coupon that UnitPrice no
// longer counts.
void UITokenShop_ConfirmBuyFrame::BeforeRefresh() {
  coupon_.reset();
  if (UIItem_DiscountCoupon) UIItem_DiscountCoupon->SetData(nullptr);
}

void UITokenShop_ConfirmBuyFrame::RaiseConfirmBuy(std::int64_t count) {
  // Calls a copy of the callback, so replacing the member during the call does not destroy the
  // function that is running.
  if (auto confirm = ConfirmBuyWithCoupon)
    confirm(data_->Item, static_cast<std::int32_t>(count), coupon_ ? coupon_->id() : -1);
}

void UITokenShop_ConfirmBuyFrame::CouponClicked() {
  if (coupon_) {
    engine::Handle<UITokenShop_ConfirmBuyFrame> self(this);
    // A placed coupon has to be taken off here before the picker can be opened again.
    RBGlobal::ShowItemInfo(coupon_, {{"Gỡ xuống", [self] {
                                        if (self) self->RemoveCoupon();
                                        RBGlobal::CloseItemInfo();
                                      }}});
    return;
  }
  if (!UISelectItem) return;
  std::vector<std::shared_ptr<GoodsData>> coupons;
  // Copies each coupon out of the role's bag, so the picker and the frame hold snapshots that do
  // not follow later changes to the bag. With no coupons the picker still opens, with an empty
  // list.
  if (std::shared_ptr<RoleData> role = GData::RoleData())
    for (const GoodsData& item : role->goodsdatalist())
      if (RBGlobal::IsDiscountCoupon(item.goodsid())) coupons.push_back(std::make_shared<GoodsData>(item));
  UISelectItem->SetTitle(kPickerTitle);
  UISelectItem->Items = std::move(coupons);
  engine::Handle<UITokenShop_ConfirmBuyFrame> self(this);
  UISelectItem->ItemSelected = [self](std::shared_ptr<GoodsData> coupon) {
    if (self) self->PlaceCoupon(std::move(coupon));
  };
  UISelectItem->Show();
}

void UITokenShop_ConfirmBuyFrame::PlaceCoupon(std::shared_ptr<GoodsData> coupon) {
  // Stored before ShowUnitPrice runs, because UnitPrice reads it. A null coupon has the same
  // effect as RemoveCoupon.
  coupon_ = std::move(coupon);
  if (UIItem_DiscountCoupon) UIItem_DiscountCoupon->SetData(coupon_);
  if (UISelectItem) UISelectItem->Hide();
  ShowUnitPrice();
}

void UITokenShop_ConfirmBuyFrame::RemoveCoupon() {
  coupon_.reset();
  if (UIItem_DiscountCoupon) UIItem_DiscountCoupon->SetData(nullptr);
  if (UISelectItem) UISelectItem->Hide();
  ShowUnitPrice();
}

void UITokenShop_ConfirmBuyFrame::ShowUnitPrice() {
  // UnitPrice dereferences the offer, so without one there is nothing to show.
  if (!data_) return;
  if (UIText_Price) UIText_Price->SetText(fmt::format("<color=#ffdf3d>{0}</color>", RBGlobal::GetDisplayMoney(UnitPrice())));
  RefreshTotal();
  RefreshButtons();
}

// ---- the window

void UITokenShop::Start() {
  engine::Handle<UITokenShop> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto close = self->Close) close();
  });
  // A toggle also reports being switched off; acting on that too would load a list for the tab
  // being left.
  if (UIToggle_TokenShop) UIToggle_TokenShop->onValueChanged.Subscribe([self](bool on) {
    if (self && on) self->SelectList(false);
  });
  if (UIToggle_BoundTokenShop) UIToggle_BoundTokenShop->onValueChanged.Subscribe([self](bool on) {
    if (self && on) self->SelectList(true);
  });
  if (UI_ConfirmBuyFrame) {
    UI_ConfirmBuyFrame->ConfirmBuyWithCoupon = [self](const ShopItem& item, std::int32_t count, std::int32_t coupon) {
      if (!self) return;
      // The shop id is read at the moment of confirming, from the tab open then; 0 stands for no
      // open tab.
      const std::int32_t shop = self->currentShop_ ? self->currentShop_->shopid() : 0;
      if (auto buy = self->Buy) buy(item, count, shop, coupon);
    };
  }
  if (UIButton_PreviousPage) UIButton_PreviousPage->onClick.Subscribe([self] {
    if (self) self->PreviousPage();
  });
  if (UIButton_NextPage) UIButton_NextPage->onClick.Subscribe([self] {
    if (self) self->NextPage();
  });
  // Assigned here, so a handler set before Start is replaced.
  StoreBuyItem = [](const TokenShopStoreProduct&) {
    engine::Log::Info("token shop: no app store here, the purchase is not sent");
  };
  for (int i = 0; i < ItemPerPage; ++i) {
    UITokenShop_Item* row = AddWindowRow<UITokenShop_Item>(UITransform_List.get(), "token shop");
    // Stops at the first row that cannot be made, so rows_ may hold fewer than nine.
    if (!row) break;
    rows_.emplace_back(row);
  }
  if (data_) SelectList(false);
}

void UITokenShop::SetData(std::shared_ptr<const TokenShop> data) {
  data_ = std::move(data);
  // Without rows Start has not built the window yet; the data is then just kept, and Start selects
  // the list itself.
  if (!rows_.empty()) SelectList(false);
}

void UITokenShop::SelectList(bool bound) {
  if (UI_MainTokenShop_Frame) UI_MainTokenShop_Frame->SetActive(true);
  for (engine::Handle<engine::Toggle>& tab : tabs_)
    if (tab) engine::Destroy(&tab->gameObject());
  tabs_.clear();
  list_.clear();
  if (!data_) return;
  // Gives every tab its own shared copy, so an offer in a row or in the frame keeps its tab alive
  // after the list or the data is replaced.
  for (const ShopTab& tab : bound ? data_->boundtoken() : data_->token()) list_.push_back(std::make_shared<ShopTab>(tab));
  engine::Handle<UITokenShop> self(this);
  for (std::size_t i = 0; i < list_.size(); ++i) {
    engine::Toggle* toggle = AddWindowRow<engine::Toggle>(UITransform_TabList.get(), kTabTemplate, "token shop tab");
    if (!toggle) break;
    if (auto* label = toggle->gameObject().GetComponentInChildren<engine::Label>()) label->SetText(list_[i]->shopname());
    // Captures the index, not the tab; OpenTab checks it against the list as it is at that time.
    toggle->onValueChanged.Subscribe([self, i](bool on) {
      if (self && on) self->OpenTab(i);
    });
    tabs_.emplace_back(toggle);
  }
  if (!list_.empty()) StartSequence(OpenFirstTabLater(self, ++generation_));
}

// Opens the first tab five frames later, unless things have changed by then. A newer non-empty
// list raises generation_, which makes the older wait give up; a newer empty list leaves no tabs,
// which ends it as well.
engine::Sequence UITokenShop::OpenFirstTabLater(engine::Handle<UITokenShop> self, std::uint64_t generation) {
  co_await engine::WaitForFrames{5};
  if (!self || self->generation_ != generation || self->tabs_.empty()) co_return;
  if (engine::Toggle* first = self->tabs_.front().get()) {
    // Setting a toggle that is already on would bring no change to report, so the tab is opened
    // directly. Otherwise switching it on reaches OpenTab through the subscription made in
    // SelectList.
    if (first->isOn()) self->OpenTab(0);
    else first->SetIsOn(true);
  }
}

void UITokenShop::OpenTab(std::size_t index) {
  if (index >= list_.size()) return;
  currentShop_ = list_[index];
  const auto count = static_cast<std::int32_t>(currentShop_->items_size());
  // Rounds up: 9 entries make (9 + 8) / 9 = 1 page, 10 make 2, and none make 0.
  maxPages = (count + ItemPerPage - 1) / ItemPerPage;
  ShowPage(1);
}

void UITokenShop::ShowPage(std::int32_t page) {
  currentPageIndex = page;
  if (UIText_CurrentPageNumber) UIText_CurrentPageNumber->SetText(fmt::format("{0}/{1}", page, maxPages));
  if (UIButton_PreviousPage) UIButton_PreviousPage->interactable = page > 1;
  if (UIButton_NextPage) UIButton_NextPage->interactable = page < maxPages;
  const std::int32_t count = currentShop_ ? currentShop_->items_size() : 0;
  // Pages count from 1, and callers must not pass less. With 12 entries, page 2 covers 9 up to but
  // not including 12: three rows are filled and the rest cleared.
  const std::int32_t first = (page - 1) * ItemPerPage;
  const std::int32_t end = std::min(page * ItemPerPage, count);
  engine::Handle<UITokenShop> self(this);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    UITokenShop_Item* row = rows_[r].get();
    if (!row) continue;
    const std::int32_t at = first + static_cast<std::int32_t>(r);
    if (at < first || at >= end) {
      row->ClearData();
      continue;
    }
    // Must come before SetData, which hides the row again when the template is missing; the other
    // way round, such a row would be shown.
    row->gameObject().SetActive(true);
    engine::Handle<UITokenShop_Item> handle(row);
    row->Buy = [self, handle] {
      if (!self || !handle || !self->UI_ConfirmBuyFrame) return;
      // Reads the row's offer when the button is pressed, and the frame takes its own copy, so
      // turning the page afterwards does not change what is being bought.
      self->UI_ConfirmBuyFrame->SetData(handle->Data());
      self->UI_ConfirmBuyFrame->Show();
    };
    row->SetData(ShopOffer{currentShop_->items(at), currentShop_});
  }
}

void UITokenShop::PreviousPage() {
  if (currentPageIndex >= 2) ShowPage(currentPageIndex - 1);
}

void UITokenShop::NextPage() {
  if (currentPageIndex < maxPages) ShowPage(currentPageIndex + 1);
  else if (UIButton_NextPage) UIButton_NextPage->interactable = false;
}

// Rows that no longer exist are left out, so a position in the result need not match the row's
// place on the page.
std::vector<UITokenShop_Item*> UITokenShop::Rows() const {
  std::vector<UITokenShop_Item*> rows;
  for (const auto& row : rows_)
    if (row) rows.push_back(row.get());
  return rows;
}

std::vector<engine::Toggle*> UITokenShop::Tabs() const {
  std::vector<engine::Toggle*> tabs;
  // Also passes over tabs whose object is already marked destroyed while the handle still answers.
  for (const auto& tab : tabs_)
    if (tab && !tab->gameObject().destroyed()) tabs.push_back(tab.get());
  return tabs;
}

}  // namespace game
