/*
 * Moves a HUD panel between two places over several frames, as coroutines. SlidePanelWithButtons
 * hides both buttons, prepares the closure that shows one of them again, and waits for SlidePanel,
 * which does the moving and calls that closure last. If the panel goes away midway, the closure
 * does not run and both buttons stay hidden.
 */
#include "ui/hud/HudSlide.h"

#include "engine/Clock.h"
#include "engine/SceneObject.h"

namespace game {

engine::Sequence SlidePanel(engine::Handle<engine::RectTransform> rect, engine::Vector2 from, engine::Vector2 to,
                            float duration, std::function<void()> done) {
  if (!rect) co_return;
  rect->anchoredPosition = from;
  float elapsed = 0;
  while (true) {
    co_await engine::NextFrame{};
    // The panel can go away during the wait, so the handle is tested again before use.
    if (!rect) co_return;
    elapsed += engine::Time::deltaTime();
    // Also a duration of 0 or no number: the slide is over on its first frame.
    if (!(elapsed < duration)) break;
    const float t = elapsed / duration;
    rect->anchoredPosition = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
  }
  // The loop stops short of the end: with 0.3 s and frames of 0.125 s it last places the panel at
  // 0.25 s and leaves at 0.375 s.
  rect->anchoredPosition = to;
  if (done) done();
}

namespace {

void SetButtonShown(const engine::Handle<engine::Button>& button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

}  // namespace

engine::Sequence SlidePanelWithButtons(engine::Handle<engine::RectTransform> rect, engine::Vector2 from,
                                       engine::Vector2 to, engine::Vector2 visible, float duration,
                                       engine::Handle<engine::Button> show, engine::Handle<engine::Button> hide) {
  SetButtonShown(show, false);
  SetButtonShown(hide, false);
  const float dx = to.x - visible.x;
  const float dy = to.y - visible.y;
  // Compares squared distances, so ends less than 0.00001 units apart count as the same place.
  const bool atVisible = dx * dx + dy * dy < 1e-10f;
  // Named before the wait: a capturing lambda inside the co_await expression is freed twice.
  std::function<void()> done = [show, hide, atVisible] {
    SetButtonShown(hide, atVisible);
    SetButtonShown(show, !atVisible);
  };
  engine::Sequence slide = SlidePanel(std::move(rect), from, to, duration, std::move(done));
  co_await std::move(slide);
}

}  // namespace game
