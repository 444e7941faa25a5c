/*
 * Wires the close button to a copy of Close, which may therefore destroy the hub.
 */
#include "ui/inventory/UIWelfare.h"

namespace game {

void UIWelfare::Start() {
  engine::Handle<UIWelfare> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> close = self->Close) close();
  });
}

}  // namespace game
