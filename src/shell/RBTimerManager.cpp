/*
 * Runs an action later through a sequence that waits out the delay, then calls it.
 */
#include "shell/RBTimerManager.h"

namespace game {

engine::Sequence RBTimerManager::Delay(float delay, std::function<void()> action) {
  co_await engine::WaitForSeconds{delay};
  // An empty action still waits, then does nothing.
  if (action) action();
}

void RBTimerManager::SetTimeout(float delay, std::function<void()> action) {
  StartSequence<bool>(Delay(delay, std::move(action)));
}

}  // namespace game
