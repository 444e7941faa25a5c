#pragma once

#include <utility>

namespace game {

// Runs a callback member when it is set, through a copy: the handler may replace itself or close
// the object that holds it.
template <class F, class... Args>
void Raise(const F& callback, Args&&... args) {
  F copy = callback;
  if (copy) copy(std::forward<Args>(args)...);
}

}  // namespace game
