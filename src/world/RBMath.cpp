/*
 * Converts vectors to angles, angles to eight- or sixteen-way facings and facings back to vectors,
 * and offsets points by a distance or at random. Only the random offset keeps state between calls,
 * a generator seeded once.
 */
#include "world/RBMath.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace game {

float RBMath::GetAngle360WithXAxis(engine::Vector2 v) {
  float angle = std::atan2(v.y, v.x) * 57.29578f;
  // atan2 gives -180 to 180, so straight down comes as -90 and becomes 270.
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
  // RIGHT spans the wrap at 0 and 360, and also takes whatever lies outside the sectors above.
  return D::RIGHT;
}

Enum::Direction16 RBMath::GetDirection16ByAngle360(float a) {
  // Sector k (from 11.25 degrees, 22.5 wide) faces 11 - k, counted down through 0 to 15.
  static constexpr int kFacing[15] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13};
  // For 90 degrees k = 3 matches, from 78.75 to 101.25, and gives facing 8, Up.
  for (int k = 0; k < 15; ++k) {
    const float low = 11.25f + 22.5f * static_cast<float>(k);
    if (a >= low && a < low + 22.5f) return static_cast<Enum::Direction16>(kFacing[k]);
  }
  return Enum::Direction16::Right;
}

engine::Vector2 RBMath::Dir16ToDirVector(int d) {
  static constexpr float kX[16] = {0, -0.41f, -1, -1, -1, -1, -1, -0.41f, 0, 0.41f, 1, 1, 1, 1, 1, 0.41f};
  static constexpr float kY[16] = {-1, -1, -1, -0.41f, 0, 0.41f, 1, 1, 1, 1, 1, 0.41f, 0, -0.41f, -1, -1};
  if (d < 0 || d > 15) return {};
  return {kX[d], kY[d]};
}

engine::Vector2 RBMath::FindPointInVectorWithDistance(engine::Vector2 p, engine::Vector2 v, float distance) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  // A near-zero length would make the division below meaningless.
  if (length <= 0.00001f) return p;
  return {p.x + v.x / length * distance, p.y + v.y / length * distance};
}

engine::Vector2 RBMath::GetRandomPointAroundPos(engine::Vector2 p, float radius) {
  static std::mt19937 generator{std::random_device{}()};
  // Written as a negation so that NaN is caught as well.
  if (!(radius > 0)) return p;
  std::uniform_real_distribution<float> draw(0, radius);
  const float a = draw(generator), b = draw(generator), c = draw(generator), d = draw(generator);
  return {p.x + a - b, p.y + c - d};
}

float RBMath::GetAngleBetweenVector(engine::Vector2 from, engine::Vector2 to) {
  const double x = static_cast<double>(to.x) - from.x;
  const double y = static_cast<double>(to.y) - from.y;
  const double lengths = std::sqrt(x * x + y * y);  // times |(1, 0)|
  if (lengths < 1e-15) return 0;
  // Rounding could push the quotient just past 1, where acos gives NaN.
  const double cosine = std::clamp(x / lengths, -1.0, 1.0);
  const double angle = std::acos(cosine) * 57.29578;
  // acos only covers 0 to 180, so the sign comes from y.
  return static_cast<float>(to.y < from.y ? -angle : angle);
}

}  // namespace game
