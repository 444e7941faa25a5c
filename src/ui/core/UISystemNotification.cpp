#include "ui/core/UISystemNotification.h"

#include "engine/SceneObject.h"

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

engine::Sequence UISystemNotification::Play(UISystemNotification* self) {
  while (!self->queue_.empty()) {
    self->ShowFront();
    co_await engine::WaitForSeconds{kShowSeconds};
    self->queue_.pop_front();
  }
  self->ShowFront();
}

}  // namespace game
