/*
 * Turns a model id, an action and a direction into the names of a picture archive, its asset and a
 * sound, and passes loading, lookup and release on to SpriteSets. SetName is the common step:
 * LoadSprites and GetSprites both build their names with it, so a set is looked up under the name
 * it was loaded by. Callers run LoadSprites first, read the set with GetSprites and later hand the
 * same ArchiveReference to UnloadSprites.
 */
#include "world/objects/MonsterAnimationManager.h"

#include <fmt/format.h>

#include "data/Loader.h"
#include "engine/Log.h"
#include "engine/SoundClip.h"
#include "engine/Sprite.h"

namespace game {

using Enum::MonsterActionType;

namespace {

// Null for an empty id, an unknown id or a catalogue that isn't loaded. The pointer leads into the
// catalogue's own map, so it is for immediate use and not for keeping.
const MonsterActionSetXML::Component* Model(const std::string& resID) {
  if (resID.empty() || !Loader::MonsterActionSetXML) return nullptr;
  auto it = Loader::MonsterActionSetXML->Monsters.find(resID);
  return it == Loader::MonsterActionSetXML->Monsters.end() ? nullptr : &it->second;
}

}  // namespace

// SetName asks for the short names when the model's AutoFlip is set. Several actions share a name
// and so a picture set: RunAttack uses the run's, CritAttack the normal attack's. An empty result
// makes SetName fail.
std::string MonsterAnimationManager::GetActionName(MonsterActionType actionType, bool shortNames) {
  switch (actionType) {
    case MonsterActionType::FightStand:
      return shortNames ? "Stand" : "FightStand";
    case MonsterActionType::NormalStand:
      return shortNames ? "Stand" : "NormalStand1";
    case MonsterActionType::Wound:
      return shortNames ? "Hurt" : "Wound";
    case MonsterActionType::Run:
    case MonsterActionType::RunAttack:
      return shortNames ? "Run" : "NormalRun";
    case MonsterActionType::NormalAttack:
    case MonsterActionType::CritAttack:
      return shortNames ? "Attack" : "Attack1";
    case MonsterActionType::Die:
      return "Die";
    default:
      return "";
  }
}

// For a model with Use8Dir and without AutoFlip, Run in direction 0 gives the asset "NormalRun_0"
// and the archive "NormalRun_0.rpk" under its BundleDir. On false, both outputs are left as they
// were.
bool MonsterAnimationManager::SetName(const std::string& resID, MonsterActionType actionType, Enum::Direction dir,
                                      std::string& archive, std::string& asset) {
  const MonsterActionSetXML::Component* model = Model(resID);
  if (!model) return false;
  std::string action = GetActionName(actionType, model->AutoFlip);
  if (action.empty()) return false;
  // A model without a set per direction shows one set in every direction.
  asset = model->Use8Dir ? fmt::format("{0}_{1}", action, static_cast<int>(dir)) : action;
  archive = fmt::format("{0}/{1}.rpk", model->BundleDir, asset);
  return true;
}

// Looks in the cache and starts no load; null also covers a model or action that has no name.
std::shared_ptr<const SubAssetMap> MonsterAnimationManager::GetSprites(const std::string& resID,
                                                                      MonsterActionType actionType,
                                                                      Enum::Direction dir) const {
  std::string archive, asset;
  if (!SetName(resID, actionType, dir, archive, asset)) return nullptr;
  return SpriteSets::Cached(archive, asset);
}

// The id is taken by value because a coroutine can outlive the caller's string. When no name can
// be formed it ends at once and leaves taken untouched.
engine::Sequence MonsterAnimationManager::LoadSprites(std::string resID, MonsterActionType actionType,
                                                      Enum::Direction dir, std::function<void()> needToLoad,
                                                      std::shared_ptr<ArchiveReference> taken) const {
  std::string archive, asset;
  if (!SetName(resID, actionType, dir, archive, asset)) co_return;
  co_await SpriteSets::Load(std::move(archive), std::move(asset), std::move(needToLoad), std::move(taken));
}

void MonsterAnimationManager::UnloadSprites(ArchiveReference& taken) const { SpriteSets::Release(taken); }

// Unlike the picture names, the two attacks have separate sounds here, while RunAttack still
// shares the run's.
std::string MonsterAnimationManager::GetSoundNameByActionType(const std::string& resID,
                                                              MonsterActionType actionType) const {
  if (resID.empty()) return "";
  auto it = Sounds.find(resID);
  if (it == Sounds.end()) return "";
  const SoundByRes& s = it->second;
  switch (actionType) {
    case MonsterActionType::FightStand:
      return s.FightStand;
    case MonsterActionType::NormalStand:
      return s.NormalStand;
    case MonsterActionType::Wound:
      return s.Wound;
    case MonsterActionType::Run:
    case MonsterActionType::RunAttack:
      return s.Run;
    case MonsterActionType::NormalAttack:
      return s.NormalAttack;
    case MonsterActionType::CritAttack:
      return s.CritAttack;
    case MonsterActionType::Die:
      return s.Die;
    default:
      return "";
  }
}

std::string MonsterAnimationManager::SoundAssetName(std::string soundName) {
  for (std::string_view ending : {".wav", ".mp3"}) {
    // The name must be longer than the ending, so a bare ".wav" is kept whole.
    if (soundName.size() > ending.size() && soundName.ends_with(ending)) {
      soundName.resize(soundName.size() - ending.size());
      // One ending at most is removed: "a.mp3.wav" becomes "a.mp3".
      break;
    }
  }
  return soundName;
}

engine::Sequence MonsterAnimationManager::LoadSounds(std::string resID, MonsterActionType actionType) const {
  // The sound archive is kept from the game's load on.
  SpriteSets::LoadClip(Loader::MonsterActionSetSoundBundleDir,
                       SoundAssetName(GetSoundNameByActionType(resID, actionType)));
  // Nothing is awaited, but this statement makes the function a coroutine, so it can be counted as
  // a load alongside LoadSprites.
  co_return;
}

}  // namespace game
