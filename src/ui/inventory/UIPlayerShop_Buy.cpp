/*
 * Lists another player's stall and buys from it in two stages. RefreshShop drops the rows and
 * fills them a frame later from the global stall record. A row's Buy loads the confirm frame with
 * its item and price, and the frame's own Buy hands that item to the window's Buy callback and
 * hides the frame.
 */
#include "ui/inventory/UIPlayerShop_Buy.h"

#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/core/UIItemBox.h"
#include "ui/inventory/UIPlayerShop_Sell.h"

namespace game {

void UIPlayerShop_Buy_ConfirmBuyFrame::Awake() {
  engine::Handle<UIPlayerShop_Buy_ConfirmBuyFrame> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
      if (self) self->gameObject().SetActive(false);
    });
  if (UIButton_Buy) UIButton_Buy->onClick.Subscribe([self] {
      if (self && self->Buy) {
        // Called through a copy, so the function stays alive even if the call replaces Buy or
        // destroys the frame.
        auto buy = self->Buy;
        buy();
      }
    });
}

void UIPlayerShop_Buy_ConfirmBuyFrame::Set(const GoodsData& item, std::int32_t price) {
  Data = item;
  Price = price;
  ShowStallGoods(UIItemBox.get(), UIText_ItemName.get(), UIText_ItemPrice.get(), item, price);
}

void UIPlayerShop_Buy_Item::Awake() {
  engine::Handle<UIPlayerShop_Buy_Item> self(this);
  if (UIButton_Buy) UIButton_Buy->onClick.Subscribe([self] {
      if (self && self->Buy) self->Buy();
    });
}

void UIPlayerShop_Buy_Item::Set(const GoodsData& item, std::int32_t price) {
  Data = item;
  Price = price;
  ShowStallGoods(UIItemBox.get(), UIText_ItemName.get(), UIText_ItemPrice.get(), item, price);
}

void UIPlayerShop_Buy::Awake() {
  engine::Handle<UIPlayerShop_Buy> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
      if (self && self->Close) self->Close();
    });
  ClearRows();
}

// A row may already have gone with its parent, so each handle is tested before its object is
// destroyed.
void UIPlayerShop_Buy::ClearRows() {
  for (const auto& row : rows_)
    if (row) engine::Destroy(&row->gameObject());
  rows_.clear();
}

void UIPlayerShop_Buy::RefreshShop() {
  ClearRows();
  StartSequence(FillLater());
}

engine::Sequence UIPlayerShop_Buy::FillLater() {
  co_await engine::NextFrame{};
  // The stall can vanish during the frame waited, so it is looked up only now.
  if (!Global::Data || !Global::Data->OtherStallDataItem) {
    if (Close) Close();
    co_return;
  }
  FillStallRows(UITransform_ItemList.get(), UIItem_Template, rows_, *Global::Data->OtherStallDataItem);
  engine::Handle<UIPlayerShop_Buy> self(this);
  for (const auto& row : rows_) {
    engine::Handle<UIPlayerShop_Buy_Item> r = row;
    // The closures hold handles, since the window or the row may be destroyed before the click
    // comes.
    row->Buy = [self, r] {
      UIPlayerShop_Buy_ConfirmBuyFrame* frame = self && r ? self->UI_BuyItemConfirmFrame.get() : nullptr;
      if (!frame) return;
      frame->Set(r->Data, r->Price);
      engine::Handle<UIPlayerShop_Buy_ConfirmBuyFrame> f(frame);
      // Set anew for each row picked. It reads the frame's Data, not the row's, so a list refresh
      // in between does not change what is bought.
      frame->Buy = [self, f] {
        if (!self || !f) return;
        if (self->Buy) self->Buy(f->Data);
        f->gameObject().SetActive(false);
      };
      frame->gameObject().SetActive(true);
    };
  }
}

}  // namespace game
