/*
 * Steps a test loop by fixed times and checks which picture the flip-book has put on its renderer
 * or its image.
 */
#include "world/objects/AnimatedSprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

struct AnimatedSpriteTest : ::testing::Test {
  engine::TestLoop loop;
  std::vector<std::shared_ptr<engine::Sprite>> owned;

  // Makes pictures 3 high whose widths count up from 4, so "a", "b", "c" are 4, 5 and 6 wide and a
  // size tells which one is drawn. The fixture's own list keeps them alive for the whole test.
  std::vector<engine::AssetHandle<engine::Sprite>> Pictures(std::initializer_list<const char*> names) {
    std::vector<engine::AssetHandle<engine::Sprite>> handles;
    int width = 4;
    for (const char* name : names) {
      owned.push_back(std::make_shared<engine::Sprite>(name, nullptr, engine::PixelRect{0, 0, width++, 3}, 0.5f, 0.f));
      handles.emplace_back(owned.back());
    }
    return handles;
  }
};

TEST_F(AnimatedSpriteTest, LoopsOverItsPicturesAndFreezesWhilePausing) {
  engine::SceneObject* object = loop.scene().CreateObject("Torch");
  // Inactive while being put together, so that the first enable already finds the components and
  // pictures.
  object->SetActive(false);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  auto* flipBook = object->AddComponent<AnimatedSprite>();
  flipBook->SetSprites(Pictures({"a", "b", "c"}));
  flipBook->_Duration = 0.375f;  // an eighth of a second each
  flipBook->_PixelPerfect = true;
  object->SetActive(true);
  std::string shown;
  for (int i = 0; i < 5; ++i) {
    shown += renderer->sprite ? renderer->sprite->name() : "-";
    loop.Step(0.125f);
  }
  // The name is read before each step, so the fifth step has already moved on to "c".
  EXPECT_EQ(shown, "abcab");
  EXPECT_EQ(renderer->size, (engine::Vector2{6, 3})) << "c, pixel perfect";
  flipBook->IsPausing = true;
  loop.Steps(4, 0.125f);
  EXPECT_EQ(renderer->sprite->name(), "c");
  flipBook->IsPausing = false;
  // The index stayed at 2 during the pause and now wraps to 0.
  loop.Step(0.125f);
  EXPECT_EQ(renderer->sprite->name(), "a");
}

TEST_F(AnimatedSpriteTest, WithoutARendererTheImageShowsThePicturesAndWithoutPicturesItWaits) {
  engine::SceneObject* object = loop.scene().CreateObject("Mark");
  object->SetActive(false);
  auto* image = object->AddComponent<engine::Image>();
  auto* flipBook = object->AddComponent<AnimatedSprite>();
  object->SetActive(true);
  loop.Steps(3, 0.125f);
  EXPECT_FALSE(image->sprite);
  flipBook->SetSprites(Pictures({"x", "y"}));
  flipBook->_Duration = 0.25f;
  // The waiting loop finds the pictures and shows "x"; the next step, 0.25 / 2 seconds later,
  // shows "y".
  loop.Step(0.125f);
  loop.Step(0.125f);
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(image->sprite->name(), "y");
}

}  // namespace
}  // namespace game
