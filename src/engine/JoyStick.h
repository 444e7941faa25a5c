#pragma once

#include <cmath>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The on-screen stick: while a finger holds it, its deflection from the centre (x right, y up, at
// most 1 long); zero once released. The platform, the console and tests move it.
class JoyStick : public Component {
 public:
  Vector2 direction() const { return direction_; }
  bool held() const { return held_; }

  // Longer deflections are cut to the rim.
  void Hold(Vector2 deflection) {
    float length = std::sqrt(deflection.x * deflection.x + deflection.y * deflection.y);
    if (length > 1) deflection = {deflection.x / length, deflection.y / length};
    direction_ = deflection;
    held_ = true;
  }
  void Release() {
    direction_ = {};
    held_ = false;
  }

 private:
  Vector2 direction_;
  bool held_ = false;
};

}  // namespace engine
