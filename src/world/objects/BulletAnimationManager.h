#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace game {

// The sprite sets and sounds of bullets. One instance for the whole run; the load sequence fills
// its table (Loader::LoadBulletActionSetSound).
class BulletAnimationManager {
 public:
  struct SoundInfo {
    std::int32_t ID = 0;
    std::string SoundFly;  // each without ".wav" or ".mp3"
    std::string SoundFadeOut;
    std::string SoundExplode;
  };

  static BulletAnimationManager& Instance() {
    static BulletAnimationManager instance;
    return instance;
  }

  std::map<std::int32_t, SoundInfo> Sounds;  // by bullet resource identifier
};

}  // namespace game
