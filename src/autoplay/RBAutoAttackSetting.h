#pragma once

#include <vector>

#include "net/proto/AutoPlayRecords.pb.h"

namespace game {

class RoleData;
struct SkillDataEx;

// The automatic-play settings of the leader: the record the role record keeps as Base64 text, and
// the skill slots it names.
class RBAutoAttackSetting {
 public:
  // Decodes the role record's AutoSettings text and builds both slot lists. A text that cannot be
  // read gives the defaults; a record that lacks parts gets the defaults of those parts only.
  // Either way the repaired record is saved at once.
  static void SetAutoConfig(const RoleData& role);
  // The default record, stored in the leader's role record and saved.
  static void SetDefaultConfig();
  // Encodes the record into the leader's role record and sends it (only while playing).
  static void SaveSettings();
  // Slot i takes the skill template of ids[i] (empty when the table has none); then the record's
  // skill list becomes ids. A shorter slot list grows to fit.
  static void SetSkillTrain(const std::vector<int>& ids);
  static void SetSkillPK(const std::vector<int>& ids);
  // Nothing to apply: the fight reads the record as it goes.
  static void Apply() {}

  // The decoded settings record; before the first decode its four parts are absent.
  static inline AutoSettingConfig AutoConfig;
  // The farm and PK skill slots, one per stored id in stored order; null is an empty slot. The
  // templates stay where they are until the game data is reset.
  static inline std::vector<const SkillDataEx*> SkillAutoTrain;
  static inline std::vector<const SkillDataEx*> SkillAutoPK;
  // True while the automatic fight trains on monsters, false while it fights players.
  static inline bool IsTrainMode = false;

  // The two runs of crystal stones, levels 1 to 12: template ids 183-194 and 385-396.
  static bool IsCrytalItem(int goodsID) { return CrytalLevel(goodsID) > 0; }
  static bool IsCanPickCrytalItem(int goodsID, int minLevel) {
    const int level = CrytalLevel(goodsID);
    return level > 0 && level >= minLevel;
  }
  static bool IsEquip(int goodsID);

  static void Reset() {
    AutoConfig.Clear();
    SkillAutoTrain.clear();
    SkillAutoPK.clear();
    IsTrainMode = false;
  }

 private:
  // 0 for an item that is no crystal stone.
  static int CrytalLevel(int goodsID) {
    if (goodsID >= 183 && goodsID <= 194) return goodsID - 182;
    if (goodsID >= 385 && goodsID <= 396) return goodsID - 384;
    return 0;
  }
};

}  // namespace game
