/*
 * Checks how a renderer answers known and unknown layer names, which lists SortingLayers accepts,
 * and how the drawn size follows the draw mode and the life of the sprite. The fixture supplies a
 * scene object with a renderer and a two-layer list.
 */
#include "engine/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Scene.h"
#include "engine/SortingLayers.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"

namespace engine {
namespace {

struct SpriteRendererTest : ::testing::Test {
  // The layer list is shared by the whole process, so the destructor resets it to keep "2D Object"
  // out of later tests.
  SpriteRendererTest() { SortingLayers::Set({"Default", "2D Object"}); }
  ~SpriteRendererTest() override { SortingLayers::Reset(); }
  TestLoop loop;
  CapturedLog log{"sprite_renderer"};
  // Must follow loop, which its initializer uses. It runs before the constructor body sets the
  // layers, which is fine because a new renderer starts on "Default".
  SpriteRenderer* renderer = loop.scene().CreateObject("hero")->AddComponent<SpriteRenderer>();
};

TEST_F(SpriteRendererTest, SortingLayersAreNamedAndAnUnknownNameFallsBackToDefault) {
  EXPECT_EQ(renderer->sortingLayerName(), "Default");
  struct Case {
    const char* name;
    bool known;
    const char* after;
  };
  // A known name comes before each unknown one, so the fall to "Default" is a real change and not
  // the starting state.
  for (const Case& c : {Case{"2D Object", true, "2D Object"}, Case{"2D object", false, "Default"},
                        Case{"2D Object", true, "2D Object"}, Case{"", false, "Default"}}) {
    EXPECT_EQ(renderer->SetSortingLayerName(c.name), c.known) << c.name;
    EXPECT_EQ(renderer->sortingLayerName(), c.after) << c.name;
  }
  EXPECT_NE(log.Text("Error").find("Unknown sorting layer '2D object' for the renderer of 'hero'"), std::string::npos);

  // The list itself: in order, distinct, "Default" always there.
  EXPECT_EQ(SortingLayers::IndexOf("2D Object"), 1);
  EXPECT_EQ(SortingLayers::IndexOf("UI"), -1);
  EXPECT_FALSE(SortingLayers::Set({"2D Object"}));
  EXPECT_FALSE(SortingLayers::Set({"Default", "2D Object", "2D Object"}));
  // Both refused calls left the fixture's list as it was.
  EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "2D Object"}));
}

TEST_F(SpriteRendererTest, SimpleDrawsThePixelSizeAndSlicedItsOwnSize) {
  auto picture = std::make_shared<Picture>("hero", 64, 64, std::vector<std::uint8_t>(64 * 64 * 4));
  // The rectangle is smaller than the 64x64 picture, so 24x40 can only come from the sprite's own
  // rectangle.
  auto sprite = std::make_shared<Sprite>("hero_0", picture, PixelRect{8, 0, 24, 40}, 0.5f, 0.0f);
  renderer->sprite = AssetHandle<Sprite>(sprite);
  EXPECT_EQ(renderer->DrawnSize(), (Vector2{24, 40}));
  renderer->drawMode = SpriteDrawMode::Sliced;
  renderer->size = {100, 30};
  EXPECT_EQ(renderer->DrawnSize(), (Vector2{100, 30}));
  renderer->drawMode = SpriteDrawMode::Simple;
  sprite->Destroy();
  EXPECT_EQ(renderer->DrawnSize(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace engine
