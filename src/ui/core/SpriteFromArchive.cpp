/*
 * Shows one archive picture on the object's image or sprite renderer while holding a cache
 * reference for it. Load gives back the old reference, takes one on the new archive, then looks
 * the sprite up; enabling runs it and disabling releases. The last* fields record the reference
 * held and the shown* fields the picture displayed, which lets Load skip repeated work.
 */
#include "ui/core/SpriteFromArchive.h"

#include <utility>

#include "data/SkillData.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "ui/core/RBUIResourceManager.h"

namespace game {

std::string SpriteFromArchive::BundleKey(const std::string& dir) const {
  const bool onRect = gameObject().GetComponent<engine::RectTransform>() != nullptr;
  return (onRect ? "Resources/UI/" : "Resources/") + dir;
}

void SpriteFromArchive::Release() {
  // A non-empty directory means a reference is held, so a second call does nothing.
  if (lastBundleDir_.empty()) return;
  if (RBUIResourceManager* cache = RBUIResourceManager::Instance()) cache->UnloadBundle(lastBundleKey_);
  lastBundleDir_.clear();
  lastBundleKey_.clear();
  shownAtlas_.clear();
  shownSprite_.clear();
}

bool SpriteFromArchive::Load(std::string bundleDir, std::string atlasName, std::string spriteName) {
  BundleDir = std::move(bundleDir);
  AtlasName = std::move(atlasName);
  SpriteName = std::move(spriteName);
  return Load();
}

void ShowSkillIcon(SpriteFromArchive* icon, const SkillDataEx* skill) {
  if (!icon) return;
  // Switching a hidden icon on first loads the names it still has; the Load below then replaces
  // them.
  icon->gameObject().SetActive(skill != nullptr);
  if (skill) icon->Load(skill->IconBundleDir, skill->IconAtlasName, skill->Icon);
}

bool SpriteFromArchive::Load() {
  // Returns before the release, so the current picture and its reference stay.
  if (BundleDir.empty() || AtlasName.empty() || SpriteName.empty()) return false;
  auto* image = gameObject().GetComponent<engine::Image>();
  auto* renderer = image ? nullptr : gameObject().GetComponent<engine::SpriteRenderer>();
  // The same picture again: the reference held already stands for the release and the new load.
  if (lastBundleDir_ == BundleDir && shownAtlas_ == AtlasName && shownSprite_ == SpriteName &&
      ((image && image->sprite) || (renderer && renderer->sprite))) {
    // Applied even without a reload, as Scale or PixelPerfect may have changed since.
    if (PixelPerfect) ApplyPixelSize(image ? image->sprite.get() : renderer->sprite.get(), image, renderer);
    return true;
  }
  // Releasing first does not cost a decode when the archive stays the same: the cache keeps it at
  // count 0 until a sweep.
  Release();
  if (image) image->sprite = {};
  if (renderer) renderer->sprite = {};
  RBUIResourceManager* cache = RBUIResourceManager::Instance();
  if (!cache) {
    engine::Log::Error("image " + BundleDir + ": there is no UI sprite cache");
    return false;
  }
  const std::string key = BundleKey(BundleDir);
  // Only an archive that was given is held: a failed open has nothing to give back later.
  if (!cache->LoadBundle(key)) return false;
  // Recorded before the sprite lookup, so the reference is given back later even if the sprite is
  // missing.
  lastBundleDir_ = BundleDir;
  lastBundleKey_ = key;
  std::shared_ptr<engine::Sprite> sprite = cache->GetSprite(key, AtlasName, SpriteName);
  if (!sprite) return false;
  shownAtlas_ = AtlasName;
  shownSprite_ = SpriteName;
  if (image) {
    image->sprite = engine::AssetHandle<engine::Sprite>(sprite);
  } else if (renderer) {
    renderer->sprite = engine::AssetHandle<engine::Sprite>(sprite);
    renderer->drawMode = engine::SpriteDrawMode::Sliced;
  }
  if (PixelPerfect) ApplyPixelSize(sprite.get(), image, renderer);
  return true;
}

void SpriteFromArchive::ApplyPixelSize(const engine::Sprite* sprite, engine::Image* image,
                                       engine::SpriteRenderer* renderer) {
  if (!sprite) return;
  // A 4 x 2 sprite at Scale 1.5 gives 6 x 3.
  const engine::Vector2 pixels{static_cast<float>(sprite->rect().width) * Scale,
                               static_cast<float>(sprite->rect().height) * Scale};
  if (image) {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->sizeDelta = pixels;
  } else if (renderer) {
    renderer->size = pixels;
  }
}

void SpriteFromArchive::OnEnable() {
  // Overwrites a PixelPerfect set by code, which therefore lasts until the next enabling.
  PixelPerfect = PixelPerfectOnPlay;
  Load();
}

void SpriteFromArchive::OnDisable() { Release(); }

}  // namespace game
