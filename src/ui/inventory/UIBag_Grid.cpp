/*
 * Shows the leader's bag as slots created once in Awake, one for each place, with items_,
 * shownIds_ and slots_ kept in step by index. A record's bagindex picks its slot, and shownIds_
 * remembers which record stands there, so that later changes find it by id even after its bagindex
 * has changed. Reload fills the grid from the role data and RefreshItem follows a single record;
 * both run BagChanged last, while AddItem and RemoveItem do not.
 */
#include "ui/inventory/UIBag_Grid.h"

#include <algorithm>
#include <memory>

#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "ui/core/UIBagManager.h"
#include "ui/core/UIItemBox.h"
#include "ui/inventory/UIBag_Item.h"

namespace game {

// Bounds the number of slots made from the role's value: -5 gives 0 and 5000 gives 1000.
std::int32_t UIBag_Grid::Places(const RoleData& role) { return std::clamp(role.bagnum(), 0, 1000); }

// Counted, not worn, in the bag proper.
bool UIBag_Grid::InBag(const GoodsData& item) { return item.gcount() >= 1 && item.using_() < 0 && item.site() == 0; }

// Returns a null handle on failure, after destroying an object that has no slot component, so
// callers must test the result.
engine::Handle<UIBag_Item> UIBag_Grid::MakeSlot() {
  engine::SceneObject* object = engine::Templates::Instantiate(ItemTemplate, UITransform_SlotList.get());
  auto* slot = object ? object->GetComponent<UIBag_Item>() : nullptr;
  if (!slot) {
    if (object) engine::Destroy(object);
    engine::Log::Error("bag slot template '" + ItemTemplate + "' is missing or has no bag slot");
  }
  return engine::Handle<UIBag_Item>(slot);
}

void UIBag_Grid::Awake() {
  if (auto* manager = UIBagManager::Instance()) manager->AddElement(this);
  // This first slot stays hidden and outside items_. It also tests the template: if it fails,
  // places is 0 and the error is logged once instead of for each place.
  template_ = MakeSlot();
  if (template_) template_->gameObject().SetActive(false);
  std::shared_ptr<RoleData> role = GData::RoleData();
  const int places = template_ && role ? Places(*role) : 0;
  for (int k = 0; k < places; ++k) {
    engine::Handle<UIBag_Item> slot = MakeSlot();
    if (!slot) break;
    slot->gameObject().SetActive(true);
    // Slots start locked; Reload opens them through OpenSlot once they are all in the list.
    slot->SetLocked(true);
    items_.push_back(slot);
    shownIds_.emplace_back();
    slots_.emplace_back(slot->UIItemBox.get());
  }
  Reload();
  StartSequence(RebuildLater());
}

bool UIBag_Grid::Locked(std::size_t index) const {
  return index < items_.size() && items_[index] && items_[index]->Locked();
}

void UIBag_Grid::OnDestroy() {
  if (auto* manager = UIBagManager::Instance()) manager->RemoveElement(this);
}

engine::Sequence UIBag_Grid::RebuildLater() {
  co_await engine::WaitForFrames{3};
  if (UITransform_SlotList)
    if (auto* layout = UITransform_SlotList->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

void UIBag_Grid::Bind(UIBag_Item& slot, const GoodsData& item) {
  // The slot and its click share this copy, so a click reports the record as it was last bound.
  // Changing the role's record has no effect here until RefreshItem or Reload binds it again.
  auto shown = std::make_shared<GoodsData>(item);
  slot.SetData(shown);
  engine::Handle<UIBag_Grid> self(this);
  slot.SetClick([self, shown] {
    if (!self || !Loader::Items.Find(shown->goodsid())) return;
    // Copied first, so the callback may replace BagItemClicked or destroy the grid while it runs.
    auto clicked = self->BagItemClicked;
    if (clicked) clicked(*shown);
  });
}

// Neither Show nor Clear checks the index; callers pass one below items_.size().
void UIBag_Grid::Show(std::size_t index, const GoodsData& item) {
  if (UIBag_Item* slot = items_[index].get()) {
    Bind(*slot, item);
    shownIds_[index] = item.id();
  }
}

void UIBag_Grid::Clear(std::size_t index) {
  if (UIBag_Item* slot = items_[index].get()) {
    slot->SetData(nullptr);
    slot->SetClick(nullptr);
  }
  shownIds_[index].reset();
}

int UIBag_Grid::FindSlot(std::int32_t id) const {
  // An empty entry equals no id, not even 0, so free slots never match.
  for (std::size_t i = 0; i < shownIds_.size(); ++i)
    if (shownIds_[i] == id) return static_cast<int>(i);
  return -1;
}

// Free means that no record id is stored; the lock is not looked at.
UIBag_Item* UIBag_Grid::GetEmptySlot() const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i] && !shownIds_[i]) return items_[i].get();
  return nullptr;
}

