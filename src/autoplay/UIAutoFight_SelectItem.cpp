/*
 * Lists the supplied items as clickable slots and reports the one tapped. Items has to be filled
 * before Show, which rebuilds the list from it; a tap runs Choose, which reports the item through
 * ItemSelected and then runs Close.
 */
#include "autoplay/UIAutoFight_SelectItem.h"

#include <memory>

#include "data/ItemData.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIItemBox.h"

namespace game {

void UIAutoFight_SelectItem::Awake() {
  engine::Handle<UIAutoFight_SelectItem> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // A copy is run, so the callback may replace Close while it is executing.
    if (std::function<void()> close = self->Close) close();
  });
}

void UIAutoFight_SelectItem::Show() {
  gameObject().SetActive(true);
  shown_.clear();
  if (!UIList_Items) return;
  CanvasManager::DestroyChildren(UIList_Items);
  engine::Handle<UIAutoFight_SelectItem> self(this);
  for (const ItemData* item : Items) {
    if (!item) continue;
    engine::SceneObject* object = engine::Templates::Instantiate(ItemTemplate, UIList_Items.get());
    auto* box = object ? object->GetComponent<UIItemBox>() : nullptr;
    if (!box) {
      if (object) engine::Destroy(object);
      engine::Log::Error("item chooser template '" + ItemTemplate + "' is missing or has no item slot");
      // Further items would use the same template, so one error is logged and the loop ends.
      break;
    }
    auto preview = std::make_shared<GoodsData>();
    preview->set_goodsid(item->ItemID);
    box->SetData(std::move(preview));
    // Counts slots made, not positions in Items: for A, null, B, the slot of B gets 1.
    const std::size_t index = shown_.size();
    box->Click = [self, index] {
      if (self) self->Choose(index);
    };
    shown_.push_back(item);
  }
  StartSequence(LayOutLater());
}

void UIAutoFight_SelectItem::Choose(std::size_t index) {
  if (index >= shown_.size()) return;
  // Read before the callbacks run, as one of them may call Show and clear shown_.
  const ItemData* item = shown_[index];
  if (std::function<void(const ItemData*)> selected = ItemSelected) selected(item);
  if (std::function<void()> close = Close) close();
}

engine::Sequence UIAutoFight_SelectItem::LayOutLater() {
  co_await engine::WaitForFrames{3};
  // The chooser may have been hidden during the wait, so its state is checked only now.
  if (gameObject().activeInHierarchy() && UIList_Items)
    if (auto* layout = UIList_Items->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
