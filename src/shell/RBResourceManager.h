#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Archive.h"
#include "engine/Asset.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

// Lifetime of a cache entry.
enum class RBResourceCacheType { CachedUntilChangeScene = 0, CachedPermenently = 1 };

// Kind of queued load.
enum class ItemType { Archive = 0, Asset = 1, SubAssets = 2 };

// One queued asynchronous load.
struct WaitingItem {
  ItemType Type = ItemType::Archive;
  // The archive name (Archive) or the asset key (Asset, SubAssets).
  std::string Name;
  RBResourceCacheType CacheType = RBResourceCacheType::CachedUntilChangeScene;
  std::type_index ResultType = typeid(engine::Archive);
  // Asset, SubAssets: archive name, asset name, "True" or "False" for remove-archive-after-loading.
  std::vector<std::string> Params;
  // The purges done when it was queued: its completion is dropped after a later purge.
  std::uint64_t PurgeCount = 0;
};

// One cached archive.
class CachedArchive {
 public:
  std::string Name;
  std::shared_ptr<engine::Archive> Bundle;  // null once let go
  RBResourceCacheType CacheType = RBResourceCacheType::CachedUntilChangeScene;
  std::int32_t ReferenceCount = 0;

  std::string ToString() const;
  void Dispose();
};

// Sub-assets by name. The handles never keep an asset alive: the entry's OwnedSubAssets do.
using SubAssetMap = std::map<std::string, engine::AssetHandle<engine::Asset>, std::less<>>;

// One cached asset.
class RBResource {
 public:
  RBResource(std::string name, RBResourceCacheType cacheType, std::shared_ptr<engine::Asset> asset)
      : Name(std::move(name)), CacheType(cacheType), Asset(std::move(asset)) {}

  std::string Name;  // the asset key
  RBResourceCacheType CacheType = RBResourceCacheType::CachedUntilChangeScene;
  std::shared_ptr<engine::Asset> Asset;
  std::shared_ptr<SubAssetMap> SubAssets = std::make_shared<SubAssetMap>();
  std::vector<std::shared_ptr<engine::Asset>> OwnedSubAssets;

  // Empties the shared SubAssets map too, so whoever still holds it finds nothing.
  void Dispose();
};

// The archive and asset cache: archives from Global.WebPath("Data/<name>") with reference counts,
// assets taken out of them, one queued load started per frame, and the purge at each map change.
// It owns everything it caches; callers get AssetHandles, which resolve to nothing once a purge or
// a release let the asset go. Main thread only.
//
// The asset operations take the requested type T: engine::Sprite and engine::SoundClip load
// pictures and sounds, anything else the raw entry; engine::Asset, the general type, accepts
// whatever the archive gives.
class RBResourceManager : public NXBehaviour {
 public:
  static RBResourceManager* Instance() { return instance_.get(); }
  // "<archive>_<asset>"
  static std::string AssetKey(std::string_view archive, std::string_view asset);

  std::deque<WaitingItem> WaitToBeLoadedItems;
  std::set<std::string, std::less<>> WaitToBeLoadedItemsByName;
  std::map<std::string, CachedArchive, std::less<>> Cache_Archives;
  std::map<std::string, RBResource, std::less<>> Cache_Resources;

  // Archives.
  bool HasBundle(std::string_view name) const;
  void LoadArchive(std::string_view name, RBResourceCacheType cacheType = RBResourceCacheType::CachedUntilChangeScene);
  engine::AssetHandle<engine::Archive> GetArchive(std::string_view name);
  engine::Sequence LoadArchiveAsync(std::string name,
                                    RBResourceCacheType cacheType = RBResourceCacheType::CachedUntilChangeScene);
  void ReleaseBundle(std::string_view name);

  // Assets.
  bool HasAsset(std::string_view key) const;
  bool HasAsset(std::string_view archive, std::string_view asset) const;

