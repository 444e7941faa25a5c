/*
 * Makes one slot per item record, hands their rects to the strip in Slot, and later spins the
 * strip to the slot whose record the caller names. SetItems has to run before Play, because Play
 * searches the slots made there. A button click goes to Click when one is set, and otherwise opens
 * a list of the same items.
 */
#include "ui/core/UIItemSlotBox.h"

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISlotSimulation.h"

namespace game {

void UIItemSlotBox::SetItems(std::vector<std::shared_ptr<GoodsData>> items) {
  items_ = std::move(items);
  slots_.clear();
  // Without a strip the items are still kept for the list box, but no slots are made.
  if (!Slot) return;
  auto* own = gameObject().GetComponent<engine::RectTransform>();
  std::vector<engine::Handle<engine::RectTransform>> rects;
  for (const auto& item : items_) {
    engine::SceneObject* object = engine::Templates::Instantiate(ItemTemplate, nullptr);
    auto* slot = object ? object->GetComponent<UIItemBox>() : nullptr;
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    // The template is the same for each item, so the first failure ends the loop with one error,
    // and the strip gets the slots made so far.
    if (!slot || !rect) {
      if (object) engine::Destroy(object);
      engine::Log::Error("item roll slot template '" + ItemTemplate + "' is missing or has no item slot");
      break;
    }
    if (own) rect->sizeDelta = own->sizeDelta;
    slot->SetData(item);
    slot->Click = nullptr;  // the box takes the clicks
    slots_.emplace_back(slot);
    rects.emplace_back(rect);
  }
  Slot->SetItems(std::move(rects));
}

void UIItemSlotBox::Play(const std::shared_ptr<GoodsData>& stopItem, bool rearrange) {
  if (!stopItem) {
    engine::Log::Error("Must declare item inside list to stop");
    return;
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // Records are compared by pointer, so an equal copy with the same goods id is not found.
    if (!slots_[i] || slots_[i]->Data() != stopItem) continue;
    if (!Slot) return;
    Slot->_StopIndex = Slot->FindNodeIndex(slots_[i]->gameObject().GetComponent<engine::RectTransform>());
    if (rearrange) Slot->RearrangeItems();
    Slot->Play();
    return;
  }
  engine::Log::Error("Can not find item inside slot => " + std::to_string(stopItem->goodsid()));
}

void UIItemSlotBox::Stop() {
  if (Slot) Slot->Stop();
}

void UIItemSlotBox::Start() {
  if (!UIButton) return;
  engine::Handle<UIItemSlotBox> self(this);
  UIButton->onClick.Subscribe([self] {
    if (!self) return;
    // Click is read at click time, so it may be set after Start, and the copy lets it replace
    // itself while running.
    if (auto click = self->Click) {
      click();
      return;
    }
    RBGlobal::ShowItemListBox(kListDescription, self->items_);
  });
}

}  // namespace game
