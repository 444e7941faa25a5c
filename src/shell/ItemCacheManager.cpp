/*
 * Looks an item up in the game data and waits until its map sprite set is in the resource cache.
 */
#include "shell/ItemCacheManager.h"

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Sprite.h"
#include "shell/RBResourceManager.h"

namespace game {

engine::Sequence ItemCacheManager::LoadSprites(std::int32_t itemID) {
  const ItemData* item = Loader::Items.Find(itemID);
  if (!item || item->MapSpriteBundleDir.empty()) co_return;
  // Without a resource cache there is nothing to wait for, so the sequence ends early.
  RBResourceManager* cache = RBResourceManager::Instance();
  if (!cache) co_return;
  co_await cache->LoadAssetWithSubAssetsAsync<engine::Sprite>(item->MapSpriteBundleDir, item->MapSpriteAtlasName, true,
                                                              nullptr, RBResourceCacheType::CachedUntilChangeScene);
}

}  // namespace game
