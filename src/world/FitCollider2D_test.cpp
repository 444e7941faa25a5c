/*
 * Checks that the box takes the drawn size, moves by the pivot and is clicked where it then
 * stands. The fixture lays screen pixels onto equal world points and supplies a sprite of 20 by 10
 * whose own pivot is its corner. Clicked plays a press and a release over two frames and tells
 * whether the handler ran.
 */
#include "world/FitCollider2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Picture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/TestLoop.h"
#include "shell/Global.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

struct FitCollider2DTest : ::testing::Test {
  FitCollider2DTest() {
    ResetGameState();
    engine::SceneObject* eye = loop.scene().CreateObject("MainCamera");
    eye->transform().localPosition = {640, 360, -10};  // screen pixels onto the same world point
    Global::MainCamera = eye->AddComponent<engine::Camera>();
  }
  ~FitCollider2DTest() override {
    engine::Input::Reset();
    ResetGameState();
  }
  // Compares with the count before the press, so calls can follow one another within a test.
  bool Clicked(engine::Vector2 at) {
    int before = clicks;
    engine::Input::PointerDown(at);
    loop.Step(0.02f);
    engine::Input::PointerUp();
    loop.Step(0.02f);
    return clicks > before;
  }

  engine::TestLoop loop;
  // The picture is 32 by 32 with four bytes a pixel, larger than the sprite's rectangle, so a box
  // that took the picture's size would fail the test.
  std::shared_ptr<engine::Sprite> sprite = std::make_shared<engine::Sprite>(
      "gate_0", std::make_shared<engine::Picture>("gate", 32, 32, std::vector<std::uint8_t>(32 * 32 * 4)),
      engine::PixelRect{0, 0, 20, 10}, 0.f, 0.f);
  int clicks = 0;
};

TEST_F(FitCollider2DTest, TheBoxTakesTheSpritesSizeMovedByThePivotAndReportsClicks) {
  engine::SceneObject* gate = loop.scene().CreateObject("Gate");
  gate->transform().localPosition = {300, 300, 0};
  auto* renderer = gate->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::AssetHandle<engine::Sprite>(sprite);
  auto* box = gate->AddComponent<engine::BoxCollider2D>();
  auto* fit = gate->AddComponent<FitCollider2D>();
  fit->OnClick = [this] { ++clicks; };
  loop.Step(0.02f);
  EXPECT_EQ(box->size, (engine::Vector2{20, 10}));
  EXPECT_EQ(box->offset, (engine::Vector2{10, 5}));
  // The picture stands up and right of its corner pivot, and so does the box.
  EXPECT_TRUE(Clicked({318, 308}));
  // The offset of 10, 5 puts the box over x 300 to 320 and y 300 to 310. This point lies outside
  // it, though a box centred on the object would hold it.
  EXPECT_FALSE(Clicked({296, 298}));

  // Sliced drawing uses the renderer's own size instead of the sprite's, so the box must grow to
  // 40 by 40. The pivot 0, 1 then moves it by 0 and 40.
  renderer->drawMode = engine::SpriteDrawMode::Sliced;
  renderer->size = {40, 40};
  fit->Pivot = {0, 1};
  loop.Step(0.02f);
  EXPECT_EQ(box->size, (engine::Vector2{40, 40}));
  EXPECT_EQ(box->offset, (engine::Vector2{0, 40}));
}

}  // namespace
}  // namespace game
