/*
 * Loads and plays the sprite set of the state effect in Data. DoActionAsync gives back the old
 * archives when the effect has changed, starts a counted load on the cache and hands the counter
 * to PlayWhenLoaded; the frame loop then calls CurrentFrames for the cached pictures.
 */
#include "world/objects/EffectAnimation2D.h"

#include "world/objects/EffectAnimationManager.h"

namespace game {

namespace {

// Two empty effects count as the same, an empty and a set one do not.
bool SameEffect(const std::optional<StateEffectXML>& a, const std::optional<StateEffectXML>& b) {
  if (!a || !b) return !a && !b;
  return a->ID == b->ID && a->EffectBundle == b->EffectBundle;
}

}  // namespace

void EffectAnimation2D::DoActionAsync(float duration, bool repeat, float pauseBetween, bool continueFromCurrentFrame,
                                      std::function<void()> callback) {
  if (!gameObject().activeInHierarchy()) return;
  if (!SameEffect(LastData, Data)) ReleaseArchives();
  LastData = Data;
  auto ended = std::make_shared<int>(0);
  int loads = 0;
  std::string archive, asset;
  RBResourceManager* cache = RBResourceManager::Instance();
  if (cache && Data && EffectAnimationManager::SetName(Data->ID, archive, asset)) {
    cache->StartSequence(RBResourceManager::CountedLoad(
        EffectAnimationManager::Instance().LoadSprites(Data->ID, {}, ReferenceFor(archive)), ended));
    ++loads;
  }
  // Without an archive to load, loads stays 0; the play starts unwaited, finds no frames and ends
  // with its callback.
  StartSequence(
      PlayWhenLoaded(ended, loads, {duration, repeat, continueFromCurrentFrame, pauseBetween, std::move(callback)}));
}

FrameSetAnimation2D::Frames EffectAnimation2D::CurrentFrames() {
  std::string archive, asset;
  if (!Data || Data->EffectBundle.empty() || !EffectAnimationManager::SetName(Data->ID, archive, asset)) return {};
  return FramesOf(archive, asset);
}

float EffectAnimation2D::DepthOffset() const { return Data && Data->PosType == "ground" ? 0.f : kDepthOffset; }

}  // namespace game
