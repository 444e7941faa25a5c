/*
 * Maps a bullet resource, animation and facing to an archive and asset name, and uses that name to
 * look up or load the pictures through SpriteSets. The public getters and loaders are thin fronts
 * for Get and Load, which both go through SetName, so a lookup and a load agree on the name.
 * Sounds take a separate path, from the Sounds table to the single bullet sound archive.
 */
#include "world/objects/BulletAnimationManager.h"

#include <fmt/format.h>

#include "data/ActionSets.h"
#include "data/Loader.h"

namespace game {

namespace {

// Null covers both a table that is not loaded yet and an id it does not list. The pointer leads
// into the table, so it must not be kept beyond the table's life.
const BulletResData* Resource(std::int32_t resID) {
  if (!Loader::BulletActionSetXML) return nullptr;
  auto it = Loader::BulletActionSetXML->ResDatas.find(resID);
  return it == Loader::BulletActionSetXML->ResDatas.end() ? nullptr : &it->second;
}

std::string SoundArchive() { return Loader::BulletActionSetXML ? Loader::BulletActionSetXML->SoundBundleDir : ""; }

}  // namespace

// Direction 3 of a 16-direction resource in "dir" gives the flight asset "AnimFile2_3" and the
// archive "dir/AnimFile2_3.rpk"; without 16 directions each facing shares "AnimFile2". When the
// result is false, both strings are left as they were.
bool BulletAnimationManager::SetName(Animation animation, std::int32_t resID, Enum::Direction16 dir,
                                     std::string& archive, std::string& asset) {
  const BulletResData* res = Resource(resID);
  const auto d = static_cast<std::int32_t>(dir);
  // The range is checked for explosions too, although their name has no direction in it.
  if (!res || d < 0 || d > 15) return false;
  switch (animation) {
    case Animation::Fly:
      if (!res->HasFlyAction) return false;
      asset = res->Use16Dir ? fmt::format("AnimFile2_{0}", d) : "AnimFile2";
      break;
    case Animation::FadeOut:
      if (!res->HasFadeOutAction) return false;
      asset = res->Use16Dir ? fmt::format("AnimFile3_{0}", d) : "AnimFile3";
      break;
    case Animation::Explode:
      if (!res->HasExplodeAction) return false;
      asset = "AnimFile4";
      break;
  }
  archive = fmt::format("{0}/{1}.rpk", res->BundleDir, asset);
  return true;
}

const BulletAnimationManager::SoundInfo* BulletAnimationManager::FindSounds(std::int32_t resID) const {
  auto it = Sounds.find(resID);
  return it == Sounds.end() ? nullptr : &it->second;
}

// Looks in the cache and starts no load; null means either that no such set is named or that it is
// not cached.
std::shared_ptr<const SubAssetMap> BulletAnimationManager::Get(Animation animation, std::int32_t resID,
                                                               Enum::Direction16 dir) const {
  std::string archive, asset;
  if (!SetName(animation, resID, dir, archive, asset)) return nullptr;
  return SpriteSets::Cached(archive, asset);
}

std::shared_ptr<const SubAssetMap> BulletAnimationManager::GetFlySprites(std::int32_t resID,
                                                                         Enum::Direction16 dir) const {
  return Get(Animation::Fly, resID, dir);
}

std::shared_ptr<const SubAssetMap> BulletAnimationManager::GetFadeOutSprites(std::int32_t resID,
                                                                             Enum::Direction16 dir) const {
  return Get(Animation::FadeOut, resID, dir);
}

std::shared_ptr<const SubAssetMap> BulletAnimationManager::GetExplodeSprites(std::int32_t resID) const {
  // The value-initialised direction is 0, which passes the range check in SetName.
  return Get(Animation::Explode, resID, Enum::Direction16{});
}

engine::Sequence BulletAnimationManager::Load(Animation animation, std::int32_t resID, Enum::Direction16 dir,
                                              std::function<void()> needToLoad,
                                              std::shared_ptr<ArchiveReference> taken) const {
  std::string archive, asset;
  // Without a named set the load ends normally: needToLoad does not run and `taken` stays
  // untouched, so a caller counting ended loads is not held up.
  if (!SetName(animation, resID, dir, archive, asset)) co_return;
  co_await SpriteSets::Load(std::move(archive), std::move(asset), std::move(needToLoad), std::move(taken));
}

engine::Sequence BulletAnimationManager::LoadFlySprites(std::int32_t resID, Enum::Direction16 dir,
                                                        std::function<void()> needToLoad,
                                                        std::shared_ptr<ArchiveReference> taken) const {
  // Not a coroutine itself: it hands on the sequence Load made, with the arguments moved into it.
  return Load(Animation::Fly, resID, dir, std::move(needToLoad), std::move(taken));
}

engine::Sequence BulletAnimationManager::LoadFadeOutSprites(std::int32_t resID, Enum::Direction16 dir,
                                                            std::function<void()> needToLoad,
                                                            std::shared_ptr<ArchiveReference> taken) const {
  return Load(Animation::FadeOut, resID, dir, std::move(needToLoad), std::move(taken));
}

engine::Sequence BulletAnimationManager::LoadExplodeEffectSprites(std::int32_t resID,
                                                                  std::function<void()> needToLoad,
                                                                  std::shared_ptr<ArchiveReference> taken) const {
  return Load(Animation::Explode, resID, Enum::Direction16{}, std::move(needToLoad), std::move(taken));
}

// The co_return makes this a sequence that callers can count like a picture load, though it awaits
// nothing itself.
engine::Sequence BulletAnimationManager::LoadSounds(std::int32_t resID) const {
  // The sound archive is kept from the game's load on.
  if (const SoundInfo* sounds = FindSounds(resID)) {
    SpriteSets::LoadClip(SoundArchive(), sounds->SoundFly);
    SpriteSets::LoadClip(SoundArchive(), sounds->SoundFadeOut);
  }
  co_return;
}

engine::Sequence BulletAnimationManager::LoadExplodeEffectSounds(std::int32_t resID) const {
  // Kept apart from the flight and fade-out clips, so a bullet that only flies does not ask for
  // its explosion sound.
  if (const SoundInfo* sounds = FindSounds(resID)) SpriteSets::LoadClip(SoundArchive(), sounds->SoundExplode);
  co_return;
}

}  // namespace game
