#pragma once

#include <map>
#include <string>

#include "data/ActionSets.h"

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
};

}  // namespace game
