#pragma once

#include <string>

#include "net/proto/AutoPlayRecords.pb.h"

namespace game {

class RoleData;

// The automatic-play settings of the leader, kept as the role record's settings text until they
// are decoded.
class RBAutoAttackSetting {
 public:
  // Takes the AutoSettings text of a role record that has just arrived.
  static void SetAutoConfig(const RoleData& role);
  static const std::string& AutoSettings() { return autoSettings_; }

  // The decoded settings record; before the first decode its four parts are absent.
  static inline AutoSettingConfig AutoConfig;
  // True while the automatic fight trains on monsters, false while it fights players.
  static inline bool IsTrainMode = false;

  // Until the settings are written back as their record, a save is only counted.
  static void SaveSettings() { ++SavesRequested; }
  static inline int SavesRequested = 0;

  static void Reset() {
    SavesRequested = 0;
    autoSettings_.clear();
    AutoConfig.Clear();
    IsTrainMode = false;
  }

 private:
  static inline std::string autoSettings_;
};

}  // namespace game