  template <class T = engine::Asset>
  bool LoadAsset(std::string_view archive, std::string_view asset, bool removeArchive,
                 RBResourceCacheType cacheType = RBResourceCacheType::CachedUntilChangeScene) {
    return LoadNow(archive, asset, removeArchive, cacheType, typeid(T), false);
  }
  template <class T = engine::Asset>
  bool LoadAssetWithSubAssets(std::string_view archive, std::string_view asset, bool removeArchive,
                              RBResourceCacheType cacheType = RBResourceCacheType::CachedUntilChangeScene) {
    return LoadNow(archive, asset, removeArchive, cacheType, typeid(T), true);
  }
  template <class T = engine::Asset>
  engine::Sequence LoadAssetAsync(std::string archive, std::string asset, bool removeArchive,
                                  std::function<void(bool)> callback,
                                  RBResourceCacheType cacheType = RBResourceCacheType::CachedUntilChangeScene) {
    return LoadLater(engine::Handle<RBResourceManager>(this), ItemType::Asset, std::move(archive), std::move(asset),
                     removeArchive, std::move(callback), cacheType, typeid(T));
  }
  template <class T = engine::Asset>
  engine::Sequence LoadAssetWithSubAssetsAsync(std::string archive, std::string asset, bool removeArchive,
                                               std::function<void(bool)> callback,
                                               RBResourceCacheType cacheType = RBResourceCacheType::CachedUntilChangeScene) {
    return LoadLater(engine::Handle<RBResourceManager>(this), ItemType::SubAssets, std::move(archive),
                     std::move(asset), removeArchive, std::move(callback), cacheType, typeid(T));
  }

  template <class T = engine::Asset>
  engine::AssetHandle<T> GetAsset(std::string_view archive, std::string_view asset) {
    const RBResource* r = FindAsset(archive, asset);
    return r ? engine::AssetHandle<T>(std::dynamic_pointer_cast<T>(r->Asset)) : engine::AssetHandle<T>();
  }
  template <class T = engine::Asset>
  engine::AssetHandle<T> GetSubAsset(std::string_view archive, std::string_view asset, std::string_view subAsset) {
    return FindSubAsset(archive, asset, subAsset).template As<T>();
  }
  // Runs a load, adding one to `ended` however it ends: finished, failed or stopped with its host.
  static engine::Sequence CountedLoad(engine::Sequence load, std::shared_ptr<int> ended);

  // The entry's own map (shared, not copied), or null.
  std::shared_ptr<const SubAssetMap> GetSubAssets(std::string_view archive, std::string_view asset);

  // The purge before a new map: drops every entry not cached permanently, the queue and the
  // pending names.
  void OnSceneChanged();
  std::uint64_t purgeCount() const { return purgeCount_; }

  static engine::AssetKind KindFor(std::type_index type);
  static std::string TypeName(std::type_index type);

 protected:
  void Awake() override { instance_ = this; }
  void Start() override;

 private:
  bool LoadNow(std::string_view archive, std::string_view asset, bool removeArchive, RBResourceCacheType cacheType,
               std::type_index type, bool withSubAssets);
  static engine::Sequence LoadLater(engine::Handle<RBResourceManager> self, ItemType kind, std::string archive,
                                    std::string asset, bool removeArchive, std::function<void(bool)> callback,
                                    RBResourceCacheType cacheType, std::type_index type);
  static engine::Sequence LoadArchiveLater(engine::Handle<RBResourceManager> self, std::string name,
                                           RBResourceCacheType cacheType);
  engine::Sequence ServeQueue();
  void StartItem(WaitingItem item);
  void OnArchiveOpened(const WaitingItem& item, std::shared_ptr<engine::Archive> archive, const std::string& error);
  void OnAssetLoaded(const WaitingItem& item, std::vector<std::shared_ptr<engine::Asset>> objects);
  // Adds an archive opened for `name`: an existing entry gains a reference (and the new copy is
  // closed), a null one is not cached, otherwise a new entry with one reference.
  void AddArchive(const std::string& name, std::shared_ptr<engine::Archive> archive, RBResourceCacheType cacheType);
  void LetGoOfArchive(std::string_view name);
  std::shared_ptr<engine::Archive> OpenArchiveFile(std::string_view name);
  // Where the archive's file is, or empty with a debug line when the name or address is refused.
  std::filesystem::path ArchivePath(std::string_view name);
  // The cached entry, or null after an error line: the archive's when it is not loaded, else
  // `missing`, given the asset's key and then the sub-asset.
  const RBResource* Cached(std::string_view archive, std::string_view asset, std::string_view missing,
                           std::string_view subAsset = {});
  const RBResource* FindAsset(std::string_view archive, std::string_view asset);
  engine::AssetHandle<engine::Asset> FindSubAsset(std::string_view archive, std::string_view asset,
                                                  std::string_view subAsset);
  static bool Accepts(std::type_index wanted, const engine::Asset& asset);
  bool Pending(std::string_view name) const { return WaitToBeLoadedItemsByName.contains(name); }

  std::uint64_t purgeCount_ = 0;
  static inline engine::Handle<RBResourceManager> instance_;
};

}  // namespace game
