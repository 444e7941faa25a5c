/*
 * Plays queued messages one after another through a single running sequence. AddMessage appends
 * and starts Play only when none is running; Play shows the front, awaits Scroll, removes it and
 * repeats until the queue is empty. The front entry stays queued while on screen, so an empty
 * queue is what hides the label.
 */
#include "ui/core/UISystemNotification.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Clock.h"

namespace game {

void UISystemNotification::AddMessage(std::string text) {
  // The front one is on screen and keeps its time.
  if (queue_.size() > kMaxWaiting) queue_.erase(queue_.begin() + 1);
  queue_.push_back(std::move(text));
  if (playing_ == 0 || !sequences().Running(playing_)) playing_ = StartSequence(Play(this));
}

void UISystemNotification::ShowFront() {
  if (!UIText_Message) return;
  UIText_Message->gameObject().SetActive(!queue_.empty());
  UIText_Message->SetText(queue_.empty() ? std::string() : queue_.front());
}

// The text's own rect is its laid-out width: the labels are not measured by their glyphs.
engine::Sequence UISystemNotification::Scroll(UISystemNotification* self) {
  engine::RectTransform* rect = self->UIText_Message ? self->UIText_Message->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (rect) {
    const engine::Vector2 start = rect->anchoredPosition;
    const float targetX = -rect->rect().width;
    const float dx = targetX - start.x;
    const float run = self->Velocity > 0 ? std::abs(dx) / self->Velocity : 0;
    if (run > 0 && std::isfinite(run)) {
      float elapsed = 0;
      for (;;) {
        co_await engine::NextFrame{};
        // The label can go away during the wait; rect belongs to its object and must not be
        // touched after that.
        if (!self->UIText_Message) co_return;
        elapsed += engine::Time::deltaTime();
        const float x = start.x + dx * (elapsed / run);
        if (x < targetX) break;
        rect->anchoredPosition = {x, start.y};
      }
    }
    // One label serves all messages, and the next Scroll reads its start from here; left at the
    // far end, it would have no way to go.
    rect->anchoredPosition = start;
  }
  if (self->DelayTime > 0) co_await engine::WaitForSeconds{self->DelayTime};
}

engine::Sequence UISystemNotification::Play(UISystemNotification* self) {
  while (!self->queue_.empty()) {
    self->ShowFront();
    co_await Scroll(self);
    self->queue_.pop_front();
    // The next one starts the frame after.
    co_await engine::NextFrame{};
  }
  self->ShowFront();
}

}  // namespace game
