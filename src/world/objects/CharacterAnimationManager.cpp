/*
 * Turns a worn part, an action, a weapon, a sex and a direction into the archive and asset holding
 * its pictures, then loads, hands out or releases them through the resource cache. GetActionName
 * is the root: sounds are looked up by the name it gives, and FindSet builds sprite names from it.
 * GetSprites, LoadSprites and UnloadSprites each call FindSet, so equal arguments reach the same
 * archive. The action and sound tables and the catalogue must be filled first; until then lookups
 * simply find nothing.
 */
#include "world/objects/CharacterAnimationManager.h"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "data/ActionSets.h"
#include "data/Loader.h"
#include "engine/SoundClip.h"
#include "engine/Sprite.h"
#include "engine/Log.h"

namespace game {
namespace {

using Part = CharacterAnimationManager::Part;
using Catalogue = CharacterActionSetXML;

// Member pointers rather than maps, so a row can be chosen before anyone knows whether the
// catalogue is loaded. The name is used only in the error line.
struct PartMaps {
  std::string_view name;
  Catalogue::ByID Catalogue::* male;
  Catalogue::ByID Catalogue::* female;
};

// Helmets and outer hats are both drawn from the head sets; mounts have one map for both sexes.
PartMaps MapsOf(Part part) {
  switch (part) {
    case Part::Armor: return {"armour", &Catalogue::MaleArmor, &Catalogue::FemaleArmor};
    case Part::Helm: return {"helmet", &Catalogue::MaleHead, &Catalogue::FemaleHead};
    case Part::Weapon: return {"weapon", &Catalogue::MaleWeapon, &Catalogue::FemaleWeapon};
    case Part::Mantle: return {"cloak", &Catalogue::MaleMantle, &Catalogue::FemaleMantle};
    case Part::Horse: return {"mount", &Catalogue::Rider, &Catalogue::Rider};
    case Part::Wind: return {"wings", &Catalogue::MaleWind, &Catalogue::FemaleWind};
    case Part::Garment: return {"garment", &Catalogue::MaleGarment, &Catalogue::FemaleGarment};
    case Part::Outhat: return {"outer hat", &Catalogue::MaleHead, &Catalogue::FemaleHead};
    case Part::TrangSuc: return {"ornament", &Catalogue::MaleTrangSuc, &Catalogue::FemaleTrangSuc};
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return {"armour", &Catalogue::MaleArmor, &Catalogue::FemaleArmor};
}

// Ends the load's report on every way out, also when its sequence is stopped half-way.
struct DoneOnce {
  CharacterAnimationManager::LoadDone done;
  std::string taken;
  ~DoneOnce() {
    // Runs in a destructor, so an exception escaping the callback would terminate the program.
    if (done) done(taken);
  }
};

}  // namespace

std::string CharacterAnimationManager::GetActionName(Enum::PlayerActionType actionType, const std::string& weaponRes,
                                                     bool isRiding) const {
  auto weapon = ActionNames.find(weaponRes);
  if (weapon == ActionNames.end()) return {};
  auto action = weapon->second.Actions.find(actionType);
  if (action == weapon->second.Actions.end()) return {};
  // A listed action may still have an empty name for one of the two modes; callers treat that like
  // an unlisted one.
  return isRiding ? action->second.Ride : action->second.Normal;
}

std::string CharacterAnimationManager::GetSoundName(Enum::PlayerActionType actionType, const std::string& weaponRes,
                                                    int sex, bool isRiding) const {
  if (sex != 0 && sex != 1) return {};
  const auto& sounds = sex == 1 ? FemaleSounds : MaleSounds;
  // The key is the action's name, not its type, so the same attack can have a sound on foot and
  // none while riding.
  auto found = sounds.find(GetActionName(actionType, weaponRes, isRiding));
  return found == sounds.end() ? std::string() : found->second.SoundName;
}

// The weapon id is taken by value because a coroutine keeps its own copy of it, while a reference
// could dangle once the sequence is suspended.
engine::Sequence CharacterAnimationManager::LoadSounds(Enum::PlayerActionType actionType, std::string weaponRes,
                                                       int sex, bool isRiding) {
  std::string name = GetSoundName(actionType, weaponRes, sex, isRiding);
  RBResourceManager* cache = RBResourceManager::Instance();
  const std::string& archive = Loader::CharacterActionSetSoundBundleDir;
  // The sound archive is not opened here: unless the cache already holds it, the sequence ends
  // without loading.
  if (name.empty() || !cache || !cache->HasBundle(archive) || cache->HasAsset(archive, name)) co_return;
  cache->LoadAsset<engine::SoundClip>(archive, name, false, RBResourceCacheType::CachedUntilChangeScene);
}

std::optional<CharacterAnimationManager::SetName> CharacterAnimationManager::FindSet(
    Part part, Enum::PlayerActionType actionType, const std::string& resID, const std::string& weaponRes, int sex,
    bool isRiding, int dir, bool report) const {
  if (resID.empty()) return std::nullopt;
  if (part == Part::Horse && !isRiding) return std::nullopt;
  const Catalogue* catalogue = Loader::CharacterActionSetXML.get();
  PartMaps maps = MapsOf(part);
  bool female = sex == 1;
  const Catalogue::ByID* byID = catalogue ? &(catalogue->*(female ? maps.female : maps.male)) : nullptr;
  // Without a catalogue the iterator stays default-made; the test of byID below comes first, so it
  // is never compared.
  auto component = byID ? byID->find(resID) : Catalogue::ByID::const_iterator();
  if (!byID || component == byID->end()) {
    if (report) engine::Log::Error(fmt::format("No {0} sprite set for sex {1}, id {2}", maps.name, female ? 1 : 0, resID));
    return std::nullopt;
  }
  std::string action = GetActionName(actionType, weaponRes, part == Part::Horse || isRiding);
  if (action.empty()) return std::nullopt;
  // Action "di_bo" with dir 3 gives asset "di_bo_3" and archive "{BundleDir}/di_bo_3.rpk". The
  // direction is not range-checked.
  std::string asset = fmt::format("{0}_{1}", action, dir);
  // Braced initialisers run left to right, so the archive name is formatted before asset is moved
  // from.
  return SetName{fmt::format("{0}/{1}.rpk", component->second.BundleDir, asset), std::move(asset)};
}

std::shared_ptr<const SubAssetMap> CharacterAnimationManager::GetSprites(Part part, Enum::PlayerActionType actionType,
                                                                         const std::string& resID,
                                                                         const std::string& weaponRes, int sex,
                                                                         bool isRiding, int dir) const {
  RBResourceManager* cache = RBResourceManager::Instance();
  auto set = FindSet(part, actionType, resID, weaponRes, sex, isRiding, dir);
  if (!cache || !set || !cache->HasAsset(set->Archive, set->Asset)) return nullptr;
  return cache->GetSubAssets(set->Archive, set->Asset);
}

engine::Sequence CharacterAnimationManager::LoadSprites(Part part, Enum::PlayerActionType actionType,
                                                        std::string resID, std::string weaponRes, int sex,
                                                        bool isRiding, int dir, std::function<void()> needToLoad,
                                                        LoadDone done) {
  // Stands before the first co_return so that early exits report too, with an empty archive name.
  DoneOnce report{std::move(done), {}};
  RBResourceManager* cache = RBResourceManager::Instance();
  // Only loading asks for the error line; GetSprites and UnloadSprites stay silent about the same
  // unknown id.
  auto set = FindSet(part, actionType, resID, weaponRes, sex, isRiding, dir, true);
  if (!cache || !set) co_return;
  bool cached = cache->HasAsset(set->Archive, set->Asset);
  if (!cached && needToLoad) needToLoad();
  // One reference, whether the archive was cached or is opened now.
  if (cache->HasBundle(set->Archive)) {
    cache->GetArchive(set->Archive);
  } else {
    cache->LoadArchive(set->Archive, RBResourceCacheType::CachedUntilChangeScene);
    if (!cache->HasBundle(set->Archive)) co_return;  // the cache logged why
  }
  // Recorded as soon as the reference is held and before the pictures load, so the caller can
  // release it however that load turns out.
  report.taken = set->Archive;
  if (!cached) cache->LoadAssetWithSubAssets<engine::Sprite>(set->Archive, set->Asset, false);
}

void CharacterAnimationManager::UnloadSprites(Part part, Enum::PlayerActionType actionType, const std::string& resID,
                                              const std::string& weaponRes, int sex, bool isRiding, int dir) const {
  RBResourceManager* cache = RBResourceManager::Instance();
  auto set = FindSet(part, actionType, resID, weaponRes, sex, isRiding, dir);
  // Pair each call with one load that took a reference. Armour and garment of the same id can
  // share an archive: two loads count 2, and both releases are needed to reach 0.
  if (cache && set) cache->ReleaseBundle(set->Archive);
}

}  // namespace game
