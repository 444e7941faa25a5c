#include "ui/core/UIBottomTextManager.h"

#include "engine/SceneObject.h"
#include "ui/core/UIFlyingText.h"

namespace game {

void UIBottomTextManager::AddText(UIFlyingText* text) {
  UIBottomTextManager* self = Instance();
  if (!self || !text) return;
  text->gameObject().SetActive(false);
  self->elements.emplace_back(text);
}

void UIBottomTextManager::Clear() {
  if (UIBottomTextManager* self = Instance()) self->elements.clear();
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
    co_await engine::WaitForSeconds{ShowDelayEach};
  }
}

}  // namespace game
