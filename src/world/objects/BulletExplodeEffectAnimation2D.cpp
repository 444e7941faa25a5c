/*
 * Plays a bullet's explosion the way its flight is played: DoActionAsync starts the picture and
 * sound loads on the resource cache, then a play that waits for them, and CurrentFrames supplies
 * the loaded set.
 */
#include "world/objects/BulletExplodeEffectAnimation2D.h"

#include "world/objects/BulletAnimationManager.h"

namespace game {

using Animation = BulletAnimationManager::Animation;

void BulletExplodeEffectAnimation2D::DoActionAsync(float duration, float pauseBetween, bool repeat,
                                                   bool continueFromCurrentFrame, std::function<void()> callback) {
  if (!gameObject().activeInHierarchy()) return;
  // The old resource's archives go before a reference for the new one is taken.
  if (LastResID != ResID) ReleaseArchives();
  LastResID = ResID;
  BulletAnimationManager& manager = BulletAnimationManager::Instance();
  auto ended = std::make_shared<int>(0);
  int loads = 0;
  if (RBResourceManager* cache = RBResourceManager::Instance()) {
    std::string archive, asset;
    // The empty braces mean direction 0; explosions have one set for all facings.
    if (BulletAnimationManager::SetName(Animation::Explode, ResID, {}, archive, asset)) {
      cache->StartSequence(RBResourceManager::CountedLoad(
          manager.LoadExplodeEffectSprites(ResID, {}, ReferenceFor(archive)), ended));
      ++loads;
    }
    // Counted even when the resource has no explosion pictures, so `loads` is then 1.
    cache->StartSequence(RBResourceManager::CountedLoad(manager.LoadExplodeEffectSounds(ResID), ended));
    ++loads;
  }
  StartSequence(
      PlayWhenLoaded(ended, loads, {duration, repeat, continueFromCurrentFrame, pauseBetween, std::move(callback)}));
}

// Uses the same name as the load above, so it finds the set that load cached.
FrameSetAnimation2D::Frames BulletExplodeEffectAnimation2D::CurrentFrames() {
  std::string archive, asset;
  if (!BulletAnimationManager::SetName(Animation::Explode, ResID, {}, archive, asset)) return {};
  return FramesOf(archive, asset);
}

}  // namespace game
