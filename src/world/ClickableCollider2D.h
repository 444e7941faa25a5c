#pragma once

#include <functional>

#include "shell/NXBehaviour.h"

namespace game {

// A press and a release on an object's box collider: it the front-most collider under the pointer
// each time, and the pointer not over the user interface.
class ColliderClick {
 public:
  // Once a frame; true on the release that completes a click.
  bool Step(const engine::Component& owner);
  void Cancel() { pressed_ = false; }

 private:
  static bool UnderPointer(const engine::Component& owner);
  bool pressed_ = false;
};

// Reports a click on its object's box collider. The world views bind OnClick.
class ClickableCollider2D : public NXBehaviour {
 public:
  std::function<void()> OnClick;

 protected:
  void Update() override;
  void OnDisable() override { click_.Cancel(); }

 private:
  ColliderClick click_;
};

}  // namespace game
