#pragma once

#include <functional>

namespace game {

// Runs an animator's notification on a copy, so that a hook replacing itself stays alive to its end.
inline void RaiseHook(const std::function<void()>& hook) {
  if (!hook) return;
  auto copy = hook;
  copy();
}

}  // namespace game
