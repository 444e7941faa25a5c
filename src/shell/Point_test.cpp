#include "shell/Point.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace game {
namespace {

TEST(PointTest, PackedIntegerKeepsLowHalfUnsignedAndHighHalfSigned) {
  struct Case {
    std::int32_t dw;
    std::int32_t x, y;
  };
  const Case cases[] = {
      {0x0003FFFF, 65535, 3},
      {-1, 65535, -1},
      {0x00010000, 0, 1},
      {std::numeric_limits<std::int32_t>::min(), 0, -32768},
      {0x7FFF8000, 32768, 32767},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Point(c.dw), Point(c.x, c.y)) << std::hex << c.dw;
  }
}

TEST(PointTest, FromPointFRoundsEachCoordinate) {
  struct Case {
    const char* name;
    Point (*convert)(PointF);
    PointF in;
    Point out;
  };
  const Case cases[] = {
      {"Round", Point::Round, {2.5f, -3.5f}, {2, -4}},
      {"Round", Point::Round, {0.5f, 1.5f}, {0, 2}},
      {"Round", Point::Round, {-2.5f, 2.51f}, {-2, 3}},
      {"Round", Point::Round, {-0.4f, 7.49f}, {0, 7}},
      {"Ceiling", Point::Ceiling, {1.2f, -1.2f}, {2, -1}},
      {"Ceiling", Point::Ceiling, {3.0f, -0.5f}, {3, 0}},
      {"Truncate", Point::Truncate, {1.9f, -1.9f}, {1, -1}},
      {"Round", Point::Round, {-2147483648.0f, 2147483520.0f}, {std::numeric_limits<std::int32_t>::min(), 2147483520}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.convert(c.in), c.out) << c.name << " of (" << c.in.X << ", " << c.in.Y << ")";
  }
}

TEST(PointTest, CoordinateOutsideInt32IsAnOverflow) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const PointF bad[] = {{2147483648.0f, 0}, {0, -2147483904.0f}, {nan, 0}, {0, inf}};
  for (auto convert : {Point::Round, Point::Ceiling, Point::Truncate}) {
    for (PointF p : bad) EXPECT_THROW(convert(p), std::overflow_error) << p.X << ", " << p.Y;
  }
}

TEST(PointTest, ValueBehaviour) {
  Point p(3, -4);
  EXPECT_FALSE(p.IsEmpty());
  p.Offset(-3, 4);
  EXPECT_TRUE(p.IsEmpty());
  EXPECT_NE(Point(1, 2), Point(2, 1));

  PointF f = Point(7, -8);
  EXPECT_EQ(f, PointF(7.0f, -8.0f));
  EXPECT_TRUE(PointF(0.0f, -0.0f).IsEmpty());
  // Equal values must hash alike, signed zeros included.
  EXPECT_EQ(std::hash<PointF>{}(PointF(0.0f, 1.5f)), std::hash<PointF>{}(PointF(-0.0f, 1.5f)));
  EXPECT_EQ(std::hash<Point>{}(Point(-5, 9)), std::hash<Point>{}(Point(-5, 9)));
}

}  // namespace
}  // namespace game
