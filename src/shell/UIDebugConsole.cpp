/*
 * Keeps a bounded list of console lines and a two-state zoom, and merges layout changes into one
 * rebuild on the next frame. Start records the size and position that zooming goes back to, so
 * they have to be set before it runs.
 */
#include "shell/UIDebugConsole.h"

#include "engine/Scene.h"

namespace game {

void UIDebugConsole::Start() {
  if (!UIText_ButtonZoom) {
    engine::Destroy(&gameObject());
    instance_.Reset();
    return;
  }
  *UIText_ButtonZoom = "Phóng to";
  Maximized = false;
  normalSize_ = Size;
  normalPosition_ = Position;
}

void UIDebugConsole::OnDestroy() {
  // A newer console may hold the handle by now, so this one drops only its own registration.
  if (instance_.get() == this) instance_.Reset();
}

void UIDebugConsole::AddLine(std::string text) {
  if (MaxCapacity < 1 && lines_.empty()) return;
  while (!lines_.empty() && static_cast<int>(lines_.size()) >= MaxCapacity) lines_.pop_front();
  lines_.push_back(std::move(text));
  RebuildNextFrame();
}

void UIDebugConsole::OnClickZoom() {
  if (!Maximized) {
    if (UIText_ButtonZoom) *UIText_ButtonZoom = "Thu nhỏ";
    Size = MaxSize;
  } else {
    if (UIText_ButtonZoom) *UIText_ButtonZoom = "Phóng to";
    Size = normalSize_;
  }
  Position = normalPosition_;
  Maximized = !Maximized;
  RebuildNextFrame();
}

void UIDebugConsole::OnClickClear() { lines_.clear(); }

void UIDebugConsole::OnClickClose() {
  engine::Destroy(&gameObject());
  instance_.Reset();
}

engine::Sequence UIDebugConsole::RebuildLayout(UIDebugConsole* self) {
  co_await engine::NextFrame{};
  self->rebuildPending_ = false;
  ++self->rebuilds_;
}

void UIDebugConsole::RebuildNextFrame() {
  // Changes made while a rebuild waits share it: 51 lines added within one frame cause one
  // rebuild.
  if (rebuildPending_) return;
  rebuildPending_ = true;
  StartSequence(RebuildLayout(this));
}

}  // namespace game
