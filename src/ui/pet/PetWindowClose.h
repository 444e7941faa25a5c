#pragma once

#include "engine/Handle.h"

namespace game {

// The close button of a small companion window raises its Close.
template <class W>
void BindPetWindowClose(W& window) {
  engine::Handle<W> self(&window);
  if (window.UIButton_Close) window.UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto raise = self->Close) raise();
  });
}

}  // namespace game
