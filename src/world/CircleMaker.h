#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class LineRenderer;
}

namespace game {

// Draws a circle of `Radius` round its object with its line renderer, a point every `ThetaScale`
// radians, as many points as fit in one turn; the points keep going round by that step, so a
// step that does not divide a turn draws the circle several times over.
class CircleMaker : public engine::Component {
 public:
  static constexpr float PointSize = 2.0f;

  float ThetaScale = 0.01f;
  float Radius = 10;
  float LineWidth = 1.0f;

  void Render() { Draw(); }

 protected:
  void Awake() override;

 private:
  // A step that is not above 0, or gives too many points or none, draws nothing.
  void Draw();

  engine::Handle<engine::LineRenderer> line_;
};

}  // namespace game
