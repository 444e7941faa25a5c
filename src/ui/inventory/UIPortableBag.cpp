/*
 * Connects the warehouse window's buttons and its two grids to the events that the window's owner
 * fills in. A click on an item opens a tooltip whose buttons raise an event with that item; a
 * click on a money button asks for an amount and raises an event with it. Nothing here changes the
 * role's money or item lists: they are read from the shared role data when needed. Callbacks hold
 * a handle to the window, so one that runs after it is gone does nothing.
 */
#include "ui/inventory/UIPortableBag.h"

#include <memory>
#include <utility>
#include <vector>

#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIPortableBag_Grid.h"

namespace game {

namespace {

// The event as it is when the button is pressed, with the record the tooltip was opened for.
RBGlobal::ToolTipButton EventButton(const char* caption, engine::Handle<UIPortableBag> window,
                                    std::function<void(const GoodsData&)> UIPortableBag::*event,
                                    const GoodsData& item) {
  // The member pointer defers reading the event until the press, while the item is captured by
  // value, so a later change to the grid's record does not reach it.
  return {caption, [window, event, item] {
            if (!window) return;
            // The function is copied before it runs: a handler that replaces the event or destroys
            // the window would otherwise destroy the function being run.
            if (auto raise = (*window).*event) raise(item);
          }};
}

// Runs a copy of the event for the same reason as EventButton, and does nothing when the event is
// unset.
template <class... A>
void Raise(const std::function<void(A...)>& event, A... args) {
  if (auto raise = event) raise(args...);
}

}  // namespace

void UIPortableBag::Start() {
  engine::Handle<UIPortableBag> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self) Raise(self->Close);
  });
  if (UIButton_SortBag) UIButton_SortBag->onClick.Subscribe([self] {
    if (self) Raise(self->Sort);
  });
  if (UIButton_AddMoney) UIButton_AddMoney->onClick.Subscribe([self] {
    if (self) self->DepositClicked();
  });
  if (UIButton_WithdrawMoney) UIButton_WithdrawMoney->onClick.Subscribe([self] {
    if (self) self->WithdrawClicked();
  });
  if (UIBag_Grid) UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    if (self) self->BagItemMenu(item);
  };
  if (UIPortableBag_Grid) UIPortableBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    if (self) self->WarehouseItemMenu(item);
  };
  // Draws the amount once at the start; later changes show when RefreshStoreMoney is called again.
  RefreshStoreMoney();
}

void UIPortableBag::RefreshStoreMoney() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (UIText_StoreMoney) UIText_StoreMoney->SetText(RBGlobal::GetDisplayMoney(role ? role->storemoney() : 0));
}

void UIPortableBag::BagItemMenu(const GoodsData& item) {
  engine::Handle<UIPortableBag> self(this);
  // The tooltip gets its own copy of the record, as the reference is not kept beyond this call.
  RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(item),
                         {EventButton("Cất vào", self, &UIPortableBag::AddItemToPortableBag, item),
                          EventButton("Quảng bá", self, &UIPortableBag::Advertise, item)});
}

void UIPortableBag::WarehouseItemMenu(const GoodsData& item) {
  engine::Handle<UIPortableBag> self(this);
  RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(item),
                         {EventButton("Lấy ra", self, &UIPortableBag::TakeoutItemFromPortableBag, item),
                          EventButton("Quảng bá", self, &UIPortableBag::Advertise, item)});
}

void UIPortableBag::DepositClicked() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  // A missing role counts as no money and ends in the notice. The check below also keeps the range
  // valid, since with 0 it would run from 1 to 0.
  const std::int32_t money = role ? role->money() : 0;
  if (money <= 0) {
    RBGlobal::AddNotification("Không có bạc, không thể gửi vào thương khố!");
    return;
  }
  engine::Handle<UIPortableBag> self(this);
  // Holding 500 gives a range of 1 to 500, starting at 1. The upper end is the money at the time
  // of the click and does not follow later changes.
  RBGlobal::ShowInputNumber("Nhập số tiền cần gửi vào thương khố.", 1, money, 1, [self](std::int32_t amount) {
    if (self) Raise(self->AddStoreMoney, amount);
  });
}

void UIPortableBag::WithdrawClicked() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  // Same steps as a deposit, but bounded by the stored money instead of the carried money.
  const std::int32_t stored = role ? role->storemoney() : 0;
  if (stored <= 0) {
    RBGlobal::AddNotification("Không có bạc, không thể rút ra khỏi thương khố!");
    return;
  }
  engine::Handle<UIPortableBag> self(this);
  RBGlobal::ShowInputNumber("Nhập số tiền muốn rút ra khỏi thương khố.", 1, stored, 1, [self](std::int32_t amount) {
    if (self) Raise(self->WithdrawStoreMoney, amount);
  });
}

}  // namespace game
