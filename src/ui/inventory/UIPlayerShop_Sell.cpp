/*
 * Runs the leader's own stall: bag items are offered through a tooltip, priced in a separate frame
 * and handed to AddItemToSell, while listed rows can be taken down after a confirmation. The
 * window changes no stall data itself; its callbacks do the asking, and RefreshShop redraws the
 * rows from the global stall record one frame later. Closures hold handles to windows and rows,
 * and shared copies of the item records, because tooltips and message boxes can outlast what they
 * were opened from.
 */
#include "ui/inventory/UIPlayerShop_Sell.h"

#include <memory>

#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

// Fills the parts that the caller has; a null box or label is skipped. The box gets its own copy
// of the record, so it does not depend on the caller's.
void ShowStallGoods(UIItemBox* box, engine::Label* name, engine::Label* price, const GoodsData& item,
                    std::int64_t amount) {
  if (box) box->SetData(std::make_shared<GoodsData>(item));
  if (name) {
    name->SetText(RBGlobal::GetItemName(item, true));
    name->color = RBGlobal::GetItemColor(item);
  }
  if (price) price->SetText(RBGlobal::GetDisplayMoney(amount));
}

void UIPlayerShop_Sell_AddItemToSellFrame::Awake() {
  engine::Handle<UIPlayerShop_Sell_AddItemToSellFrame> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
      if (self) self->Hide();
    });
  if (UIButton_SetPrice) UIButton_SetPrice->onClick.Subscribe([self] {
      if (self) self->ClickSetPrice();
    });
  if (UIButton_Sell) UIButton_Sell->onClick.Subscribe([self] {
      if (self && self->Sell) {
        // The copy keeps the function alive while it runs, even if the call replaces Sell or
        // destroys the frame.
        auto sell = self->Sell;
        sell();
      }
    });
}

// Starts a new offer: the price goes back to 0, so one typed for an earlier item is not carried
// over. The count has its own label here, hence the box's quantity is switched off.
void UIPlayerShop_Sell_AddItemToSellFrame::SetData(const GoodsData& item) {
  data_ = item;
  ShowStallGoods(UIItemBox.get(), UIText_ItemName.get(), nullptr, item, 0);
  if (UIItemBox) UIItemBox->SetShowQuantity(false);
  if (UIText_Quantity) UIText_Quantity->SetText(std::to_string(item.gcount()));
  SetPrice(0);
}

// The sums use 64 bits because a price above 23,860,929 times 90 would overflow 32.
void UIPlayerShop_Sell_AddItemToSellFrame::SetPrice(std::int32_t price) {
  Price = price;
  // Shown only: the server settles what is taken.
  const std::int64_t p = price;
  if (UIText_Price) UIText_Price->SetText(RBGlobal::GetDisplayMoney(p));
  // Both divisions round down on their own: a price of 995 shows a tax of 99 and 895 to receive,
  // one less than the price together.
  if (UIText_Tax) UIText_Tax->SetText(RBGlobal::GetDisplayMoney(p * 10 / 100));
  if (UIText_TrueMoney) UIText_TrueMoney->SetText(RBGlobal::GetDisplayMoney(p * 90 / 100));
}

// Selling stays off until ClickSetPrice has received a number, so the 0 put there by SetData
// cannot be submitted.
void UIPlayerShop_Sell_AddItemToSellFrame::Show() {
  gameObject().SetActive(true);
  if (UIButton_Sell) UIButton_Sell->interactable = false;
}

void UIPlayerShop_Sell_AddItemToSellFrame::ClickSetPrice() {
  engine::Handle<UIPlayerShop_Sell_AddItemToSellFrame> self(this);
  // The answer comes later, by which time the frame may be gone, hence the test of the handle.
  RBGlobal::ShowInputNumber("Nhập giá bán vật phẩm.", 1, MaxMoney, 1, [self](std::int32_t price) {
    if (!self) return;
    self->SetPrice(price);
    // The new amounts can change the labels' widths, so the layout is rebuilt after the texts are
    // set.
    if (auto* layout = self->gameObject().GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
    if (self->UIButton_Sell) self->UIButton_Sell->interactable = true;
  });
}

void UIPlayerShop_Sell_Item::Set(const GoodsData& item, std::int32_t price) {
  Data = item;
  Price = price;
  ShowStallGoods(UIItemBox.get(), UIText_ItemName.get(), UIText_ItemPrice.get(), item, price);
  engine::Handle<UIPlayerShop_Sell_Item> self(this);
  // ItemClick is looked up at the time of the click, so it may be assigned after Set.
  if (UIItemBox) UIItemBox->Click = [self] {
      if (self && self->ItemClick) self->ItemClick();
    };
}

void UIPlayerShop_Sell::Awake() {
  engine::Handle<UIPlayerShop_Sell> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
      if (self && self->Close) self->Close();
    });
  if (UIBagGrid) UIBagGrid->BagItemClicked = [self](const GoodsData& item) {
      if (self) self->ShowBagItem(item);
    };
  if (UIButton_ToggleStallVisible) UIButton_ToggleStallVisible->onClick.Subscribe([self] {
      if (self) self->ToggleFrame();
    });
  // Read before any toggle, while the frame is still at its template place; ToggleFrame returns it
  // there.
  if (UI_Frame)
    if (auto* rect = UI_Frame->GetComponent<engine::RectTransform>()) firstFrameOffset = rect->anchoredPosition;
  ClearRows();
}

