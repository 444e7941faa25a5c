/*
 * Shows elapsed time frame by frame; both callbacks are taken by value, so the coroutine holds
 * them across its waits.
 */
#include "world/TimedAnimation.h"

#include "engine/Clock.h"

namespace game {

engine::Sequence TimedAnimation(float duration, std::function<void(float elapsed)> show, std::function<void()> end) {
  float elapsed = 0;
  show(elapsed);
  co_await engine::NextFrame{};
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    show(elapsed);
    co_await engine::NextFrame{};
  }
  end();
}

}  // namespace game
