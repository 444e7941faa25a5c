/*
 * Turns a request for a bullet's flight or fade-out into loads on the resource cache and a play
 * that waits for them. Request remembers the animation and facing; the frame hooks CurrentFrames
 * and FrameShown read them back, so they answer for the latest request.
 */
#include "world/objects/BulletAnimation2D.h"

#include "data/ActionSets.h"
#include "data/Loader.h"
#include "world/combat/SkillManager.h"

namespace game {

using Animation = BulletAnimationManager::Animation;

void BulletAnimation2D::DoFlyAsync(Enum::Direction16 direction, float duration, bool repeat,
                                   bool continueFromCurrentFrame, float pauseBetween, std::function<void()> callback) {
  Request(Animation::Fly, direction, {duration, repeat, continueFromCurrentFrame, pauseBetween, std::move(callback)});
}

void BulletAnimation2D::DoFadeOutAsync(Enum::Direction16 direction, float duration, bool repeat,
                                       bool continueFromCurrentFrame, float pauseBetween,
                                       std::function<void()> callback) {
  Request(Animation::FadeOut, direction,
          {duration, repeat, continueFromCurrentFrame, pauseBetween, std::move(callback)});
}

void BulletAnimation2D::Request(Animation animation, Enum::Direction16 direction, PlayRequest request) {
  if (!gameObject().activeInHierarchy()) return;
  // Archives are given back only when the resource changes; another facing or animation of the
  // same one keeps those already held.
  if (LastResID != ResID) ReleaseArchives();
  LastResID = ResID;
  Direction = direction;
  playing_ = animation;
  BulletAnimationManager& manager = BulletAnimationManager::Instance();
  // Shared with the loads, which outlive this call: `ended` is their common counter, `loads` the
  // number started. Pictures and sounds make 2, a resource without the wanted pictures 1, and no
  // cache 0.
  auto ended = std::make_shared<int>(0);
  int loads = 0;
  if (RBResourceManager* cache = RBResourceManager::Instance()) {
    std::string archive, asset;
    if (BulletAnimationManager::SetName(animation, ResID, direction, archive, asset)) {
      // The reference is recorded with this object, so that ReleaseArchives can give it back
      // later.
      std::shared_ptr<ArchiveReference> taken = ReferenceFor(archive);
      engine::Sequence load = animation == Animation::Fly ? manager.LoadFlySprites(ResID, direction, {}, taken)
                                                          : manager.LoadFadeOutSprites(ResID, direction, {}, taken);
      cache->StartSequence(RBResourceManager::CountedLoad(std::move(load), ended));
      ++loads;
    }
    cache->StartSequence(RBResourceManager::CountedLoad(manager.LoadSounds(ResID), ended));
    ++loads;
  }
  StartSequence(PlayWhenLoaded(ended, loads, std::move(request)));
}

FrameSetAnimation2D::Frames BulletAnimation2D::CurrentFrames() {
  std::string archive, asset;
  // A direction outside 0 to 15 names no set.
  if (!BulletAnimationManager::SetName(playing_, ResID, Direction, archive, asset)) return {};
  return FramesOf(archive, asset);
}

// An empty handle stands for every missing piece: no sound entry, no clip name, no cache or no
// action table.
engine::AssetHandle<engine::SoundClip> BulletAnimation2D::FadeOutSound() const {
  const BulletAnimationManager::SoundInfo* sounds = BulletAnimationManager::Instance().FindSounds(ResID);
  RBResourceManager* cache = RBResourceManager::Instance();
  if (!sounds || sounds->SoundFadeOut.empty() || !cache || !Loader::BulletActionSetXML) return {};
  return cache->GetAsset<engine::SoundClip>(Loader::BulletActionSetXML->SoundBundleDir, sounds->SoundFadeOut);
}

// The sound belongs to frame 0 of the fade-out; flight frames and later fade-out frames pass
// silently.
void BulletAnimation2D::FrameShown(std::int32_t frameID) {
  if (playing_ != Animation::FadeOut || frameID != 0) return;
  engine::AssetHandle<engine::SoundClip> clip = FadeOutSound();
  if (!clip) return;
  // FindSounds cannot be null here, since FadeOutSound gave a clip only after finding the same
  // entry.
  SkillManager::CreateStandaloneAudioPlayer(BulletAnimationManager::Instance().FindSounds(ResID)->SoundFadeOut,
                                            std::move(clip));
}

// With -1 remembered, the next request for a real id counts as a change of resource.
void BulletAnimation2D::ForgetIdentity() { LastResID = -1; }

}  // namespace game
