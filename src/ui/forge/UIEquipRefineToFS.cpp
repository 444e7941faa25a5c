/*
 * Runs the window that trades one equipment for soul stones. A click in the bag offers eligible
 * equipment for placing, slot changes recompute the stone count, and the button raises Refine with
 * the placed record. ClearData resets the window afterwards.
 */
#include "ui/forge/UIEquipRefineToFS.h"

#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/RaiseCallback.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIItemBox.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

void UIEquipRefineToFS::Start() {
  engine::Handle<UIEquipRefineToFS> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self) Raise(self->Close);
  });
  if (UIButton_OK) UIButton_OK->Click = [self] {
    if (self) self->ButtonOK_Clicked();
  };
  Frame.Attach(UIBag_Grid.get(), [self] {
    if (self) self->CalculateTotalFS();
  });
  if (UIBag_Grid) UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    if (self) self->BagItemClicked(item);
  };
  equip_ = &Frame.AddSlot(UI_Equip.get());
  // Taking down is "Gỡ xuống" here, and leaves nothing to request.
  Frame.BindTakeDown(*equip_, "Gỡ xuống", [self] {
    if (!self) return;
    self->Frame.TakeDown(*self->equip_);
    self->SetRequestEnabled(false);
  });
  ForgeSlot& fs = Frame.AddSlot(UI_FS.get());
  // Without this template there is no preview; the window still works and CalculateTotalFS returns
  // at once.
  if (const ItemData* stone = Loader::Items.Find(kSoulStoneID)) {
    fsPreview_ = RBGlobal::CreateItemPreview(stone);
    if (fsPreview_) fsPreview_->set_gcount(0);
    fs.ShowPreview(fsPreview_);
  }
  SetRequestEnabled(false);
  CalculateTotalFS();
}

void UIEquipRefineToFS::BagItemClicked(const GoodsData& item) {
  // Other items, and equipment that cannot be refined this way, get an info tip without the place
  // action.
  if (!RBGlobal::IsEquip(item.goodsid()) || !RBGlobal::IsEquipAbleToRefineIntoFS(item)) {
    ForgeFrame::ShowInfo(item);
    return;
  }
  engine::Handle<UIEquipRefineToFS> self(this);
  Frame.ShowPlace(item, [self](const GoodsData& record) {
    if (self) self->PlaceEquip(record);
  });
}

void UIEquipRefineToFS::PlaceEquip(const GoodsData& record) {
  if (equip_->Record()) {
    RBGlobal::AddNotification("Hãy gỡ trang bị hiện tại xuống trước!");
    return;
  }
  Frame.Place(*equip_, record);
  SetRequestEnabled(true);
}

void UIEquipRefineToFS::CalculateTotalFS() {
  if (!fsPreview_) return;
  // equip_ stays null until Start has added the slot, so a call before then counts as no
  // equipment.
  const GoodsData* equip = equip_ ? equip_->Record() : nullptr;
  fsPreview_->set_gcount(equip ? RBGlobal::CalculateTotalFSByRefiningEquip(*equip) : 0);
  if (UI_FS) UI_FS->RefreshQuantity();
}

void UIEquipRefineToFS::ButtonOK_Clicked() {
  const GoodsData* equip = equip_ ? equip_->Record() : nullptr;
  // ClearData leaves the button usable with an empty slot, so a press can arrive here without
  // equipment.
  if (!equip) {
    RBGlobal::AddNotification("Hãy đặt vào trang bị!");
    return;
  }
  Raise(Refine, *equip);
}

void UIEquipRefineToFS::ClearData() {
  // Clear is used instead of TakeDown because the equipment is spent and must not return to the
  // bag.
  if (equip_) equip_->Clear();
  CalculateTotalFS();
  SetRequestEnabled(true);
}

void UIEquipRefineToFS::SetRequestEnabled(bool usable) {
  if (UIButton_OK) UIButton_OK->SetEnable(usable);
}

}  // namespace game