void UIPlayerShop_Sell::ToggleFrame() {
  auto* rect = UI_Frame ? UI_Frame->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  const float dx = rect->anchoredPosition.x - InvisibleFrameOffset.x;
  const float dy = rect->anchoredPosition.y - InvisibleFrameOffset.y;
  // Positions are floats, so a distance below 0.00001 counts as being at the hidden place and
  // brings the frame back. From anywhere else it goes to the hidden place.
  rect->anchoredPosition = dx * dx + dy * dy < 1e-10f ? firstFrameOffset : InvisibleFrameOffset;
}

// An item missing from the table opens nothing. A bound one can be looked at but gets no button to
// offer it.
void UIPlayerShop_Sell::ShowBagItem(const GoodsData& item) {
  if (!Loader::Items.Find(item.goodsid())) return;
  auto shown = std::make_shared<GoodsData>(item);
  std::vector<RBGlobal::ToolTipButton> buttons;
  if (item.binding() != 1) {
    engine::Handle<UIPlayerShop_Sell> self(this);
    buttons.emplace_back("Đặt lên", [self, shown] {
      RBGlobal::CloseItemInfo();
      UIPlayerShop_Sell_AddItemToSellFrame* frame = self ? self->UI_AddItemToSellFrame.get() : nullptr;
      if (!frame) return;
      frame->SetData(*shown);
      engine::Handle<UIPlayerShop_Sell_AddItemToSellFrame> weakFrame(frame);
      // The price is read when Sell runs, not when the item is picked, since the user types it in
      // between.
      frame->Sell = [self, weakFrame, shown] {
        if (!self || !weakFrame) return;
        if (self->AddItemToSell) self->AddItemToSell(*shown, weakFrame->Price);
        weakFrame->Hide();
      };
      frame->Show();
    });
  }
  RBGlobal::ShowItemInfo(shown, std::move(buttons));
}

// Handles of rows already destroyed are null and are skipped; the list is emptied in either case.
void UIPlayerShop_Sell::ClearRows() {
  for (const auto& row : rows_)
    if (row) engine::Destroy(&row->gameObject());
  rows_.clear();
}

void UIPlayerShop_Sell::RefreshShop() {
  ClearRows();
  StartSequence(FillLater());
}

engine::Sequence UIPlayerShop_Sell::FillLater() {
  co_await engine::NextFrame{};
  // Checked after the wait, as the stall may have been closed in the meantime; with none to show,
  // the owner is asked to close the window.
  if (!Global::Data || !Global::Data->StallDataItem) {
    if (Close) Close();
    co_return;
  }
  FillStallRows(UITransform_ItemList.get(), UIItem_Template, rows_, *Global::Data->StallDataItem);
  engine::Handle<UIPlayerShop_Sell> self(this);
  for (const auto& row : rows_) {
    engine::Handle<UIPlayerShop_Sell_Item> r = row;
    row->ItemClick = [self, r] {
      if (!self || !r) return;
      // Copied at the click, because a refresh may destroy the row while the tooltip or the
      // message box is still open.
      auto shown = std::make_shared<GoodsData>(r->Data);
      RBGlobal::ShowItemInfo(shown, {{"Gỡ xuống", [self, shown] {
                                        RBGlobal::ShowMessageBox("Gỡ vật phẩm", "Xác nhận gỡ vật phẩm khỏi cửa hàng?",
                                                                 [self, shown] {
                                                                   if (self && self->RemoveItemFromSell)
                                                                     self->RemoveItemFromSell(*shown);
                                                                   // The tooltip closes even when the window has gone
                                                                   // and nothing was removed.
                                                                   RBGlobal::CloseItemInfo();
                                                                 },
                                                                 true);
                                      }}});
    };
  }
}

}  // namespace game
