#pragma once

#include <map>
#include <string>

namespace game {

// The sprite sets and sounds of monsters and NPCs. One instance for the whole run; the load
// sequence fills its table (Loader::LoadMonsterActionSetSound).
class MonsterAnimationManager {
 public:
  struct SoundByRes {
    std::string ResID;
    std::string FightStand;
    std::string NormalStand;
    std::string Run;
    std::string Wound;
    std::string Die;
    std::string NormalAttack;
    std::string CritAttack;
  };

  static MonsterAnimationManager& Instance() {
    static MonsterAnimationManager instance;
    return instance;
  }

  std::map<std::string, SoundByRes> Sounds;  // by resource identifier
};

}  // namespace game
