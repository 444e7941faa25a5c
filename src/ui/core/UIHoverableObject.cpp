#include "ui/core/UIHoverableObject.h"

#include "engine/Clock.h"

namespace game {

void UIHoverableObject::PointerDown() {
  if (!_Interactable) return;
  pressed_ = true;
  hovered_ = false;
  held_ = 0;
  sinceTick_ = 0;
}

void UIHoverableObject::PointerUp() {
  if (!pressed_) return;
  pressed_ = false;
  const bool hovered = hovered_;
  hovered_ = false;
  held_ = 0;
  Run(hovered ? HoverEnd : Click);
}

void UIHoverableObject::Update() {
  if (!pressed_ || !_Interactable) return;
  const float dt = engine::Time::deltaTime();
  held_ += dt;
  if (held_ < _HoverDuration) return;
  if (!_Continuously) {
    // One hover per hold: the release that follows is neither a click nor another end.
    Run(Hover);
    Run(HoverEnd);
    pressed_ = false;
    held_ = 0;
    return;
  }
  if (hovered_) sinceTick_ += dt;
  hovered_ = true;
  Run(Hover);
  if (sinceTick_ >= _HoverTick) {
    sinceTick_ = 0;
    Run(Tick);
  }
}

}  // namespace game
