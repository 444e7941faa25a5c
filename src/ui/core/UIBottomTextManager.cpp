/*
 * Queues floating texts and releases them one at a time. AddText hides a text and puts it at the
 * back; the endless Pace sequence begun in Start activates and plays the front one.
 */
#include "ui/core/UIBottomTextManager.h"

#include <utility>

#include "engine/SceneObject.h"
#include "ui/core/UIFlyingText.h"

namespace game {

void UIBottomTextManager::AddText(UIFlyingText* text) {
  UIBottomTextManager* self = Instance();
  if (!self || !text) return;
  text->gameObject().SetActive(false);
  // Room is made before the add: with eight waiting, the oldest goes and the new text becomes the
  // eighth.
  while (self->elements.size() >= kMaxWaiting) {
    engine::Handle<UIFlyingText> oldest = self->elements.front();
    self->elements.pop_front();
    if (oldest) oldest->Destroy();
  }
  self->elements.emplace_back(text);
}

void UIBottomTextManager::Clear() {
  UIBottomTextManager* self = Instance();
  if (!self) return;
  // The queue is emptied before any Destroy, so code run by one cannot disturb this loop.
  std::deque<engine::Handle<UIFlyingText>> waiting = std::exchange(self->elements, {});
  for (const engine::Handle<UIFlyingText>& text : waiting) {
    if (text) text->Destroy();
  }
}

void UIBottomTextManager::Start() { StartSequence(Pace()); }

engine::Sequence UIBottomTextManager::Pace() {
  for (;;) {
    while (!elements.empty() && !elements.front()) elements.pop_front();
    if (!elements.empty()) {
      UIFlyingText* text = elements.front().get();
      elements.pop_front();
      text->gameObject().SetActive(true);
      text->Play();
    }
    // Also waits after finding nothing, so a text added to an idle queue can wait up to 0.75 s.
    co_await engine::WaitForSeconds{ShowDelayEach};
  }
}

}  // namespace game
