/*
 * Copies the training settings between an AutoTrainConfig record and the tab's controls, in both
 * directions. One table pairs each plain toggle with its getter and setter, and Load and Store
 * both walk it, so a boolean with a row there travels both ways. Attack mode and scan range are
 * handled by hand. A control whose handle is empty is passed over, and Store then leaves that
 * field of the record as it was.
 */
#include "autoplay/UIAutoFight_AutoFarmTab.h"

#include "autoplay/UIAutoFight_NumberBox.h"
#include "net/proto/AutoPlayRecords.pb.h"

namespace game {

namespace {

using FarmToggle = engine::Handle<engine::Toggle> UIAutoFight_AutoFarmTab::*;

// The toggles that are one boolean of the record each.
const struct {
  FarmToggle toggle;
  bool (AutoTrainConfig::*get)() const;
  void (AutoTrainConfig::*set)(bool);
} kFarmToggles[] = {
    {&UIAutoFight_AutoFarmTab::FarmAround, &AutoTrainConfig::isradius, &AutoTrainConfig::set_isradius},
    {&UIAutoFight_AutoFarmTab::AutoFireCamp, &AutoTrainConfig::isautofirecamp, &AutoTrainConfig::set_isautofirecamp},
    {&UIAutoFight_AutoFarmTab::IgnoreBoss, &AutoTrainConfig::isskipboss, &AutoTrainConfig::set_isskipboss},
    {&UIAutoFight_AutoFarmTab::LowHPTargetPriority, &AutoTrainConfig::islowhpselect,
     &AutoTrainConfig::set_islowhpselect},
    {&UIAutoFight_AutoFarmTab::UseNewbieSkill, &AutoTrainConfig::usenewbieskill, &AutoTrainConfig::set_usenewbieskill},
    {&UIAutoFight_AutoFarmTab::AutoUseWine, &AutoTrainConfig::autodrinkwine, &AutoTrainConfig::set_autodrinkwine},
    {&UIAutoFight_AutoFarmTab::UseSkillByCombo, &AutoTrainConfig::useskillbycombo,
     &AutoTrainConfig::set_useskillbycombo},
};

// Single target is attack mode 1; any other mode shows as spreading and is saved as 2.
constexpr int kSingleTargetMode = 1;
constexpr int kSpreadMode = 2;

}  // namespace

void UIAutoFight_AutoFarmTab::Load(const AutoTrainConfig& config) {
  for (const auto& t : kFarmToggles)
    if (engine::Toggle* toggle = (this->*t.toggle).get()) toggle->SetIsOn((config.*t.get)());
  if (SingleTarget) SingleTarget->SetIsOn(config.attackmode() == kSingleTargetMode);
  if (ScanRange) ScanRange->SetValue(config.raidus());
  // Replaces the whole list, so choices not yet saved are dropped. The base class reads it when it
  // builds the slots in Start, so it has to be filled before then to show.
  Skills.assign(config.skillselect().begin(), config.skillselect().end());
}

void UIAutoFight_AutoFarmTab::Store(AutoTrainConfig& config) const {
  for (const auto& t : kFarmToggles)
    if (const engine::Toggle* toggle = (this->*t.toggle).get()) (config.*t.set)(toggle->isOn());
  if (SingleTarget) config.set_attackmode(SingleTarget->isOn() ? kSingleTargetMode : kSpreadMode);
  if (ScanRange) config.set_raidus(ScanRange->Value());
}

}  // namespace game
