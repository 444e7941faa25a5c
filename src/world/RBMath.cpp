#include "world/RBMath.h"

#include <cmath>

namespace game {

float RBMath::GetAngle360WithXAxis(engine::Vector2 v) {
  float angle = std::atan2(v.y, v.x) * 57.29578f;
  return angle < 0 ? angle + 360 : angle;
}

Enum::Direction RBMath::GetDirectionByAngle360(float a) {
  using D = Enum::Direction;
  if (a >= 22.5f && a < 67.5f) return D::UP_RIGHT;
  if (a >= 67.5f && a < 112.5f) return D::UP;
  if (a >= 112.5f && a < 157.5f) return D::UP_LEFT;
  if (a >= 157.5f && a < 202.5f) return D::LEFT;
  if (a >= 202.5f && a < 247.5f) return D::DOWN_LEFT;
  if (a >= 247.5f && a < 292.5f) return D::DOWN;
  if (a >= 292.5f && a < 337.5f) return D::DOWN_RIGHT;
  return D::RIGHT;
}

}  // namespace game
