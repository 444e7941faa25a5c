#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/ActionSets.h"
#include "data/Enum.h"
#include "engine/Sequence.h"
#include "shell/RBResourceManager.h"
#include "world/objects/SpriteSets.h"

namespace game {

// The sprite sets and sounds of monsters and NPCs. One instance for the whole run; the load
// sequence fills its table (Loader::LoadMonsterActionSetSound).
class MonsterAnimationManager {
 public:
  // The sounds of one resource, a record of the same fields as the game data's holder.
  using SoundByRes = MonsterActionSetSound;

  static MonsterAnimationManager& Instance() {
    static MonsterAnimationManager instance;
    return instance;
  }

  std::map<std::string, SoundByRes> Sounds;  // by resource identifier

  // The action's archive name and the set's asset name of a model; false for an empty or unlisted
  // model or an action without a name.
  static bool SetName(const std::string& resID, Enum::MonsterActionType actionType, Enum::Direction dir,
                      std::string& archive, std::string& asset);
  // The cached picture set, or null.
  std::shared_ptr<const SubAssetMap> GetSprites(const std::string& resID, Enum::MonsterActionType actionType,
                                                Enum::Direction dir) const;
  // Makes sure the set is cached, taking one archive reference into `taken` (none when the
  // archive cannot be had); needToLoad runs before a set that is not cached yet is loaded.
  engine::Sequence LoadSprites(std::string resID, Enum::MonsterActionType actionType, Enum::Direction dir,
                               std::function<void()> needToLoad, std::shared_ptr<ArchiveReference> taken) const;
  // Gives back what a load took; nothing when it took nothing or a purge has been since.
  void UnloadSprites(ArchiveReference& taken) const;
  static std::string GetActionName(Enum::MonsterActionType actionType, bool shortNames);
  std::string GetSoundNameByActionType(const std::string& resID, Enum::MonsterActionType actionType) const;
  // The clip's asset in the monster sound archive: the sound name without its file ending.
  static std::string SoundAssetName(std::string soundName);
  engine::Sequence LoadSounds(std::string resID, Enum::MonsterActionType actionType) const;
};

}  // namespace game
