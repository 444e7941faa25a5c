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

  // The two runs of crystal stones, levels 1 to 12: template ids 183-194 and 385-396.
  static bool IsCrytalItem(int goodsID) { return CrytalLevel(goodsID) > 0; }
  static bool IsCanPickCrytalItem(int goodsID, int minLevel) {
    const int level = CrytalLevel(goodsID);
    return level > 0 && level >= minLevel;
  }
  static bool IsEquip(int goodsID);

  static void Reset() {
    SavesRequested = 0;
    autoSettings_.clear();
    AutoConfig.Clear();
    IsTrainMode = false;
  }

 private:
  // 0 for an item that is no crystal stone.
  static int CrytalLevel(int goodsID) {
    if (goodsID >= 183 && goodsID <= 194) return goodsID - 182;
    if (goodsID >= 385 && goodsID <= 396) return goodsID - 384;
    return 0;
  }

  static inline std::string autoSettings_;
};

}  // namespace game
