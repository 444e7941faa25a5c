#include "world/RBMath.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RBMathTest, AnglesFromTheXAxisWithYUpAndTheirFacings) {
  using D = Enum::Direction;
  struct Case {
    engine::Vector2 v;
    float angle;
    D facing;
  };
  const Case cases[] = {
      {{1, 0}, 0, D::RIGHT},        {{1, 1}, 45, D::UP_RIGHT},    {{0, 1}, 90, D::UP},
      {{-1, 1}, 135, D::UP_LEFT},   {{-1, 0}, 180, D::LEFT},      {{-1, -1}, 225, D::DOWN_LEFT},
      {{0, -1}, 270, D::DOWN},      {{1, -1}, 315, D::DOWN_RIGHT},
  };
  for (const Case& c : cases) {
    float a = RBMath::GetAngle360WithXAxis(c.v);
    EXPECT_NEAR(a, c.angle, 1e-3) << c.v.x << "," << c.v.y;
    EXPECT_EQ(RBMath::GetDirectionByAngle360(a), c.facing) << a;
  }
  // Sector edges belong to the sector they open.
  EXPECT_EQ(RBMath::GetDirectionByAngle360(22.5f), D::UP_RIGHT);
  EXPECT_EQ(RBMath::GetDirectionByAngle360(22.4f), D::RIGHT);
  EXPECT_EQ(RBMath::GetDirectionByAngle360(337.5f), D::RIGHT);
  EXPECT_EQ(RBMath::GetDirectionByAngle360(337.4f), D::DOWN_RIGHT);
}

}  // namespace
}  // namespace game
