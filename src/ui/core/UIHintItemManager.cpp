/*
 * Queues item-received hints and shows them one at a time. AddHint files each new hint under its
 * item id in a map and at the back of a queue; both hold the same object, so a later piece of that
 * item raises the quantity of the hint still waiting. Pace, which Start sets running, takes the
 * front hint, drops its map entry and has ShowHint open a window for it.
 */
#include "ui/core/UIHintItemManager.h"

#include <algorithm>
#include <climits>

#include "net/proto/RoleRecords.pb.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIHintItemText.h"

namespace game {

void UIHintItemManager::AddHint(std::shared_ptr<GoodsData> item, std::int32_t quantity) {
  UIHintItemManager* self = Instance();
  if (!self || !item) return;
  if (auto it = self->hintByItemID.find(item->goodsid()); it != self->hintByItemID.end()) {
    // Added in 64 bits so the sum cannot overflow before the clamp: 2147483647 plus 1 stays
    // 2147483647.
    const std::int64_t sum = std::int64_t{it->second->Quantity} + quantity;
    it->second->Quantity = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    return;
  }
  auto hint = std::make_shared<HintItem>(HintItem{item, quantity});
  self->hintByItemID.emplace(item->goodsid(), hint);
  self->elements.push_back(std::move(hint));
}

void UIHintItemManager::Clear() {
  if (UIHintItemManager* self = Instance()) {
    self->elements.clear();
    self->hintByItemID.clear();
  }
}

void UIHintItemManager::Start() { StartSequence(Pace()); }

engine::Sequence UIHintItemManager::Pace() {
  for (;;) {
    if (!elements.empty()) {
      std::shared_ptr<HintItem> hint = std::move(elements.front());
      elements.pop_front();
      // Erased before showing, so a piece that arrives from now on queues a new hint instead of
      // changing one already on screen.
      if (hint->ItemGD) hintByItemID.erase(hint->ItemGD->goodsid());
      ShowHint(*hint);
    }
    co_await engine::WaitForSeconds{HintDelayEach};
  }
}

void UIHintItemManager::ShowHint(const HintItem& hint) {
  CanvasManager* canvas = CanvasManager::Instance();
  if (!canvas) {
    engine::Log::Error("UIHintItemManager: there is no main canvas");
    return;
  }
  auto* window = CanvasManager::LoadUITemplate<UIHintItemText>(UIHintItemText::kTemplate);
  if (!window) return;
  canvas->AddUI(window, true);
  window->SetData(hint.ItemGD);
  window->SetItemQuantity(hint.Quantity);
  window->Play();
}

}  // namespace game
