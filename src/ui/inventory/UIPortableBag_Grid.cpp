/*
 * Builds the warehouse slots from a template and keeps them in step with the shared warehouse
 * list. Awake creates the slots, and Reload then fills them from the list. Single changes come in
 * as records: adding goes by the record's index, while removing and refreshing look for the slot
 * that shows its Id. Show and Clear change a slot's record, click and remembered Id together,
 * which the look-up by Id relies on.
 */
#include "ui/inventory/UIPortableBag_Grid.h"

#include <memory>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/core/UIItemBox.h"

namespace game {

// ---- a slot

bool UIPortableBag_Item::Locked() const { return LockIcon && LockIcon->activeSelf(); }

void UIPortableBag_Item::SetLocked(bool locked) {
  if (LockIcon) LockIcon->SetActive(locked);
}

std::shared_ptr<GoodsData> UIPortableBag_Item::Data() const { return UIItemBox ? UIItemBox->Data() : nullptr; }

void UIPortableBag_Item::SetData(std::shared_ptr<GoodsData> data) {
  if (UIItemBox) UIItemBox->SetData(std::move(data));
}

void UIPortableBag_Item::SetClick(std::function<void()> click) {
  if (UIItemBox) UIItemBox->Click = std::move(click);
}

// ---- the grid

bool UIPortableBag_Grid::InWarehouse(const GoodsData& item) {
  // All three must hold: a record at site 1 with count 0, or one with using_ at 2, does not belong
  // in the grid.
  return item.gcount() >= 1 && item.using_() < 0 && item.site() == 1;
}

void UIPortableBag_Grid::Awake() {
  // slots_ and shownIds_ grow together, so one index fits both. If the template fails, the loop
  // stops and the grid keeps the slots made so far; the other methods go by slots_.size(), not
  // kSlotCount.
  for (int k = 0; k < kSlotCount; ++k) {
    engine::SceneObject* object = engine::Templates::Instantiate(ItemTemplate, UITransform_SlotList.get());
    auto* slot = object ? object->GetComponent<UIPortableBag_Item>() : nullptr;
    if (!slot) {
      if (object) engine::Destroy(object);
      engine::Log::Error("warehouse slot template '" + ItemTemplate + "' is missing or has no slot");
      break;
    }
    object->SetActive(true);
    // Slots start locked; the Reload below unlocks them through OpenSlot, so it has to come after
    // this loop.
    slot->SetLocked(true);
    slots_.emplace_back(slot);
    shownIds_.emplace_back();
  }
  Reload();
  StartSequence(RebuildLater());
}

engine::Sequence UIPortableBag_Grid::RebuildLater() {
  co_await engine::WaitForFrames{3};
  // Checked after the wait, as the list object may be gone by then.
  if (UITransform_SlotList)
    if (auto* layout = UITransform_SlotList->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

void UIPortableBag_Grid::Show(std::size_t index, const GoodsData& item) {
  UIPortableBag_Item* slot = slots_[index].get();
  if (!slot) return;
  // One copy is shared by the box and the click, so a click reports the record as drawn even if
  // the warehouse list has changed since.
  auto shown = std::make_shared<GoodsData>(item);
  slot->SetData(shown);
  shownIds_[index] = item.id();
  engine::Handle<UIPortableBag_Grid> self(this);
  slot->SetClick([self, shown] {
    // The template is looked up at the click, so a record with an unknown one is still drawn but
    // its click does nothing.
    if (!self || !Loader::Items.Find(shown->goodsid())) return;
    auto clicked = self->BagItemClicked;
    if (clicked) clicked(*shown);
  });
}

// An emptied slot drops its click with its record.
void UIPortableBag_Grid::Clear(std::size_t index) {
  if (UIPortableBag_Item* slot = slots_[index].get()) {
    slot->SetData(nullptr);
    slot->SetClick(nullptr);
  }
  // Reset even when the slot object is gone, or FindSlot would go on finding the old Id.
  shownIds_[index].reset();
}

int UIPortableBag_Grid::FindSlot(std::int32_t id) const {
  // An empty slot holds no value, which equals no Id, not even 0.
  for (std::size_t i = 0; i < shownIds_.size(); ++i)
    if (shownIds_[i] == id) return static_cast<int>(i);
  return -1;
}

void UIPortableBag_Grid::AddItem(const GoodsData* item) {
  // Indexes run from 0 to one below the number of slots; with 100 slots a record at index 100 is
  // dropped.
  if (!item || item->bagindex() < 0 || static_cast<std::size_t>(item->bagindex()) >= slots_.size()) return;
  Show(static_cast<std::size_t>(item->bagindex()), *item);
}

void UIPortableBag_Grid::RemoveItem(const GoodsData* item) {
  if (!item) return;
  // Found by Id, so the record's own index may already have changed.
  if (const int index = FindSlot(item->id()); index >= 0) Clear(static_cast<std::size_t>(index));
}

void UIPortableBag_Grid::RefreshItem(const GoodsData* item) {
  if (!item) return;
  const int index = FindSlot(item->id());
  // A record still in the warehouse is redrawn in the slot that shows it. One that left has its
  // slot cleared, and the list is searched for a successor: if Id 3 leaves slot 2 and Id 9 is
  // stored at index 2, slot 2 then shows 9.
  if (InWarehouse(*item)) {
    if (item->using_() == -1 && index >= 0) Show(static_cast<std::size_t>(index), *item);
    return;
  }
  if (index < 0) return;
  Clear(static_cast<std::size_t>(index));
  if (!Global::Data->PortableGoodsDataList) return;
  // Only a warehouse record refills it: the one that left may still be listed under that index.
  for (const GoodsData& g : *Global::Data->PortableGoodsDataList) {
    if (g.bagindex() == index && InWarehouse(g)) {
      Show(static_cast<std::size_t>(index), g);
      return;
    }
  }
}

void UIPortableBag_Grid::Reload() {
  // Everything is cleared first, so a slot without a record in the new list ends up empty. If two
  // records share an index, the later one in the list is shown.
  for (std::size_t i = 0; i < slots_.size(); ++i) Clear(i);
  OpenSlot(kSlotCount);
  if (!Global::Data->PortableGoodsDataList) return;
  for (const GoodsData& g : *Global::Data->PortableGoodsDataList)
    if (InWarehouse(g)) AddItem(&g);
}

void UIPortableBag_Grid::OpenSlot(std::int32_t count) {
  // A negative count unlocks nothing and one beyond the grid stops at the last slot. Slots from
  // the count on keep their lock as it is.
  for (std::size_t i = 0; i < slots_.size() && static_cast<std::int64_t>(i) < count; ++i)
    if (UIPortableBag_Item* slot = slots_[i].get()) slot->SetLocked(false);
}

}  // namespace game
