#include "ui/core/SpriteFromArchive.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "shell/RBResourceManager.h"

namespace game {

void SpriteFromArchive::Load() {
  RBResourceManager* cache = RBResourceManager::Instance();
  if (cache && !loadedBundle_.empty()) cache->ReleaseBundle(loadedBundle_);
  loadedBundle_.clear();
  auto* image = gameObject().GetComponent<engine::Image>();
  if (!image) return;
  image->sprite = {};
  if (!cache || BundleDir.empty()) return;
  cache->LoadArchive(BundleDir);
  loadedBundle_ = BundleDir;
  cache->LoadAssetWithSubAssets<engine::Sprite>(BundleDir, AtlasName, false);
  image->sprite = cache->GetSubAsset<engine::Sprite>(BundleDir, AtlasName, SpriteName);
  if (PixelPerfect) {
    const engine::Sprite* sprite = image->sprite.get();
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (sprite && rect)
      rect->sizeDelta = {static_cast<float>(sprite->rect().width), static_cast<float>(sprite->rect().height)};
  }
}

void SpriteFromArchive::OnDestroy() {
  if (RBResourceManager* cache = RBResourceManager::Instance(); cache && !loadedBundle_.empty())
    cache->ReleaseBundle(loadedBundle_);
}

}  // namespace game
