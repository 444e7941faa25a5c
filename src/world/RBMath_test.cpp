/*
 * Pins down RBMath's angle and vector helpers with fixed inputs. The first two tests turn angles
 * in degrees into eight-way and sixteen-way facings, mostly at sector edges, and sector numbers
 * into steps. The last one checks points placed along or around a position and the signed angle
 * between two points. Each call stands alone, with no state set up before it.
 */
#include "world/RBMath.h"

#include <gtest/gtest.h>

#include <utility>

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
    // The angle runs counterclockwise from 0 up to 360, so (-1, -1) gives 225 here, while
    // GetAngleBetweenVector below gives -135 for the same direction.
    EXPECT_NEAR(a, c.angle, 1e-3) << c.v.x << "," << c.v.y;
    EXPECT_EQ(RBMath::GetDirectionByAngle360(a), c.facing) << a;
  }
  // Sector edges belong to the sector they open.
  EXPECT_EQ(RBMath::GetDirectionByAngle360(22.5f), D::UP_RIGHT);
  // Eight sectors of 45 degrees are centred on their directions: UP_RIGHT opens at 45 - 22.5 =
  // 22.5, and RIGHT wraps through 0 from 337.5.
  EXPECT_EQ(RBMath::GetDirectionByAngle360(22.4f), D::RIGHT);
  EXPECT_EQ(RBMath::GetDirectionByAngle360(337.5f), D::RIGHT);
  EXPECT_EQ(RBMath::GetDirectionByAngle360(337.4f), D::DOWN_RIGHT);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(RBMathTest, SixteenWaySectorsAndTheirSteps) {
  using D = Enum::Direction16;
  // Sixteen sectors are 22.5 degrees wide, so Right spans 348.75 to 11.25 and Up_Right opens at 45
  // - 11.25 = 33.75. A full 360 is accepted and is Right again.
  const std::pair<float, D> edges[] = {{0, D::Right},         {11.24f, D::Right},   {11.25f, D::Up_Down_Right},
                                       {22.5f, D::Up_Down_Right}, {33.75f, D::Up_Right}, {90, D::Up},
                                       {180, D::Left},        {191.25f, D::Down_Up_Left}, {270, D::Down},
                                       {348.74f, D::Down_Up_Right}, {348.75f, D::Right}, {355, D::Right},
                                       {360, D::Right}};
  for (auto [angle, want] : edges) EXPECT_EQ(RBMath::GetDirection16ByAngle360(angle), want) << angle;
  EXPECT_EQ(RBMath::GetDirectionByAngle360(22.5f), Enum::Direction::UP_RIGHT);
  EXPECT_EQ(RBMath::GetDirectionByAngle360(355), Enum::Direction::RIGHT);

  // The numbers go clockwise from down: 4 is left, 8 up, 12 right. In-between steps are not unit
  // length, and numbers outside 0 to 15 give no step.
  const std::pair<int, engine::Vector2> steps[] = {{0, {0, -1}},  {1, {-0.41f, -1}}, {4, {-1, 0}}, {8, {0, 1}},
                                                   {12, {1, 0}}, {15, {0.41f, -1}}, {16, {0, 0}}, {-1, {0, 0}}};
  for (auto [d, want] : steps) EXPECT_EQ(RBMath::Dir16ToDirVector(d), want) << d;
}

TEST(RBMathTest, PointsAlongAndAroundAndAnglesBetween) {
  // The second argument is a direction, not an end point: (3, 4) has length 5, so 10 units along
  // it add (6, 8).
  EXPECT_EQ(RBMath::FindPointInVectorWithDistance({1, 1}, {3, 4}, 10), (engine::Vector2{7, 9}));
  // A direction this short counts as none and the start comes back; normalizing it would have
  // given (1, 11).
  EXPECT_EQ(RBMath::FindPointInVectorWithDistance({1, 1}, {0, 0.000001f}, 10), (engine::Vector2{1, 1}));
  for (int i = 0; i < 50; ++i) {
    engine::Vector2 p = RBMath::GetRandomPointAroundPos({100, 200}, 30);
    EXPECT_GT(p.x, 70);
    EXPECT_LT(p.x, 130);
    EXPECT_GT(p.y, 170);
    EXPECT_LT(p.y, 230);
  }
  EXPECT_EQ(RBMath::GetRandomPointAroundPos({5, 5}, 0), (engine::Vector2{5, 5}));
  EXPECT_NEAR(RBMath::GetAngleBetweenVector({0, 0}, {1, 1}), 45, 1e-4);
  EXPECT_NEAR(RBMath::GetAngleBetweenVector({0, 0}, {-1, -1}), -135, 1e-4);
  EXPECT_NEAR(RBMath::GetAngleBetweenVector({2, 2}, {2, 5}), 90, 1e-4);
  EXPECT_EQ(RBMath::GetAngleBetweenVector({2, 2}, {2, 2}), 0);
}

}  // namespace
}  // namespace game
