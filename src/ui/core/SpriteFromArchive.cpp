#include "ui/core/SpriteFromArchive.h"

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
  if (lastBundleDir_.empty()) return;
  if (RBUIResourceManager* cache = RBUIResourceManager::Instance()) cache->UnloadBundle(BundleKey(lastBundleDir_));
  lastBundleDir_.clear();
}

bool SpriteFromArchive::Load() {
  if (BundleDir.empty() || AtlasName.empty() || SpriteName.empty()) return false;
  Release();
  auto* image = gameObject().GetComponent<engine::Image>();
  auto* renderer = image ? nullptr : gameObject().GetComponent<engine::SpriteRenderer>();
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
  lastBundleDir_ = BundleDir;
  std::shared_ptr<engine::Sprite> sprite = cache->GetSprite(key, AtlasName, SpriteName);
  if (!sprite) return false;
  const engine::Vector2 pixels{static_cast<float>(sprite->rect().width) * Scale,
                               static_cast<float>(sprite->rect().height) * Scale};
  if (image) {
    image->sprite = engine::AssetHandle<engine::Sprite>(sprite);
    if (PixelPerfect)
      if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->sizeDelta = pixels;
  } else if (renderer) {
    renderer->sprite = engine::AssetHandle<engine::Sprite>(sprite);
    renderer->drawMode = engine::SpriteDrawMode::Sliced;
    if (PixelPerfect) renderer->size = pixels;
  }
  return true;
}

void SpriteFromArchive::OnEnable() {
  PixelPerfect = PixelPerfectOnPlay;
  Load();
}

void SpriteFromArchive::OnDisable() { Release(); }

}  // namespace game
