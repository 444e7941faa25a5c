/*
 * Fills the object's line renderer with points round its world position; nothing is drawn until
 * Awake has found the renderer.
 */
#include "world/CircleMaker.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "engine/LineRenderer.h"
#include "engine/SceneObject.h"

namespace game {

void CircleMaker::Awake() { line_ = gameObject().GetComponent<engine::LineRenderer>(); }

void CircleMaker::Draw() {
  engine::LineRenderer* line = line_.get();
  if (!line) return;
  constexpr double kTurn = 2 * std::numbers::pi;
  double count = ThetaScale > 0 ? std::floor(kTurn / ThetaScale) : 0;
  // A tiny step can give a count beyond int, and the cast below would then be undefined.
  if (!(count >= 1 && count <= INT_MAX)) {
    line->SetPositionCount(0);
    return;
  }
  int n = static_cast<int>(count);
  line->startWidth = LineWidth;
  line->endWidth = LineWidth;
  line->SetPositionCount(n);
  engine::Vector3 at = transform().position();
  for (int i = 0; i < n; ++i) {
    // The angle advances by 0.01 of a turn at the default step, so 628 points go round 6.28 times.
    double theta = (i + 1) * kTurn * ThetaScale;
    line->SetPosition(i, {static_cast<float>(Radius * std::cos(theta) + at.x),
                          static_cast<float>(Radius * std::sin(theta) + at.y), 0});
  }
}

}  // namespace game
