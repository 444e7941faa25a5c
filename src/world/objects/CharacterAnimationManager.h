#pragma once

#include <map>
#include <string>

#include "data/Enum.h"

namespace game {

// The sprite sets and sounds of the characters' actions. One instance for the whole run; the load
// sequence fills its tables (Loader::LoadActionConfig, Loader::LoadCharacterActionSetSound).
class CharacterAnimationManager {
 public:
  struct PlayerAction {
    Enum::PlayerActionType Type = Enum::PlayerActionType::None;
    std::string Ride;    // the action's name while riding
    std::string Normal;  // and on foot
  };
  struct ActionByWeapon {
    std::string WeaponID;
    std::map<Enum::PlayerActionType, PlayerAction> Actions;  // FightStand to RunAttack
  };
  struct SoundByAction {
    std::string ActionName;
    std::string SoundName;  // without ".wav" or ".mp3"
  };

  static CharacterAnimationManager& Instance() {
    static CharacterAnimationManager instance;
    return instance;
  }

  std::map<std::string, ActionByWeapon> ActionNames;  // by weapon kind
  std::map<std::string, SoundByAction> MaleSounds;    // by action name
  std::map<std::string, SoundByAction> FemaleSounds;
};

}  // namespace game
