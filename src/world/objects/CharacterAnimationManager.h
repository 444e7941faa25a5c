#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/Enum.h"
#include "engine/Sequence.h"
#include "shell/RBResourceManager.h"

namespace game {

// The sprite sets and sounds of the characters' actions. One instance for the whole run; the load
// sequence fills its tables (Loader::LoadActionConfig, Loader::LoadCharacterActionSetSound).
//
// A worn part's set for one action in one direction is the asset "{action}_{dir}" of the archive
// "{BundleDir}/{action}_{dir}.rpk"; the resource cache owns the pictures, this only names them.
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

  // The worn parts that have sprite sets.
  enum class Part { Armor, Helm, Weapon, Mantle, Horse, Wind, Garment, Outhat, TrangSuc };
  static constexpr int kPartCount = 9;
  struct SetName {
    std::string Archive;
    std::string Asset;
  };
  // What a load hands back when it ends, loaded or not: the archive whose reference it took
  // (empty when it took none), for the caller to release.
  using LoadDone = std::function<void(const std::string& takenArchive)>;

  static CharacterAnimationManager& Instance() {
    static CharacterAnimationManager instance;
    return instance;
  }

  std::map<std::string, ActionByWeapon> ActionNames;  // by weapon kind
  std::map<std::string, SoundByAction> MaleSounds;    // by action name
  std::map<std::string, SoundByAction> FemaleSounds;

  // The weapon's name of the action; empty when the weapon or the action is not listed.
  std::string GetActionName(Enum::PlayerActionType actionType, const std::string& weaponRes, bool isRiding) const;
  // Empty for a sex other than 0 and 1 or an unlisted action.
  std::string GetSoundName(Enum::PlayerActionType actionType, const std::string& weaponRes, int sex,
                           bool isRiding) const;
  // Loads the action's clip from the character sound archive, when it has one.
  engine::Sequence LoadSounds(Enum::PlayerActionType actionType, std::string weaponRes, int sex, bool isRiding);

  // The part's set for the action; none when the part is not worn (an empty id, a mount while on
  // foot), the action has no name, or the id is not in the catalogue (an error line when
  // `report`). A sex other than 1 reads the male sets.
  std::optional<SetName> FindSet(Part part, Enum::PlayerActionType actionType, const std::string& resID,
                                 const std::string& weaponRes, int sex, bool isRiding, int dir,
                                 bool report = false) const;
  // The set's pictures by name as the cache holds them (shared, not copied); null when not cached.
  std::shared_ptr<const SubAssetMap> GetSprites(Part part, Enum::PlayerActionType actionType, const std::string& resID,
                                                const std::string& weaponRes, int sex, bool isRiding, int dir) const;
  // Makes sure the set is in the cache, taking one reference of its archive however it finds it.
  // `needToLoad` runs before a set not cached yet is loaded; `done` runs once at the end.
  engine::Sequence LoadSprites(Part part, Enum::PlayerActionType actionType, std::string resID, std::string weaponRes,
                               int sex, bool isRiding, int dir, std::function<void()> needToLoad, LoadDone done = {});
  // Gives one reference of the set's archive back.
  void UnloadSprites(Part part, Enum::PlayerActionType actionType, const std::string& resID,
                     const std::string& weaponRes, int sex, bool isRiding, int dir) const;

