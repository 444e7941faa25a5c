#pragma once

#include "engine/Button.h"
#include "engine/Handle.h"

namespace game {

// Each click of the button runs the window's method while the window lives; no button, no binding.
template <class T>
void BindClick(const engine::Handle<engine::Button>& button, T* window, void (T::*method)()) {
  if (!button) return;
  engine::Handle<T> self(window);
  button->onClick.Subscribe([self, method] {
    if (T* w = self.get()) (w->*method)();
  });
}

}  // namespace game
