/*
 * Builds the marker from its registered template, steps the loop so that it starts, and compares
 * the drawn square and the circle's points with the radius and position set. The checks separate
 * storing a value from drawing it: a change shows only after Refresh or after the marker is
 * enabled again.
 */
#include "world/AutoFarmAreaDeco.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/LineRenderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "shell/Object2DFactory.h"
#include "shell/ResetGameState.h"
#include "world/CircleMaker.h"

namespace game {
namespace {

struct AutoFarmAreaDecoTest : ::testing::Test {
  AutoFarmAreaDecoTest() {
    RBDebug::EnableDebug = true;
    Object2DFactory::RegisterTemplates();
    deco = Object2DFactory::Make<AutoFarmAreaDeco>("AutoFarmAreaDeco");
    // Stays null when the template can't be made, so the tests assert the pointers before they use
    // a helper that dereferences them.
    line = deco ? deco->gameObject().GetComponent<engine::LineRenderer>() : nullptr;
  }
  // Templates and game state are shared by the whole process, so they are reset for the next test.
  ~AutoFarmAreaDecoTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }
  engine::Vector2 Square() const { return deco->_Square->DrawnSize(); }
  // The first point of the circle: one step round from the x axis.
  void ExpectCircle(float cx, float cy, float radius) const {
    // A step of 0.01 fits 628 times into 6.283, the length of a turn in radians.
    ASSERT_EQ(line->positionCount(), 628);
    // The first point lies at 0.01 of a turn, about 0.063 radians; with radius 10 round the origin
    // that is near (9.98, 0.63). The float literal matches the type of the maker's step.
    const double theta = 2 * std::numbers::pi * 0.01f;
    EXPECT_NEAR(line->GetPosition(0).x, cx + radius * std::cos(theta), 1e-3);
    EXPECT_NEAR(line->GetPosition(0).y, cy + radius * std::sin(theta), 1e-3);
  }

  engine::TestLoop loop;
  engine::CapturedLog log{"auto_farm_area"};
  AutoFarmAreaDeco* deco = nullptr;
  engine::LineRenderer* line = nullptr;
};

TEST_F(AutoFarmAreaDecoTest, DrawsTheDefaultCircleAndItsSquareOnStartAndRedrawsWhenShownAgain) {
  ASSERT_TRUE(deco && line && deco->_Maker && deco->_Square);
  EXPECT_EQ(line->positionCount(), 0) << "nothing before it starts";
  loop.Step();
  EXPECT_EQ(deco->Radius(), 10);
  EXPECT_EQ(deco->_Square->drawMode, engine::SpriteDrawMode::Sliced);
  EXPECT_EQ(Square(), (engine::Vector2{20, 20}));
  ExpectCircle(0, 0, 10);

  // Position writes the local x and y and puts it back at depth 0.
  deco->transform().localPosition.z = 0.3f;
  deco->SetPosition({500, 300});
  EXPECT_EQ(deco->transform().localPosition, (engine::Vector3{500, 300, 0}));
  EXPECT_EQ(deco->Position(), (engine::Vector2{500, 300}));
  deco->SetRadius(30);
  EXPECT_EQ(Square(), (engine::Vector2{20, 20})) << "a new radius waits for the refresh";
  deco->Refresh();
  EXPECT_EQ(Square(), (engine::Vector2{60, 60}));
  ExpectCircle(500, 300, 30);

  deco->Hide();
  EXPECT_FALSE(deco->gameObject().activeSelf());
  // Radius and position change while the marker is hidden, with no Refresh call, so what is drawn
  // after Show must come from the enabling alone.
  deco->SetRadius(50);
  deco->SetPosition({100, 200});
  deco->Show();
  EXPECT_TRUE(deco->gameObject().activeSelf());
  EXPECT_EQ(Square(), (engine::Vector2{100, 100})) << "enabled again, it refreshes";
  ExpectCircle(100, 200, 50);
  EXPECT_TRUE(log.Text("Error").empty());
}

TEST_F(AutoFarmAreaDecoTest, ABadRadiusCountsAsZeroAndMissingPartsAreSkipped) {
  ASSERT_TRUE(deco);
  loop.Step();
  const float bad[] = {-4, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  for (float radius : bad) {
    // A good radius is drawn before each bad one, so the zero size can't be left over from the
    // round before.
    deco->SetRadius(12);
    deco->Refresh();
    ASSERT_EQ(Square(), (engine::Vector2{24, 24}));
    deco->SetRadius(radius);
    deco->Refresh();
    EXPECT_EQ(deco->Radius(), 0) << radius;
    EXPECT_EQ(Square(), (engine::Vector2{0, 0})) << radius;
    // With radius 0 every point falls on the object's position, here the origin.
    EXPECT_EQ(line->GetPosition(0), (engine::Vector3{0, 0, 0})) << radius;
  }

  // A marker whose object lacks the circle maker and the square still starts, shows and hides.
  auto* bare = loop.scene().CreateObject("Bare")->AddComponent<AutoFarmAreaDeco>();
  loop.Step();
  EXPECT_TRUE(bare->isStarted);
  EXPECT_EQ(bare->Radius(), 0);
  // There is no maker to hold the radius, so the value is dropped and Radius would still give 0.
  bare->SetRadius(5);
  bare->Refresh();
  bare->Hide();
  bare->Show();
  EXPECT_TRUE(bare->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