  // The parts by name. The weapon's take its resource id once, the mount's no sex.
  using Type = Enum::PlayerActionType;
  using Sets = std::shared_ptr<const SubAssetMap>;
  using Need = std::function<void()>;
  Sets GetArmorSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding, int dir) const {
    return GetSprites(Part::Armor, t, res, weapon, sex, riding, dir);
  }
  Sets GetHelmSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding, int dir) const {
    return GetSprites(Part::Helm, t, res, weapon, sex, riding, dir);
  }
  Sets GetWeaponSprites(Type t, const std::string& weapon, int sex, bool riding, int dir) const {
    return GetSprites(Part::Weapon, t, weapon, weapon, sex, riding, dir);
  }
  Sets GetMantleSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding, int dir) const {
    return GetSprites(Part::Mantle, t, res, weapon, sex, riding, dir);
  }
  Sets GetHorseSprites(Type t, const std::string& res, const std::string& weapon, bool riding, int dir) const {
    return GetSprites(Part::Horse, t, res, weapon, 0, riding, dir);
  }
  Sets GetWindSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding, int dir) const {
    return GetSprites(Part::Wind, t, res, weapon, sex, riding, dir);
  }
  Sets GetGarmentSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding,
                         int dir) const {
    return GetSprites(Part::Garment, t, res, weapon, sex, riding, dir);
  }
  Sets GetOuthatSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding, int dir) const {
    return GetSprites(Part::Outhat, t, res, weapon, sex, riding, dir);
  }
  Sets GetTrangSucSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding,
                          int dir) const {
    return GetSprites(Part::TrangSuc, t, res, weapon, sex, riding, dir);
  }
  engine::Sequence LoadArmorSprites(Type t, std::string res, std::string weapon, int sex, bool riding, int dir, Need n,
                                    LoadDone d = {}) {
    return LoadSprites(Part::Armor, t, std::move(res), std::move(weapon), sex, riding, dir, std::move(n), std::move(d));
  }
  engine::Sequence LoadHelmSprites(Type t, std::string res, std::string weapon, int sex, bool riding, int dir, Need n,
                                   LoadDone d = {}) {
    return LoadSprites(Part::Helm, t, std::move(res), std::move(weapon), sex, riding, dir, std::move(n), std::move(d));
  }
  engine::Sequence LoadWeaponSprites(Type t, std::string weapon, int sex, bool riding, int dir, Need n,
                                     LoadDone d = {}) {
    return LoadSprites(Part::Weapon, t, weapon, weapon, sex, riding, dir, std::move(n), std::move(d));
  }
  engine::Sequence LoadMantleSprites(Type t, std::string res, std::string weapon, int sex, bool riding, int dir, Need n,
                                     LoadDone d = {}) {
    return LoadSprites(Part::Mantle, t, std::move(res), std::move(weapon), sex, riding, dir, std::move(n), std::move(d));
  }
  engine::Sequence LoadHorseSprites(Type t, std::string res, std::string weapon, bool riding, int dir, Need n,
                                    LoadDone d = {}) {
    return LoadSprites(Part::Horse, t, std::move(res), std::move(weapon), 0, riding, dir, std::move(n), std::move(d));
  }
  engine::Sequence LoadWindSprites(Type t, std::string res, std::string weapon, int sex, bool riding, int dir, Need n,
                                   LoadDone d = {}) {
    return LoadSprites(Part::Wind, t, std::move(res), std::move(weapon), sex, riding, dir, std::move(n), std::move(d));
  }
  engine::Sequence LoadGarmentSprites(Type t, std::string res, std::string weapon, int sex, bool riding, int dir,
                                      Need n, LoadDone d = {}) {
    return LoadSprites(Part::Garment, t, std::move(res), std::move(weapon), sex, riding, dir, std::move(n),
                       std::move(d));
  }
  engine::Sequence LoadOuthatSprites(Type t, std::string res, std::string weapon, int sex, bool riding, int dir, Need n,
                                     LoadDone d = {}) {
    return LoadSprites(Part::Outhat, t, std::move(res), std::move(weapon), sex, riding, dir, std::move(n), std::move(d));
  }
  engine::Sequence LoadTrangSucSprites(Type t, std::string res, std::string weapon, int sex, bool riding, int dir,
                                       Need n, LoadDone d = {}) {
    return LoadSprites(Part::TrangSuc, t, std::move(res), std::move(weapon), sex, riding, dir, std::move(n),
                       std::move(d));
  }
  void UnloadArmorSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding,
                          int dir) const {
    UnloadSprites(Part::Armor, t, res, weapon, sex, riding, dir);
  }
  void UnloadHelmSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding,
                         int dir) const {
    UnloadSprites(Part::Helm, t, res, weapon, sex, riding, dir);
  }
  void UnloadWeaponSprites(Type t, const std::string& weapon, int sex, bool riding, int dir) const {
    UnloadSprites(Part::Weapon, t, weapon, weapon, sex, riding, dir);
  }
  void UnloadMantleSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding,
                           int dir) const {
    UnloadSprites(Part::Mantle, t, res, weapon, sex, riding, dir);
  }
  void UnloadHorseSprites(Type t, const std::string& res, const std::string& weapon, bool riding, int dir) const {
    UnloadSprites(Part::Horse, t, res, weapon, 0, riding, dir);
  }
  void UnloadWindSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding,
                         int dir) const {
    UnloadSprites(Part::Wind, t, res, weapon, sex, riding, dir);
  }
  void UnloadGarmentSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding,
                            int dir) const {
    UnloadSprites(Part::Garment, t, res, weapon, sex, riding, dir);
  }
  void UnloadOuthatSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding,
                           int dir) const {
    UnloadSprites(Part::Outhat, t, res, weapon, sex, riding, dir);
  }
  void UnloadTrangSucSprites(Type t, const std::string& res, const std::string& weapon, int sex, bool riding,
                             int dir) const {
    UnloadSprites(Part::TrangSuc, t, res, weapon, sex, riding, dir);
  }
};

}  // namespace game
