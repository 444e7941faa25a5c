/*
 * Checks which sprite a dropped item ends up with and how its landing turn runs, in a MonsterWorld
 * stepped by hand. The fixture caches the map sprite sheet first; Drop then makes an item from its
 * template and starts the picture's load.
 */
#include "world/objects/DropItemAnimation2D.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "world/objects/MonsterTestSupport.h"

namespace game {
namespace {

constexpr const char* kMapSprites = "Resources/Item/MapSprite.rpk";

struct DropItemAnimation2DTest : ::testing::Test {
  DropItemAnimation2DTest() {
    world.cache->LoadArchive(kMapSprites, RBResourceCacheType::CachedPermenently);
    world.cache->LoadAssetWithSubAssets<engine::Sprite>(kMapSprites, "MapSprite", true,
                                                        RBResourceCacheType::CachedPermenently);
  }
  DropItemAnimation2D* Drop(const std::string& view, const std::string& bundle = kMapSprites) {
    engine::SceneObject* item = engine::Templates::Instantiate("World/Item", nullptr);
    if (!item) return nullptr;
    auto* drop = item->GetComponent<DropItemAnimation2D>();
    ItemData data;
    data.ItemID = 7;
    data.MapSpriteBundleDir = bundle;
    data.MapSpriteAtlasName = "MapSprite";
    data.View = view;
    drop->SetData(data);
    drop->StartSequence(drop->DoActionAsync());
    return drop;
  }
  testing::MonsterWorld world;
};

TEST_F(DropItemAnimation2DTest, ShowsTheItemsGroundPictureOrTheDefaultOne) {
  // The first row finds its sprite; the others miss by sprite name, by an empty archive path and
  // by an archive that is not cached.
  struct Case {
    const char *view, *bundle, *shown;
  } cases[] = {{"MapSprite_2", kMapSprites, "MapSprite_2"},
               {"nothing", kMapSprites, "hoicham_nho"},
               {"MapSprite_2", "", "hoicham_nho"},
               {"MapSprite_2", "Resources/Item/Missing.rpk", "hoicham_nho"}};
  for (const Case& c : cases) {
    DropItemAnimation2D* drop = Drop(c.view, c.bundle);
    ASSERT_TRUE(drop && drop->Body);
    world.Step();
    engine::Sprite* picture = drop->Body->sprite.get();
    ASSERT_NE(picture, nullptr) << c.view << " " << c.bundle;
    EXPECT_EQ(picture->name(), c.shown) << c.view << " " << c.bundle;
    EXPECT_EQ(drop->Body->drawMode, engine::SpriteDrawMode::Sliced);
    // Scale stays 1, so the size is that of the sprite's own rect.
    EXPECT_EQ(drop->Body->size, (engine::Vector2{16, 16}));
  }
}

TEST_F(DropItemAnimation2DTest, ALandingItemTurnsFrom135DegreesToNoneInFiveStepsOfATenthOfASecond) {
  DropItemAnimation2D* drop = Drop("MapSprite_0");
  ASSERT_NE(drop, nullptr);
  auto id = drop->StartSequence(drop->DoRotateAsync(135, 0, 0.5f, 5));
  // The sequence runs up to its first wait inside StartSequence, so the first angle is already one
  // step on: 135 - 135 * 0.1 / 0.5 = 108.
  std::vector<float> angles{drop->LocalAngle};
  for (int i = 0; i < 5; ++i) {
    world.Step(0.1f);
    angles.push_back(drop->LocalAngle);
  }
  // 27 degrees less per step; the fifth angle is the exact end value, and the last one shows that
  // it stays there.
  std::vector<float> expected{108, 81, 54, 27, 0, 0};
  ASSERT_EQ(angles.size(), expected.size());
  for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], expected[i], 1e-3) << i;
  EXPECT_FALSE(drop->sequences().Running(id));
}

}  // namespace
}  // namespace game
