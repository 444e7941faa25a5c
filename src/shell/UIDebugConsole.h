#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "shell/NXBehaviour.h"

namespace game {

// The on-screen debug console: the model of its lines, zoom state and buttons. The window that
// draws it comes with its template.
class UIDebugConsole : public NXBehaviour {
 public:
  static UIDebugConsole* Instance() { return instance_.get(); }

  // The zoom button's text; absent when the template has none, and then the console removes itself.
  std::optional<std::string> UIText_ButtonZoom;
  engine::Vector2 MaxSize;
  int MaxCapacity = 50;
  bool Maximized = false;
  // The window's current size and position.
  engine::Vector2 Size;
  engine::Vector2 Position;

  // The lines under the console, oldest first (the line template not counted).
  const std::deque<std::string>& Lines() const { return lines_; }
  void AddLine(std::string text);
  void OnClickZoom();
  void OnClickClear();
  void OnClickClose();
  // Set when a change waits for the layout to be rebuilt on the next frame.
  bool LayoutRebuildPending() const { return rebuildPending_; }
  int LayoutRebuilds() const { return rebuilds_; }

 protected:
  void Awake() override { instance_ = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void RebuildNextFrame();
  static engine::Sequence RebuildLayout(UIDebugConsole* self);

  std::deque<std::string> lines_;
  engine::Vector2 normalSize_;
  engine::Vector2 normalPosition_;
  bool rebuildPending_ = false;
  int rebuilds_ = 0;
  static inline engine::Handle<UIDebugConsole> instance_;
};

}  // namespace game
