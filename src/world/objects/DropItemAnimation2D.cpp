/*
 * Loads and shows the ground picture of one dropped item, and turns it in a sequence of its own.
 * SetData must come before DoActionAsync, which reads Data both for the load and for the lookup.
 * The turn writes LocalAngle alone and needs no picture.
 */
#include "world/objects/DropItemAnimation2D.h"

#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "shell/ItemCacheManager.h"
#include "shell/RBResourceManager.h"

namespace game {

void DropItemAnimation2D::Awake() {
  if (!Body) {
    if (engine::Transform* body = transform().Find("Body")) Body = body->gameObject().GetComponent<engine::SpriteRenderer>();
  }
  justAwaken = true;
}

void DropItemAnimation2D::OnDisable() {
  // The first disable after Awake clears the flag alone; later ones empty the renderer, so that
  // the object does not come back with its old picture.
  if (justAwaken) {
    justAwaken = false;
    return;
  }
  if (engine::SpriteRenderer* body = Body.get()) body->sprite.Reset();
}

engine::Sequence DropItemAnimation2D::DoActionAsync() {
  if (!gameObject().activeInHierarchy()) co_return;
  if (ItemCacheManager* items = ItemCacheManager::Instance()) co_await items->LoadSprites(Data.ItemID);
  // The object may have been switched off during the load, so the check is made again.
  if (!gameObject().activeInHierarchy()) co_return;
  RBResourceManager* cache = RBResourceManager::Instance();
  engine::SpriteRenderer* body = Body.get();
  if (!cache || !body) co_return;
  engine::AssetHandle<engine::Sprite> picture;
  if (!Data.MapSpriteBundleDir.empty() && cache->HasAsset(Data.MapSpriteBundleDir, Data.MapSpriteAtlasName))
    picture = cache->GetSubAsset<engine::Sprite>(Data.MapSpriteBundleDir, Data.MapSpriteAtlasName, Data.View);
  // Reached with an archive that is not cached as well as with a sprite name the atlas lacks.
  if (!picture) picture = cache->GetSubAsset<engine::Sprite>(kDefaultBundle, kDefaultAtlas, kDefaultSprite);
  body->sprite = picture;
  body->drawMode = engine::SpriteDrawMode::Sliced;
  if (engine::Sprite* shown = picture.get()) {
    body->size = {static_cast<float>(shown->rect().width) * Scale, static_cast<float>(shown->rect().height) * Scale};
  }
}

engine::Sequence DropItemAnimation2D::DoRotateAsync(float fromAngle, float toAngle, float duration, int frameCount) {
  if (!gameObject().activeInHierarchy()) co_return;
  LocalAngle = fromAngle;
  const float step = frameCount > 0 ? duration / static_cast<float>(frameCount) : 0;
  // Counted in steps, so that the last of frameCount steps lands on the duration exactly.
  int steps = 0;
  double elapsed = 0;
  for (;;) {
    ++steps;
    elapsed = frameCount > 0 ? static_cast<double>(duration) * steps / frameCount : elapsed + engine::Time::deltaTime();
    // Testing before the division keeps a duration of 0 from dividing by zero. With 0.5 s in 5
    // steps, the fifth pass reaches 0.5 and leaves without a wait.
    if (elapsed >= duration) break;
    LocalAngle = fromAngle + (toAngle - fromAngle) * static_cast<float>(elapsed / duration);
    if (frameCount > 0) {
      co_await engine::WaitForSeconds{step};
    } else {
      co_await engine::NextFrame{};
    }
  }
  LocalAngle = toAngle;
}

}  // namespace game
