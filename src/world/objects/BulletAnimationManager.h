#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/Enum.h"
#include "engine/Sequence.h"
#include "shell/RBResourceManager.h"
#include "world/objects/SpriteSets.h"

namespace game {

// The sprite sets and sounds of bullets. One instance for the whole run; the load sequence fills
// its table (Loader::LoadBulletActionSetSound).
//
// Each animation of a resource is the asset "AnimFile2" (flight), "AnimFile3" (fade-out) or
// "AnimFile4" (explosion) of the archive "{BundleDir}/{asset}.rpk"; a resource drawn in 16
// directions has a flight and a fade-out per direction, "AnimFile2_{dir}".
class BulletAnimationManager {
 public:
  struct SoundInfo {
    std::int32_t ID = 0;
    std::string SoundFly;  // each without ".wav" or ".mp3"
    std::string SoundFadeOut;
    std::string SoundExplode;
  };
  enum class Animation { Fly, FadeOut, Explode };

  static BulletAnimationManager& Instance() {
    static BulletAnimationManager instance;
    return instance;
  }

  std::map<std::int32_t, SoundInfo> Sounds;  // by bullet resource identifier

  // The animation's archive and asset; false for an unlisted resource, one without that action,
  // or a direction outside 0 to 15.
  static bool SetName(Animation animation, std::int32_t resID, Enum::Direction16 dir, std::string& archive,
                      std::string& asset);
  // The resource's sounds, or null when the table has none for it.
  const SoundInfo* FindSounds(std::int32_t resID) const;

  // The cached pictures by name, or null.
  std::shared_ptr<const SubAssetMap> GetFlySprites(std::int32_t resID, Enum::Direction16 dir) const;
  std::shared_ptr<const SubAssetMap> GetFadeOutSprites(std::int32_t resID, Enum::Direction16 dir) const;
  std::shared_ptr<const SubAssetMap> GetExplodeSprites(std::int32_t resID) const;
  // Make sure the set is cached, `taken` holding one reference of its archive (none when the
  // archive cannot be had); needToLoad runs before a set not cached yet is loaded.
  engine::Sequence LoadFlySprites(std::int32_t resID, Enum::Direction16 dir, std::function<void()> needToLoad,
                                  std::shared_ptr<ArchiveReference> taken) const;
  engine::Sequence LoadFadeOutSprites(std::int32_t resID, Enum::Direction16 dir, std::function<void()> needToLoad,
                                      std::shared_ptr<ArchiveReference> taken) const;
  engine::Sequence LoadExplodeEffectSprites(std::int32_t resID, std::function<void()> needToLoad,
                                            std::shared_ptr<ArchiveReference> taken) const;
  // Give back what a load took; nothing when it took nothing or a purge has been since.
  void UnloadFlySprites(ArchiveReference& taken) const { SpriteSets::Release(taken); }
  void UnloadFadeOutSprites(ArchiveReference& taken) const { SpriteSets::Release(taken); }
  void UnloadExplodeEffectSprites(ArchiveReference& taken) const { SpriteSets::Release(taken); }
  // The flight and fade-out clips, and the explosion's, from the bullet sound archive; nothing for
  // a resource without sounds.
  engine::Sequence LoadSounds(std::int32_t resID) const;
  engine::Sequence LoadExplodeEffectSounds(std::int32_t resID) const;

 private:
  std::shared_ptr<const SubAssetMap> Get(Animation animation, std::int32_t resID, Enum::Direction16 dir) const;
  engine::Sequence Load(Animation animation, std::int32_t resID, Enum::Direction16 dir,
                        std::function<void()> needToLoad, std::shared_ptr<ArchiveReference> taken) const;
};

}  // namespace game
