#pragma once

#include "engine/Component.h"

namespace game {

// Draws, once when it starts, a closed circle in its object's local horizontal (x, z) plane with
// the object's own line renderer.
class DrawCircle : public engine::Component {
 public:
  float radius = 2;
  int segments = 100;

 protected:
  void Start() override;

 private:
  // Fewer than one segment, or too many to count the closing point, draws nothing.
  void Draw();
};

}  // namespace game
