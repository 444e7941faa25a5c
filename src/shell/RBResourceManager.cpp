/*
 * Loads archives and the assets inside them into two name-keyed maps, either at once or through a
 * queue that starts one item per frame. An asynchronous request puts an item in the queue and its
 * name in a pending set, then looks again each frame until the result is cached or the name is no
 * longer pending. Erasing that name is what ends a wait without a result, so a path that finishes
 * or gives up a queued load must erase it. The purge raises a counter that queued items carry a
 * copy of, which lets late completions be recognised and dropped.
 */
#include "shell/RBResourceManager.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Application.h"
#include "engine/SafePath.h"
#include "engine/SoundClip.h"
#include "engine/Sprite.h"
#include "engine/WebRequest.h"
#include "shell/Global.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/RBDebug.h"

namespace game {

namespace {

const char* CacheTypeText(RBResourceCacheType t) {
  return t == RBResourceCacheType::CachedPermenently ? "CachedPermenently" : "CachedUntilChangeScene";
}

// The argument order differs: kNoBundle takes the asset first and the archive second, the other
// two take the archive first.
constexpr const char* kNoBundle = "Load asset {0} from bundle {1} error -> No corresponding Bundle found.";
constexpr const char* kNoAsset = "Can not find Asset, Bundle = {0}, Asset = {1}, Type = {2}, FullName = {3}";
constexpr const char* kNoSubAssets = "Can not find SubAssets, Bundle = {0}, Asset = {1}, Type = {2}, FullName = {3}";

}  // namespace

std::string CachedArchive::ToString() const {
  return fmt::format("Name: {0}, CacheType: {1}, RefCount: {2}", Name, CacheTypeText(CacheType), ReferenceCount);
}

// Drops only this entry's pointer. Closing the archive is a separate Unload call, which the purge
// makes before it comes here.
void CachedArchive::Dispose() {
  Name.clear();
  Bundle.reset();
}

void RBResource::Dispose() {
  Name.clear();
  Asset.reset();
  // Cleared before the pointer is dropped: reset alone would leave a map handed out by
  // GetSubAssets filled.
  if (SubAssets) SubAssets->clear();
  SubAssets.reset();
  OwnedSubAssets.clear();
}

std::string RBResourceManager::AssetKey(std::string_view archive, std::string_view asset) {
  return fmt::format("{0}_{1}", archive, asset);
}

// Compares exact types, so a class derived from Sprite would be loaded as Raw, and so is the
// general engine::Asset.
engine::AssetKind RBResourceManager::KindFor(std::type_index type) {
  if (type == typeid(engine::Sprite)) return engine::AssetKind::Sprite;
  if (type == typeid(engine::SoundClip)) return engine::AssetKind::Sound;
  return engine::AssetKind::Raw;
}

std::string RBResourceManager::TypeName(std::type_index type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer that the caller must free. On failure the mangled
  // name is used instead, and free accepts the null pointer.
  char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : type.name();
  std::free(plain);
  return name;
}

// typeid on the reference gives the object's dynamic type, and it must equal the wanted type
// exactly: a derived type is refused unless engine::Asset was asked for.
bool RBResourceManager::Accepts(std::type_index wanted, const engine::Asset& asset) {
  return wanted == typeid(engine::Asset) || std::type_index(typeid(asset)) == wanted;
}

// Until this has run, asynchronous requests only pile up in the queue; the synchronous loads do
// not depend on it.
void RBResourceManager::Start() { StartSequence(ServeQueue()); }

// ---- archives

bool RBResourceManager::HasBundle(std::string_view name) const { return Cache_Archives.contains(name); }

std::filesystem::path RBResourceManager::ArchivePath(std::string_view name) {
  // Tested before the name is joined to "Data/", so "../builtin/Data/perm.rpk" or "/etc/perm.rpk"
  // ends here and is not turned into a path.
  if (!engine::IsSafeRelativeName(name)) {
    RBDebug::LogError("Load archive {0} refused -> the name must be relative and stay inside Data/", name);
    return {};
  }
  std::string address = Global::WebPath("Data/" + std::string(name), false);
  // Archives are opened as files, so an address of any other kind has no path to give back.
  if (engine::WebRequest::KindOf(address) != engine::WebRequest::AddressKind::Local) {
    RBDebug::LogError("Load archive {0} failed -> {1} is not a local file", name, address);
    return {};
  }
  return engine::WebRequest::LocalPath(address);
}

// Turns a refused name and a throwing open into the same null result. AddArchive does not cache
// null, so a failed load leaves no entry behind.
std::shared_ptr<engine::Archive> RBResourceManager::OpenArchiveFile(std::string_view name) {
  std::filesystem::path path = ArchivePath(name);
  if (path.empty()) return nullptr;
  try {
    return engine::Archive::OpenFile(path);
  } catch (const std::exception& e) {
    RBDebug::LogError("Load archive {0} failed -> {1}", name, e.what());
    return nullptr;
  }
}

void RBResourceManager::AddArchive(const std::string& name, std::shared_ptr<engine::Archive> archive,
                                   RBResourceCacheType cacheType) {
  auto it = Cache_Archives.find(name);
  if (it != Cache_Archives.end()) {
    // The entry may have appeared while an asynchronous open was under way, for example through
    // LoadArchive. The cached copy stays, this call's cacheType is ignored, and the count rises
    // even if `archive` is null.
    ++it->second.ReferenceCount;
    if (archive) archive->Unload(true);
    return;
  }
  if (!archive) return;
  Cache_Archives.emplace(name, CachedArchive{name, std::move(archive), cacheType, 1});
}

// Opens the file only when no entry has this name. An entry whose Bundle was let go still counts
// as present: it gains a reference and is not reopened.
void RBResourceManager::LoadArchive(std::string_view name, RBResourceCacheType cacheType) {
  auto it = Cache_Archives.find(name);
  if (it != Cache_Archives.end()) {
    ++it->second.ReferenceCount;
    return;
  }
  AddArchive(std::string(name), OpenArchiveFile(name), cacheType);
}

// Each successful lookup adds a reference, which the caller gives back with ReleaseBundle. The
// count rises even when the entry's Bundle is null and the handle resolves to nothing.
engine::AssetHandle<engine::Archive> RBResourceManager::GetArchive(std::string_view name) {
  auto it = Cache_Archives.find(name);
  if (it == Cache_Archives.end()) return {};
  ++it->second.ReferenceCount;
  return engine::AssetHandle<engine::Archive>(it->second.Bundle);
}

engine::Sequence RBResourceManager::LoadArchiveAsync(std::string name, RBResourceCacheType cacheType) {
  // The handle replaces the raw `this`, so the coroutine can notice between frames that the
  // manager has gone. The name is passed by value because the wait can outlast the caller's
  // string.
  return LoadArchiveLater(engine::Handle<RBResourceManager>(this), std::move(name), cacheType);
}

engine::Sequence RBResourceManager::LoadArchiveLater(engine::Handle<RBResourceManager> self, std::string name,
                                                     RBResourceCacheType cacheType) {
  if (!self) co_return;
  if (auto it = self->Cache_Archives.find(name); it != self->Cache_Archives.end()) {
    ++it->second.ReferenceCount;
    co_return;
  }
  // Only the first request for a name queues it; later ones wait for the same load.
  bool mine = !self->Pending(name);
  if (mine) {
    self->WaitToBeLoadedItems.push_back(
        WaitingItem{ItemType::Archive, name, cacheType, typeid(engine::Archive), {}, self->purgeCount_});
    self->WaitToBeLoadedItemsByName.insert(name);
  }
  while (self && !self->HasBundle(name) && self->Pending(name)) co_await engine::NextFrame{};
  // The reference made when the archive was added belongs to the request that queued it.
  if (!mine && self) {
    // Looked up again because a failed load or a purge leaves no entry. With two requests in one
    // frame, AddArchive sets the count to 1 for the first and this line makes it 2 for the second.
    if (auto it = self->Cache_Archives.find(name); it != self->Cache_Archives.end()) ++it->second.ReferenceCount;
  }
}

// Only lowers the count. Reaching zero closes nothing: the archive stays usable until a purge or a
// load with removeArchive.
void RBResourceManager::ReleaseBundle(std::string_view name) {
  if (name.empty()) return;
  auto it = Cache_Archives.find(name);
  if (it == Cache_Archives.end()) return;
  --it->second.ReferenceCount;
}

void RBResourceManager::LetGoOfArchive(std::string_view name) {
  auto it = Cache_Archives.find(name);
  if (it == Cache_Archives.end() || !it->second.Bundle) return;
  // Unload(false) closes the archive but leaves the assets already taken from it alive. The map
  // entry stays, so HasBundle remains true while Bundle is null.
  it->second.Bundle->Unload(false);
  it->second.Bundle.reset();
}

// ---- assets

bool RBResourceManager::HasAsset(std::string_view key) const { return Cache_Resources.contains(key); }

bool RBResourceManager::HasAsset(std::string_view archive, std::string_view asset) const {
  return HasAsset(AssetKey(archive, asset));
}

// The result says whether a load was carried out, not whether the asset was cached: a missing or
// mistyped asset is logged and still gives true. False means no archive entry, an asset already
// cached, an archive let go, or an exception.
bool RBResourceManager::LoadNow(std::string_view archive, std::string_view asset, bool removeArchive,
                                RBResourceCacheType cacheType, std::type_index type, bool withSubAssets) {
  try {
    if (withSubAssets) RBDebug::Log("Begin load subassets of Bundle = " + std::string(archive) + " - Asset = " + std::string(asset));
    auto it = Cache_Archives.find(archive);
    if (it == Cache_Archives.end()) {
      RBDebug::LogError(kNoBundle, asset, archive);
      return false;
    }
    std::string key = AssetKey(archive, asset);
    // Returns before removeArchive is looked at, so an asset that is already cached leaves its
    // archive open.
    if (Cache_Resources.contains(key)) return false;
    if (!it->second.Bundle) {
      // Frees any asynchronous waiters on this key, since a closed archive cannot deliver the
      // asset.
      WaitToBeLoadedItemsByName.erase(key);
      return false;
    }
    engine::Archive& bundle = *it->second.Bundle;
    if (withSubAssets) {
      auto objects = bundle.LoadAssetWithSubAssets(asset, KindFor(type));
      if (objects.empty() || !Accepts(type, *objects.front())) {
        RBDebug::LogError(kNoSubAssets, archive, asset, TypeName(type), key);
      } else {
        // The first object becomes the entry's main asset. It is copied rather than moved because
        // the loop below still needs it.
        RBResource r{key, cacheType, objects.front()};
        for (auto& o : objects) {
          (*r.SubAssets)[o->name()] = engine::AssetHandle<engine::Asset>(o);
          // Moved last, after the name and the handle have been taken from `o`. If two objects
          // share a name, the map keeps the later one while both stay owned.
          r.OwnedSubAssets.push_back(std::move(o));
        }
        Cache_Resources.emplace(key, std::move(r));
      }
    } else {
      auto object = bundle.LoadAsset(asset, KindFor(type));
      if (!object || !Accepts(type, *object))
        RBDebug::LogError(kNoAsset, archive, asset, TypeName(type), key);
      else
        Cache_Resources.emplace(key, RBResource{key, cacheType, std::move(object)});
    }
    // Reached after a failed lookup too, so the archive is let go whether or not the asset was
    // found.
    if (removeArchive) LetGoOfArchive(archive);
    return true;
  } catch (...) {
    RBDebug::LogError("Load asset failed, Bundle = {0}, Asset = {1}", archive, asset);
    RBDebug::LogException(std::current_exception());
    return false;
  }
}

// Without an archive entry the callback is not called at all. With the asset already cached it is
// called with false before any wait. Otherwise it runs once the wait ends, even if that was
// because the load failed, a purge came or the manager went away.
engine::Sequence RBResourceManager::LoadLater(engine::Handle<RBResourceManager> self, ItemType kind,
                                              std::string archive, std::string asset, bool removeArchive,
                                              std::function<void(bool)> callback, RBResourceCacheType cacheType,
                                              std::type_index type) {
  if (!self) co_return;
  if (!self->HasBundle(archive)) {
    RBDebug::LogError(kNoBundle, asset, archive);
    co_return;
  }
  std::string key = AssetKey(archive, asset);
  if (self->HasAsset(key)) {
    if (callback) callback(false);
    co_return;
  }
  // Archive names and asset keys share one pending set. A second request for a key adds nothing to
  // the queue, so the first one's kind, type, cacheType and removeArchive decide how it is loaded.
  bool mine = !self->Pending(key);
  if (mine) {
    self->WaitToBeLoadedItems.push_back(WaitingItem{kind, key, cacheType, type,
                                                    {archive, asset, removeArchive ? "True" : "False"},
                                                    self->purgeCount_});
    self->WaitToBeLoadedItemsByName.insert(key);
  }
  while (self && !self->HasAsset(key) && self->Pending(key)) co_await engine::NextFrame{};
  // True tells the caller that its own request did the load, whether or not the asset arrived.
  if (callback) callback(mine);
}

const RBResource* RBResourceManager::Cached(std::string_view archive, std::string_view asset,
                                            std::string_view missing, std::string_view subAsset) {
  if (!HasBundle(archive)) {
    RBDebug::LogError("No bundle -> {0} found", archive);
    return nullptr;
  }
  std::string key = AssetKey(archive, asset);
  auto it = Cache_Resources.find(key);
  if (it == Cache_Resources.end()) {
    // Both arguments are passed whatever the text uses: the sub-asset message names {1} and {0},
    // the others only {0}.
    RBDebug::LogError(missing, key, subAsset);
    return nullptr;
  }
  // Points into the map. Insertions leave it valid, but the purge may erase the entry, so it must
  // not be kept across frames.
  return &it->second;
}

const RBResource* RBResourceManager::FindAsset(std::string_view archive, std::string_view asset) {
  return Cached(archive, asset, "Get Asset -> {0} faild -> No corresponding Asset found.");
}

engine::AssetHandle<engine::Asset> RBResourceManager::FindSubAsset(std::string_view archive, std::string_view asset,
                                                                   std::string_view subAsset) {
  const RBResource* entry =
      Cached(archive, asset, "Get SubAsset -> {1} faild -> No corresponding parent Asset {0} found.", subAsset);
  if (!entry) return {};
  // The RBResource constructor creates the map, so an entry loaded without sub-assets has an empty
  // one and ends in the "not found" branch.
  auto sub = entry->SubAssets->find(subAsset);
  if (sub == entry->SubAssets->end()) {
    RBDebug::LogError("Get SubAsset -> {0} faild -> No corresponding SubAsset found inside Asset {1}.", subAsset,
                      entry->Name);
    return {};
  }
  // The entry can outlive the object, for example after Unload(true) on its archive: the name is
  // still there but the handle resolves to nothing.
  if (!sub->second) {
    RBDebug::LogError("Get SubAsset -> {0} faild -> SubAsset is NULL.", subAsset);
    return {};
  }
  return sub->second;
}

std::shared_ptr<const SubAssetMap> RBResourceManager::GetSubAssets(std::string_view archive, std::string_view asset) {
  const RBResource* entry = Cached(archive, asset, "Get SubAssets faild -> No corresponding parent Asset {0} found.");
  // An asset loaded without sub-assets gives an empty map; null means that the archive or the
  // asset has no entry.
  return entry ? entry->SubAssets : nullptr;
}

// ---- the queue

engine::Sequence RBResourceManager::ServeQueue() {
  for (;;) {
    if (!WaitToBeLoadedItems.empty()) {
      // The item leaves the queue here, but its name stays pending until completion, so a repeated
      // request in the meantime still joins this load. The loop does not wait for the result, so
      // several loads can be in progress.
      WaitingItem item = std::move(WaitToBeLoadedItems.front());
      WaitToBeLoadedItems.pop_front();
      StartItem(std::move(item));
    }
    co_await engine::NextFrame{};
  }
}

// The completions capture a handle to the manager and a copy of the item, because they can run in
// a later frame, when this call has ended and the manager may be gone. Every exit that starts no
// load erases the pending name.
void RBResourceManager::StartItem(WaitingItem item) {
  engine::Handle<RBResourceManager> self(this);
  if (item.Type == ItemType::Archive) {
    std::filesystem::path path = ArchivePath(item.Name);
    if (path.empty()) {
      WaitToBeLoadedItemsByName.erase(item.Name);
      return;
    }
    try {
      engine::Archive::OpenFileAsync(path, [self, item](std::shared_ptr<engine::Archive> archive, std::string error) {
        if (self) {
          self->OnArchiveOpened(item, std::move(archive), error);
        } else if (archive) {
          // With the manager gone there is no cache to own the archive, so it is closed here.
          archive->Unload(true);
        }
      });
    } catch (const std::exception& e) {
      RBDebug::LogError("Load archive {0} failed -> {1}", item.Name, e.what());
      WaitToBeLoadedItemsByName.erase(item.Name);
    }
    return;
  }
  const std::string& archive = item.Params.at(0);
  const std::string& asset = item.Params.at(1);
  auto it = Cache_Archives.find(archive);
  // The archive had an entry when the request was made, but a load with removeArchive may have let
  // it go since then.
  if (it == Cache_Archives.end() || !it->second.Bundle) {
    WaitToBeLoadedItemsByName.erase(item.Name);
    return;
  }
  try {
    auto bundle = it->second.Bundle;
    engine::AssetKind kind = KindFor(item.ResultType);
    if (item.Type == ItemType::SubAssets) {
      RBDebug::Log("Begin load subassets of Bundle = " + archive + " - Asset = " + asset);
      bundle->LoadAssetWithSubAssetsAsync(asset, kind, [self, item](std::vector<std::shared_ptr<engine::Asset>> all) {
        if (self) self->OnAssetLoaded(item, std::move(all));
      });
    } else {
      bundle->LoadAssetAsync(asset, kind, [self, item](std::shared_ptr<engine::Asset> one) {
        std::vector<std::shared_ptr<engine::Asset>> all;
        // A null result becomes an empty vector, which OnAssetLoaded reports as not found, so
        // single assets and sub-assets share one completion.
        if (one) all.push_back(std::move(one));
        if (self) self->OnAssetLoaded(item, std::move(all));
      });
    }
  } catch (...) {
    RBDebug::LogError("Load asset failed, Bundle = {0}, Asset = {1}", archive, asset);
    RBDebug::LogException(std::current_exception());
    // Nothing will complete it: its waiters must not wait for ever.
    WaitToBeLoadedItemsByName.erase(item.Name);
  }
}

void RBResourceManager::OnArchiveOpened(const WaitingItem& item, std::shared_ptr<engine::Archive> archive,
                                        const std::string& error) {
  // Returns without erasing the name: a request made after the purge may have queued the same name
  // again, and its waiters depend on it.
  if (item.PurgeCount != purgeCount_) {
    // Queued before a later purge: that purge already let go of it and of its waiters.
    if (archive) archive->Unload(true);
    return;
  }
  if (!archive) RBDebug::LogError("Load archive {0} failed -> {1}", item.Name, error);
  AddArchive(item.Name, std::move(archive), item.CacheType);
  WaitToBeLoadedItemsByName.erase(item.Name);
}

void RBResourceManager::OnAssetLoaded(const WaitingItem& item, std::vector<std::shared_ptr<engine::Asset>> objects) {
  // An item queued at count 0 and completed after one purge compares 0 with 1 and stops here,
  // before it can cache anything, let go of the archive or erase a newer request's name.
  if (item.PurgeCount != purgeCount_) return;  // what it took is dropped with `objects`
  const std::string& archive = item.Params.at(0);
  const std::string& asset = item.Params.at(1);
  bool removeArchive = item.Params.at(2) == "True";
  std::string type = TypeName(item.ResultType);
  // In both branches an entry already made by a synchronous load of the same key is kept and the
  // new objects are dropped.
  if (item.Type == ItemType::Asset) {
    if (objects.empty() || !Accepts(item.ResultType, *objects.front()))
      RBDebug::LogError(kNoAsset, archive, asset, type, item.Name);
    else if (!Cache_Resources.contains(item.Name))
      Cache_Resources.emplace(item.Name, RBResource{item.Name, item.CacheType, objects.front()});
  } else {
    if (objects.empty() || !Accepts(item.ResultType, *objects.front())) {
      RBDebug::LogError(kNoSubAssets, archive, asset, type, item.Name);
    } else if (!Cache_Resources.contains(item.Name)) {
      RBResource r{item.Name, item.CacheType, objects.front()};
      for (auto& o : objects) {
        // Skips objects of another type. The first one has already passed this check, so it stays
        // in the map and remains the main asset.
        if (!Accepts(item.ResultType, *o)) continue;
        (*r.SubAssets)[o->name()] = engine::AssetHandle<engine::Asset>(o);
        r.OwnedSubAssets.push_back(std::move(o));
      }
      Cache_Resources.emplace(item.Name, std::move(r));
    }
  }
  if (removeArchive) LetGoOfArchive(archive);
  WaitToBeLoadedItemsByName.erase(item.Name);
}

// ---- the purge

void RBResourceManager::OnSceneChanged() {
  ++purgeCount_;
  // The names are copied first because erasing an entry while iterating over the map itself would
  // invalidate the iterator.
  std::vector<std::string> names;
  for (const auto& [name, entry] : Cache_Archives) names.push_back(name);
  for (const auto& name : names) {
    auto it = Cache_Archives.find(name);
    // The cache type alone decides; the reference count is not consulted, so an archive still
    // referenced is closed as well.
    if (it->second.CacheType == RBResourceCacheType::CachedPermenently) continue;
    // Unload(true) also destroys the assets loaded from the archive. An asset meant to survive the
    // purge therefore needs a permanent archive or one that was already let go.
    if (it->second.Bundle) it->second.Bundle->Unload(true);
    it->second.Dispose();
    Cache_Archives.erase(it);
  }
  names.clear();
  for (const auto& [name, entry] : Cache_Resources) names.push_back(name);
  for (const auto& name : names) {
    auto it = Cache_Resources.find(name);
    if (it->second.CacheType == RBResourceCacheType::CachedPermenently) continue;
    if (auto& a = it->second.Asset) {
      if (auto* sprite = dynamic_cast<engine::Sprite*>(a.get())) {
        // The texture is reached through the sprite, so it is destroyed first. Assets whose
        // archive was let go earlier are not reached by the Unload above, which makes this
        // explicit step necessary for them.
        if (auto* texture = sprite->texture()) texture->Destroy();
        sprite->Destroy();
      } else if (dynamic_cast<engine::SoundClip*>(a.get())) {
        a->Destroy();
      }
    }
    it->second.Dispose();
    Cache_Resources.erase(it);
  }
  // Waiting requests find their name gone at their next check and end, calling their callbacks
  // with nothing cached.
  WaitToBeLoadedItems.clear();
  WaitToBeLoadedItemsByName.clear();
  if (auto* pool = RBObjectPoolManager::Instance()) pool->ClearPool();
  // Comes last, when the cache and the pool have dropped what they held.
  if (auto* app = engine::Application::Current()) app->UnloadUnusedAssets();
}

namespace {
// Lives in the coroutine frame, so its destructor runs on a normal end, on an exception and when
// the suspended coroutine is destroyed. `count` must not be null.
struct CountOnEnd {
  std::shared_ptr<int> count;
  ~CountOnEnd() { ++*count; }
};
}  // namespace

engine::Sequence RBResourceManager::CountedLoad(engine::Sequence load, std::shared_ptr<int> ended) {
  // Must exist before the wait begins, or a load stopped in the middle would not be counted.
  CountOnEnd counted{std::move(ended)};
  co_await std::move(load);
}

}  // namespace game
