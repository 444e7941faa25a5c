#include "ui/hud/HudSlide.h"

#include "engine/Clock.h"

namespace game {

engine::Sequence SlidePanel(engine::Handle<engine::RectTransform> rect, engine::Vector2 from, engine::Vector2 to,
                            float duration, std::function<void()> done) {
  if (!rect) co_return;
  rect->anchoredPosition = from;
  float elapsed = 0;
  while (true) {
    co_await engine::NextFrame{};
    if (!rect) co_return;
    elapsed += engine::Time::deltaTime();
    // Also a duration of 0 or no number: the slide is over on its first frame.
    if (!(elapsed < duration)) break;
    const float t = elapsed / duration;
    rect->anchoredPosition = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
  }
  rect->anchoredPosition = to;
  if (done) done();
}

}  // namespace game
