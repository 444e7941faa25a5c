#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "shell/NXBehaviour.h"

namespace game {

// A handle that drags its frame along with the pointer: a press on the handle starts the drag; a
// step that would put a corner of the frame off the screen is taken back.
class UIDragablePanel : public NXBehaviour {
 public:
  engine::Handle<engine::RectTransform> frame;

 protected:
  void Update() override;
  void OnDisable() override { dragging_ = false; }

 private:
  static bool Contains(const engine::Rect& r, engine::Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
  }
  bool dragging_ = false;
  engine::Vector2 last_;
};

}  // namespace game
