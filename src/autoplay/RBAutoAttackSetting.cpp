/*
 * Turns the Base64 settings text of a role record into the shared AutoConfig record and two lists
 * of skill-template pointers, and writes the record back. SetAutoConfig is the way in: it decodes,
 * fills missing parts from the default builders, saves if it filled something, then resolves the
 * slot ids against the role's learned skills. SaveSettings is the way out and writes to the leader
 * held by GData, whichever role SetAutoConfig was given. SetSkillTrain and SetSkillPK change
 * memory only, so a choice is kept only once SaveSettings runs.
 */
#include "autoplay/RBAutoAttackSetting.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/DataHelper.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "shell/RBDebug.h"

namespace game {

namespace {

constexpr int kSkillSlots = 5;

// Each part with its defaults. A field left out keeps the protobuf default (false, 0, empty) and
// is not written, so such a field reads 0 again after a round trip.
SupportAndPkConfig DefaultPKConfig() {
  SupportAndPkConfig c;
  c.set_isautohp(true);
  c.set_hppercent(50);
  c.set_mppercent(50);
  c.set_isautoeat(true);
  c.set_isbuffnm(true);
  c.set_autonmpercent(20);
  c.set_isautoreviceteam(true);
  c.set_isautopkagain(true);
  // The -1 entries are real list entries, so the slot list built from a default record has five
  // null slots rather than none.
  for (int i = 0; i < kSkillSlots; ++i) c.add_skillpkselect(-1);
  c.set_hpmedicine(-1);
  c.set_mpmedicine(-1);
  c.set_chasetarget(true);
  return c;
}

PickItemConfig DefaultPickItemConfig() {
  PickItemConfig c;
  c.set_isautopickup(true);
  c.set_radiuspick(100);
  c.set_crytallevel(1);
  c.set_starpick(1);
  c.set_isautosort(true);
  c.set_isautosellitem(true);
  c.set_starwillsell(4);
  return c;
}

AutoTrainConfig DefaultTrainConfig() {
  AutoTrainConfig c;
  c.set_isradius(true);
  c.set_raidus(200);
  c.set_attackmode(1);
  for (int i = 0; i < kSkillSlots; ++i) c.add_skillselect(-1);
  c.set_usenewbieskill(true);
  return c;
}

QickItemConfig DefaultQickItemConfig() {
  QickItemConfig c;
  c.set_quickkeyslot1(-1);
  c.set_quickkeyslot2(-1);
  return c;
}

// Nothing for a missing text, one that is not Base64, or bytes that are no record.
std::optional<AutoSettingConfig> DecodeAutoSettings(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes = DataHelper::FromBase64(text);
  if (!bytes || bytes->empty()) return std::nullopt;
  // A parse failure arrives as an exception; caught here, it becomes the same empty result as a
  // missing text, and SetAutoConfig falls back to the defaults.
  try {
    return DataHelper::BytesToObject<AutoSettingConfig>(*bytes, 0, static_cast<int>(bytes->size()));
  } catch (const std::exception& error) {
    RBDebug::Log(std::string("RBAutoAttackSetting: unreadable settings: ") + error.what());
    return std::nullopt;
  }
}

// The template of a learned, castable skill; null for an unknown, unlearned, type-3 or aura skill.
const SkillDataEx* LearnedSlotSkill(const RoleData& role, int id) {
  const SkillDataEx* skill = Loader::Skills.Find(id);
  if (!skill || static_cast<int>(skill->Type) == 3 || skill->IsArua) return nullptr;
  for (const SkillData& learned : role.skilldatalist()) {
    // An entry at level 0 does not count as learned, and the search simply goes on past it.
    if (learned.skillid() == id && learned.skilllevel() != 0) return skill;
  }
  return nullptr;
}

std::vector<const SkillDataEx*> SlotsOf(const RoleData& role, const google::protobuf::RepeatedField<int>& ids) {
  std::vector<const SkillDataEx*> slots;
  slots.reserve(static_cast<std::size_t>(ids.size()));
  // The null is pushed too, so that slot i keeps matching id i: with only 7 and 9 castable, ids 7,
  // -1, 9 give template, null, template.
  for (int id : ids) slots.push_back(LearnedSlotSkill(role, id));
  return slots;
}

void SetSlots(std::vector<const SkillDataEx*>& slots, const std::vector<int>& ids) {
  if (slots.size() < ids.size()) slots.resize(ids.size(), nullptr);
  // Only the template table is asked here, so an unlearned skill gets its template, unlike in
  // SlotsOf.
  for (std::size_t i = 0; i < ids.size(); ++i) slots[i] = Loader::Skills.Find(ids[i]);
}

}  // namespace

bool RBAutoAttackSetting::IsEquip(int goodsID) { return RBGlobal::IsEquip(goodsID); }

void RBAutoAttackSetting::SetAutoConfig(const RoleData& role) {
  std::optional<AutoSettingConfig> decoded = DecodeAutoSettings(role.autosettings());
  if (!decoded) {
    SetDefaultConfig();
  } else {
    AutoConfig = std::move(*decoded);
    // Only the parts that are missing take their defaults; what the player chose stays.
    bool repaired = false;
    // The test is for presence, not content: a part that is there with all its fields at 0 or
    // false is kept as it is.
    if (!AutoConfig.has_autopkconfig()) *AutoConfig.mutable_autopkconfig() = DefaultPKConfig(), repaired = true;
    if (!AutoConfig.has_pickitemconfig()) *AutoConfig.mutable_pickitemconfig() = DefaultPickItemConfig(), repaired = true;
    if (!AutoConfig.has_autotrainconfig()) *AutoConfig.mutable_autotrainconfig() = DefaultTrainConfig(), repaired = true;
    if (!AutoConfig.has_qickitemconfig()) *AutoConfig.mutable_qickitemconfig() = DefaultQickItemConfig(), repaired = true;
    // One save after all four tests, so a record that lacks several parts is still sent once.
    if (repaired) SaveSettings();
  }
  // Both branches end here with the train and PK parts present, so the slots also follow a record
  // that was just defaulted.
  SkillAutoTrain = SlotsOf(role, AutoConfig.autotrainconfig().skillselect());
  SkillAutoPK = SlotsOf(role, AutoConfig.autopkconfig().skillpkselect());
}

void RBAutoAttackSetting::SetDefaultConfig() {
  AutoConfig.Clear();
  *AutoConfig.mutable_autopkconfig() = DefaultPKConfig();
  *AutoConfig.mutable_pickitemconfig() = DefaultPickItemConfig();
  *AutoConfig.mutable_autotrainconfig() = DefaultTrainConfig();
  *AutoConfig.mutable_qickitemconfig() = DefaultQickItemConfig();
  SaveSettings();
}

void RBAutoAttackSetting::SaveSettings() {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  // Without a leader the change stays in AutoConfig alone; nothing is stored or sent.
  if (!leader) return;
  leader->set_autosettings(DataHelper::ToBase64(DataHelper::ObjectToBytes(AutoConfig)));
  RB_TCPHandler::SendSaveAutoSettings();
}

void RBAutoAttackSetting::SetSkillTrain(const std::vector<int>& ids) {
  SetSlots(SkillAutoTrain, ids);
  // The mutable accessor creates the train part if it is absent, so this also works straight after
  // Reset.
  AutoConfig.mutable_autotrainconfig()->mutable_skillselect()->Assign(ids.begin(), ids.end());
}

void RBAutoAttackSetting::SetSkillPK(const std::vector<int>& ids) {
  SetSlots(SkillAutoPK, ids);
  AutoConfig.mutable_autopkconfig()->mutable_skillpkselect()->Assign(ids.begin(), ids.end());
}

}  // namespace game
