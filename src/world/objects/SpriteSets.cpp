/*
 * Finds, loads and gives back sprite sets through the shared resource manager. Load first settles
 * which archive `taken` holds a reference to, and only then loads the pictures if they are not
 * cached. The purge count stored with a reference tells Load and Release whether it still counts.
 */
#include "world/objects/SpriteSets.h"

#include "engine/SoundClip.h"
#include "engine/Sprite.h"

namespace game::SpriteSets {

std::shared_ptr<const SubAssetMap> Cached(const std::string& archive, const std::string& asset) {
  RBResourceManager* cache = RBResourceManager::Instance();
  if (!cache || !cache->HasAsset(archive, asset)) return nullptr;
  return cache->GetSubAssets(archive, asset);
}

engine::Sequence Load(std::string archive, std::string asset, std::function<void()> needToLoad,
                      std::shared_ptr<ArchiveReference> taken) {
  RBResourceManager* cache = RBResourceManager::Instance();
  if (!cache) co_return;
  // Read before the archive is loaded below, since afterwards the entry would exist either way.
  bool had = cache->Cache_Archives.contains(archive);
  bool holding = taken && taken->Taken && taken->Archive == archive && taken->PurgeCount == cache->purgeCount();
  if (taken && taken->Taken && !holding) Release(*taken);
  if (!holding) {
    // One reference whichever way the archive is found: the cached entry's, or the new one's.
    if (had) cache->GetArchive(archive);
    else cache->LoadArchive(archive, RBResourceCacheType::CachedUntilChangeScene);
    // Recorded only if the archive really got into the cache, so a failed load leaves nothing to
    // give back.
    if (taken && cache->Cache_Archives.contains(archive)) *taken = {archive, true, cache->purgeCount()};
  }
  if (had && cache->HasAsset(archive, asset)) co_return;
  if (needToLoad) needToLoad();
  if (!cache->HasBundle(archive)) co_return;
  cache->LoadAssetWithSubAssets<engine::Sprite>(archive, asset, false, RBResourceCacheType::CachedUntilChangeScene);
}

void Release(ArchiveReference& taken) {
  RBResourceManager* cache = RBResourceManager::Instance();
  if (taken.Taken && cache && cache->purgeCount() == taken.PurgeCount) cache->ReleaseBundle(taken.Archive);
  // Cleared in every case, so a second release does nothing.
  taken = {};
}

void LoadClip(const std::string& archive, const std::string& name) {
  RBResourceManager* cache = RBResourceManager::Instance();
  if (name.empty() || archive.empty() || !cache || cache->HasAsset(archive, name)) return;
  cache->LoadAsset<engine::SoundClip>(archive, name, false, RBResourceCacheType::CachedUntilChangeScene);
}

}  // namespace game::SpriteSets
