/*
 * Passes the record and click of one bag place to its item box, and plays the use effect when a
 * usable stack shrinks.
 */
#include "ui/inventory/UIBag_Item.h"

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/SceneObject.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/core/UIItemBox.h"

namespace game {

void UIBag_Item::SetLocked(bool locked) {
  locked_ = locked;
  if (LockIcon) LockIcon->gameObject().SetActive(locked);
}

std::shared_ptr<GoodsData> UIBag_Item::Data() const { return UIItemBox ? UIItemBox->Data() : nullptr; }

void UIBag_Item::SetData(std::shared_ptr<GoodsData> data) {
  if (UIItemBox) UIItemBox->SetData(data);
  // Must run before the remembered values are overwritten below. Going from 3 to 2 of one template
  // counts as a use; 3 to 5, or a first item after -1, does not.
  if (data && lastItemID != -1 && lastItemID == data->goodsid() && lastItemCount > data->gcount()) {
    const ItemData* item = Loader::Items.Find(data->goodsid());
    if (item && (item->IsMedicine() || item->IsScriptItem()) && UIItemBox) UIItemBox->PlayUseItemSuccessfullyEffect();
  }
  lastItemID = data ? data->goodsid() : -1;
  lastItemCount = data ? data->gcount() : -1;
}

void UIBag_Item::SetClick(std::function<void()> click) {
  if (UIItemBox) UIItemBox->Click = std::move(click);
}

}  // namespace game
