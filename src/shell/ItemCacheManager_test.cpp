/*
 * Builds a small sprite archive and two item records, then runs LoadSprites on a real scene. It
 * checks what lands in the resource cache, and that items without sprites queue no load.
 */
#include "shell/ItemCacheManager.h"

#include <gtest/gtest.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Sprite.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/RBResourceManager.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using json = nlohmann::json;

const auto Config = engine::ConfigUnder;

// dir is declared before loop because the loop's configuration uses its path. The component
// pointers belong to the scene and do not own anything.
struct ItemCacheTest : ::testing::Test {
  ItemCacheTest() {
    std::filesystem::create_directories(dir / "builtin/Data");
    // The picture is 4 by 2 pixels, and the sheet cuts it into two sprites of 2 by 2.
    engine::testsupport::MakeZip(
        dir / "builtin/Data/drops.rpk",
        json::array({{{"name", "coin.png"}, {"png", {{"width", 4}, {"height", 2}, {"rgba", {250, 200, 0, 255}}}}},
                     {{"name", "coin.sheet.xml"},
                      {"text",
                       "<sheet><sprite name=\"coin_0\" x=\"0\" y=\"0\" width=\"2\" height=\"2\"/>"
                       "<sprite name=\"coin_1\" x=\"2\" y=\"0\" width=\"2\" height=\"2\"/></sheet>"}}}));
    ItemData coin;
    coin.ItemID = 7;
    coin.MapSpriteBundleDir = "drops.rpk";
    coin.MapSpriteAtlasName = "coin";
    Loader::Items.Set(7, coin);
    // A known item whose archive name stays empty.
    ItemData plain;
    plain.ItemID = 8;
    Loader::Items.Set(8, plain);
    cache = loop.scene().CreateObject("RBResourceManager")->AddComponent<RBResourceManager>();
    items = loop.scene().CreateObject("ItemCacheManager")->AddComponent<ItemCacheManager>();
    loop.Step();
    // LoadSprites expects the archive to be cached already.
    cache->LoadArchive("drops.rpk");
  }
  ~ItemCacheTest() override { ResetGameState(); }

  engine::testsupport::TempFolder dir;
  engine::TestLoop loop{Config(dir.path())};
  RBResourceManager* cache = nullptr;
  ItemCacheManager* items = nullptr;
};

TEST_F(ItemCacheTest, WaitsForTheItemsMapSpriteSetAndLetsItsArchiveGo) {
  ASSERT_EQ(ItemCacheManager::Instance(), items);
  auto id = items->StartSequence(items->LoadSprites(7));
  // The sequence has run to its first wait and is still loading.
  EXPECT_TRUE(items->sequences().Running(id));
  ASSERT_TRUE(engine::testsupport::StepUntil(loop, [&] { return !items->sequences().Running(id); }));
  auto subs = cache->GetSubAssets("drops.rpk", "coin");
  ASSERT_TRUE(subs);
  EXPECT_EQ(subs->size(), 2u);
  // The cache key is the archive name and the asset name joined by an underscore.
  EXPECT_EQ(cache->Cache_Resources.at("drops.rpk_coin").CacheType, RBResourceCacheType::CachedUntilChangeScene);
  EXPECT_FALSE(cache->Cache_Archives.at("drops.rpk").Bundle) << "let go after loading";
}

TEST_F(ItemCacheTest, AnUnknownItemOrOneWithoutMapSpritesEndsAtOnce) {
  // 8 is known but has no archive, 9 is unknown. Both end inside StartSequence, without a frame
  // passing.
  for (std::int32_t item : {8, 9}) {
    auto id = items->StartSequence(items->LoadSprites(item));
    EXPECT_FALSE(items->sequences().Running(id)) << item;
  }
  EXPECT_TRUE(cache->WaitToBeLoadedItems.empty());
}

}  // namespace
}  // namespace game
