#include "shell/DrawCircle.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "engine/LineRenderer.h"
#include "engine/SceneObject.h"

namespace game {

void DrawCircle::Start() { Draw(); }

void DrawCircle::Draw() {
  auto* line = gameObject().GetComponent<engine::LineRenderer>();
  if (!line) return;
  if (segments < 1 || segments == INT_MAX) {
    line->SetPositionCount(0);
    return;
  }
  // The line renderer takes world points: the local ones are placed by the object's position
  // and scale.
  const engine::Vector3 at = transform().position();
  const engine::Vector3 scale = transform().lossyScale();
  line->SetPositionCount(segments + 1);
  for (int i = 0; i <= segments; ++i) {
    const double angle = i * 2 * std::numbers::pi / segments;
    const double x = std::cos(angle) * radius;
    const double z = std::sin(angle) * radius;
    line->SetPosition(i, {static_cast<float>(at.x + scale.x * x), at.y, static_cast<float>(at.z + scale.z * z)});
  }
}

}  // namespace game
