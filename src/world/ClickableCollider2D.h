#pragma once

#include <functional>

#include "shell/NXBehaviour.h"

namespace game {

// Reports a click on its object's box collider: press and release both on it, it the front-most
// collider under the pointer each time, and the pointer not over the user interface. The world
// views bind OnClick.
class ClickableCollider2D : public NXBehaviour {
 public:
  std::function<void()> OnClick;

 protected:
  void Update() override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool UnderPointer() const;

  bool pressed_ = false;
};

}  // namespace game
