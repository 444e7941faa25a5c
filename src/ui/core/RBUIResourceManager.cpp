/*
 * Keeps decoded UI archives in a map by key and counts their users. LoadBundle finds or decodes an
 * archive and takes a reference, GetSprite looks a picture up in an archive already loaded, and
 * UnloadBundle gives the reference back and notes the time. Releasing frees nothing by itself:
 * Sweep, repeated by the sequence that Start launches, destroys bundles left without users for
 * long enough. A bundle taken again before that is reused without decoding.
 */
#include "ui/core/RBUIResourceManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/SafePath.h"
#include "engine/WebRequest.h"
#include "shell/Global.h"

namespace game {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The archive file of a key, or empty with an error line naming it.
std::filesystem::path BundlePath(std::string_view key) {
  if (!engine::IsSafeRelativeName(key)) {
    engine::Log::Error("UI archive " + std::string(key) + " refused: the name must stay inside Data/");
    return {};
  }
  std::string address = Global::WebPath("Data/" + std::string(key), false);
  // The archive is opened by file path, so an address of another kind is refused here.
  if (engine::WebRequest::KindOf(address) != engine::WebRequest::AddressKind::Local) {
    engine::Log::Error("UI archive " + address + " is not a local file");
    return {};
  }
  return engine::WebRequest::LocalPath(address);
}

}  // namespace

// Entries other than ".png" pictures are skipped. A picture "EquipIcon1.png" holding a sprite
// "Wide" is stored as "equipicon1_Wide"; the sprite name keeps its case. Folders are dropped from
// the key, and on a duplicate key the first sprite stays.
SpriteBundle SpriteBundle::FromArchive(engine::Archive& archive, std::string name) {
  SpriteBundle bundle;
  bundle.Name = std::move(name);
  for (const std::string& entry : archive.EntryNames()) {
    constexpr std::string_view kPng = ".png";
    if (entry.size() <= kPng.size() || entry.compare(entry.size() - kPng.size(), kPng.size(), kPng) != 0) continue;
    std::string asset = entry.substr(0, entry.size() - kPng.size());
    std::string stem = Lower(std::filesystem::path(asset).filename().string());
    for (auto& loaded : archive.LoadAssetWithSubAssets(asset, engine::AssetKind::Sprite)) {
      if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(loaded))
        bundle.Sprites.emplace(stem + "_" + sprite->name(), std::move(sprite));
    }
  }
  return bundle;
}

// Destroys the sprites themselves, not just this map's pointers, so an image still showing one is
// left empty. Call it when no references remain.
void SpriteBundle::Free() {
  for (auto& [key, sprite] : Sprites) {
    if (engine::Picture* texture = sprite->texture()) texture->Destroy();
    sprite->Destroy();
  }
  Sprites.clear();
}

std::int64_t RBUIResourceManager::NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
}

void RBUIResourceManager::Start() { StartSequence(SweepForever()); }

// Waits before the first sweep. An archive released 5 s before one sweep survives it and goes at
// the next, 15 s after its release.
engine::Sequence RBUIResourceManager::SweepForever() {
  for (;;) {
    co_await engine::WaitForSeconds{kSweepSeconds};
    Sweep();
  }
}

SpriteBundle* RBUIResourceManager::LoadBundle(std::string_view key) {
  // An idle bundle with count 0 is found here too and simply goes back to 1. The returned pointer
  // stays valid until Sweep erases the entry, since map nodes do not move.
  if (auto it = listBundles.find(key); it != listBundles.end()) {
    ++it->second.ReferenceCount;
    return &it->second;
  }
  std::filesystem::path path = BundlePath(key);
  if (path.empty()) return nullptr;
  std::shared_ptr<engine::Archive> archive;
  try {
    archive = engine::Archive::OpenFile(path);
  } catch (const std::exception& e) {
    engine::Log::Error("UI archive " + path.string() + " cannot be opened: " + e.what());
    return nullptr;
  }
  SpriteBundle bundle;
  try {
    bundle = SpriteBundle::FromArchive(*archive, std::string(key));
  } catch (const std::exception& e) {
    engine::Log::Error("UI archive " + path.string() + " cannot be read: " + e.what());
    archive->Unload(true);
    return nullptr;
  }
  // The decoded sprites must outlive the archive, hence false; the failure path above passes true
  // to drop those already decoded.
  archive->Unload(false);
  ++opened_;
  bundle.ReferenceCount = 1;
  return &listBundles.insert_or_assign(std::string(key), std::move(bundle)).first->second;
}

// Takes no reference: the caller must already hold one from LoadBundle, or a sweep may destroy the
// sprite despite the shared pointer.
std::shared_ptr<engine::Sprite> RBUIResourceManager::GetSprite(std::string_view key, std::string_view atlas,
                                                               std::string_view sprite) {
  auto it = listBundles.find(key);
  if (it == listBundles.end()) {
    engine::Log::Error("UI archive " + std::string(key) + " is not open");
    return nullptr;
  }
  std::string lookup = Lower(atlas) + "_" + std::string(sprite);
  auto found = it->second.Sprites.find(lookup);
  if (found == it->second.Sprites.end()) {
    engine::Log::Error("UISprite not found -> " + lookup + ".");
    return nullptr;
  }
  return found->second;
}

// Call it once for each LoadBundle that returned a bundle.
void RBUIResourceManager::UnloadBundle(std::string_view key) {
  auto it = listBundles.find(key);
  if (it == listBundles.end()) {
    engine::Log::Error("UI archive " + std::string(key) + " released but not open");
    return;
  }
  --it->second.ReferenceCount;
  it->second.LastUsedTicks = NowMilliseconds();
}

std::int32_t RBUIResourceManager::GetBundleReferenceCount(std::string_view key) const {
  auto it = listBundles.find(key);
  return it == listBundles.end() ? 0 : it->second.ReferenceCount;
}

void RBUIResourceManager::Sweep() {
  const std::int64_t now = NowMilliseconds();
  std::vector<std::string> keys;
  // The keys are copied because erasing an entry invalidates the iterator a loop over the map
  // would stand on.
  for (const auto& [key, bundle] : listBundles) keys.push_back(key);
  for (const std::string& key : keys) {
    auto it = listBundles.find(key);
    if (it == listBundles.end()) continue;
    SpriteBundle& bundle = it->second;
    // Released at 5000, a bundle stays at 14999 (9999 ms idle) and is freed at 15000.
    if (bundle.ReferenceCount > 0 || now - bundle.LastUsedTicks < kIdleMilliseconds) continue;
    // Must come before the erase, which would merely drop the pointers.
    bundle.Free();
    listBundles.erase(it);
    engine::Log::Error("UI archive " + key + " freed: not used for 10s");
  }
}

}  // namespace game
