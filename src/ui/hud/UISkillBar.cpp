#include "ui/hud/UISkillBar.h"

#include <optional>
#include <string>
#include <vector>

#include "net/DataHelper.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"

namespace game {

void UISkillBar::RefreshSkillIcon() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  std::vector<std::string> keys = DataHelper::SplitFields(role->mainquickbarkeys(), '|');
  if (keys.size() == Slots.size()) {
    for (std::size_t i = 0; i < Slots.size(); ++i) {
      Slots[i] = DataHelper::ParseInteger<std::int32_t>(keys[i]).value_or(-1);
    }
  }
  const std::size_t first = ShowMainSkill ? 0 : 5;
  for (std::size_t i = 0; i < Buttons.size(); ++i) ShowSkill(Slots[first + i], Buttons[i], !ShowMainSkill);
}

void UISkillBar::ShowSkill(std::int32_t skillID, SkillButton& button, bool ignoreTarget) {
  button.IgnoreTarget = ignoreTarget;
  if (Loader::Skills.Find(skillID)) {
    button.SkillID = skillID;  // the cooldown stays as it was
    return;
  }
  button.SkillID = -1;
  button.CooldownTick = 0;
  button.CurrentCountDownTime = 0;
}

void UISkillBar::RefreshAruaIcon() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  std::vector<std::string> parts = DataHelper::SplitFields(role->otherquickbarkeys(), '_');
  if (parts.size() == 2) {
    if (std::optional<std::int32_t> id = DataHelper::ParseInteger<std::int32_t>(parts[0])) {
      AruaSkillID = *id;
      if (std::optional<std::int32_t> on = DataHelper::ParseInteger<std::int32_t>(parts[1])) ActivateArua = *on == 1;
    }
  }
  AddAruaSkill(AruaSkillID);
}

// The button's drawing and the delayed save of the aura key wait for the bar's drawing.
void UISkillBar::AddAruaSkill(std::int32_t skillID) {
  if (!Loader::Skills.Find(skillID)) {
    AruaButton = SkillButton{};
    return;
  }
  AruaButton.SkillID = skillID;
  AruaSkillID = skillID;
  if (std::shared_ptr<RoleData> role = GData::RoleData()) {
    role->set_otherquickbarkeys(std::to_string(skillID) + "_" + (ActivateArua ? "1" : "0"));
  }
}

void UISkillBar::SetCooldown(const SkillData& skill, std::int64_t now) {
  for (SkillButton& button : Buttons) {
    if (button.SkillID != skill.skillid()) continue;
    button.CooldownTick = static_cast<float>(skill.cooldowntick() / 1000.0);
    const std::int64_t left = skill.lastusedtick() + static_cast<std::int64_t>(skill.cooldowntick()) - now;
    button.CurrentCountDownTime = static_cast<float>(static_cast<double>(left) / 1000.0);
  }
}

void UISkillBar::RefreshCooldowns() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  const std::int64_t now = RBGlobal::GetServerTime();
  for (const SkillData& skill : role->skilldatalist()) SetCooldown(skill, now);
}

void UISkillBar::UpdateSkillCooldown(std::int32_t skillID) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  for (const SkillData& skill : role->skilldatalist()) {
    if (skill.skillid() != skillID) continue;
    SetCooldown(skill, RBGlobal::GetServerTime());
    return;
  }
}

}  // namespace game
