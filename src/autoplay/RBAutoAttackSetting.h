#pragma once

#include <string>

namespace game {

class RoleData;

// The flags of the automatic-play settings read so far.
struct AutoTrainSelect {
  bool IsLowHpSelect = false;
};
struct AutoPKSelect {
  bool IsElementalSelect = false;
  bool IsLowHpSelect = false;
  // Team invitations are accepted without asking (tag 15 of the PK part).
  bool AutoAccect = false;
  // The nearby-enemies strip shows its rows (tag 16 of the PK part); off until the settings say so.
  bool DisplayEnemyUI = false;
};
// The two quick-medicine slots of the radar map: item template ids, -1 for an empty slot.
struct QickItemConfig {
  int QuickKeySlot1 = -1;
  int QuickKeySlot2 = -1;
};
struct AutoSelectConfig {
  AutoTrainSelect AutoTrainConfig;
  AutoPKSelect AutoPKConfig;
  QickItemConfig _QickItemConfig;
};

// The automatic-play settings of the leader, kept as the role record's settings text until they
// are decoded.
class RBAutoAttackSetting {
 public:
  // Takes the AutoSettings text of a role record that has just arrived.
  static void SetAutoConfig(const RoleData& role);
  static const std::string& AutoSettings() { return autoSettings_; }

  // The flags of the settings; plain values until the settings text is decoded.
  static inline AutoSelectConfig AutoConfig;
  // True while the automatic fight trains on monsters, false while it fights players.
  static inline bool IsTrainMode = false;

  // Until the settings are written back as their record, a save is only counted.
  static void SaveSettings() { ++SavesRequested; }
  static inline int SavesRequested = 0;

  static void Reset() {
    SavesRequested = 0;
    autoSettings_.clear();
    AutoConfig = {};
    IsTrainMode = false;
  }

 private:
  static inline std::string autoSettings_;
};

}  // namespace game