UIBag_Item* UIBag_Grid::FindItemByDbID(std::int32_t id) const {
  const int index = FindSlot(id);
  return index >= 0 ? items_[static_cast<std::size_t>(index)].get() : nullptr;
}

void UIBag_Grid::AddItem(const GoodsData* item) {
  // The negative test comes first, because a cast of -1 would give a huge index. A record outside
  // the slots is left out silently. Whether it belongs in the bag is for the caller to check.
  if (!item || item->bagindex() < 0 || static_cast<std::size_t>(item->bagindex()) >= items_.size()) return;
  Show(static_cast<std::size_t>(item->bagindex()), *item);
}

void UIBag_Grid::AddItemNew(const GoodsData* item) {
  // Binds the hidden template slot and stores no id, so FindItemByDbID does not find this item.
  if (item && template_) Bind(*template_, *item);
}

void UIBag_Grid::RemoveItem(const GoodsData* item) {
  if (!item) return;
  if (const int index = FindSlot(item->id()); index >= 0) Clear(static_cast<std::size_t>(index));
}

void UIBag_Grid::RunBagChanged() const {
  if (auto changed = BagChanged) changed();
}

void UIBag_Grid::RefreshItem(const GoodsData* item) {
  if (!item) return;
  // Kept apart because RefreshShown returns early in several places, and BagChanged must run after
  // each of them.
  RefreshShown(item);
  RunBagChanged();
}

void UIBag_Grid::RefreshShown(const GoodsData* item) {
  // Searched by id, since a record that has left the bag may no longer carry the index of the slot
  // it was shown in.
  const int index = FindSlot(item->id());
  if (InBag(*item)) {
    // A record new to the bag shows only through AddItem. The click reports the record as it now is.
    if (item->using_() == -1 && index >= 0) Show(static_cast<std::size_t>(index), *item);
    return;
  }
  if (index < 0) return;
  Clear(static_cast<std::size_t>(index));
  // The place it freed may already be another item's (the piece a worn item was swapped with).
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  // Say the item in slot 4 is put on and the piece it replaces comes back with bagindex 4: slot 4
  // was cleared above and is now filled with that piece.
  for (const GoodsData& g : role->goodsdatalist()) {
    // Only a record of the bag: the one that left may still be listed there under the same index.
    if (g.bagindex() == index && InBag(g)) {
      Show(static_cast<std::size_t>(index), g);
      return;
    }
  }
}

void UIBag_Grid::Reload() {
  ReloadShown();
  RunBagChanged();
}

void UIBag_Grid::ReloadShown() {
  // Cleared before the role is looked up, so without a role the grid ends up empty instead of
  // showing old items.
  for (std::size_t i = 0; i < items_.size(); ++i) Clear(i);
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  OpenSlot(Places(*role));
  for (const GoodsData& g : role->goodsdatalist())
    if (InBag(g)) AddItem(&g);
}

// Only unlocks; a smaller count does not lock slots again. The index is compared as a signed
// number, so a negative count opens none.
void UIBag_Grid::OpenSlot(std::int32_t count) {
  for (std::size_t i = 0; i < items_.size() && static_cast<std::int64_t>(i) < count; ++i)
    if (items_[i]) items_[i]->SetLocked(false);
}

}  // namespace game
