#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Sequence.h"
#include "shell/RBResourceManager.h"
#include "world/objects/SpriteSets.h"

namespace game {

// The sprite sets of the state effects: the effect's archive (its EffectBundle) holds one asset
// named by the effect's number. One instance for the whole run; the cache owns the pictures.
class EffectAnimationManager {
 public:
  static EffectAnimationManager& Instance() {
    static EffectAnimationManager instance;
    return instance;
  }

  // False for an unlisted effect or one without an archive.
  static bool SetName(std::int32_t effectID, std::string& archive, std::string& asset);
  // The cached pictures by name, or null.
  std::shared_ptr<const SubAssetMap> GetSprites(std::int32_t effectID) const;
  // Makes sure the set is cached, `taken` holding one reference of its archive (none when the
  // archive cannot be had); needToLoad runs before a set not cached yet is loaded.
  engine::Sequence LoadSprites(std::int32_t effectID, std::function<void()> needToLoad,
                               std::shared_ptr<ArchiveReference> taken) const;
  // Gives back what a load took; nothing when it took nothing or a purge has been since.
  void UnloadSprites(ArchiveReference& taken) const { SpriteSets::Release(taken); }
};

}  // namespace game
