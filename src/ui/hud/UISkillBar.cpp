/*
 * Runs the skill bar: ten skill slots shown five at a time, an aura button, and buttons whose taps
 * are passed on as events. Slots and aura are read from the role's key strings, drawn on the
 * buttons, and written back to the role as soon as they are changed through AddSkill or
 * AddAruaSkill. Sending them to the server waits for a delay, and a newer change restarts that
 * wait. Cooldowns are matched to buttons by skill id, so icons have to be set before cooldowns are
 * refreshed.
 */
#include "ui/hud/UISkillBar.h"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/DataHelper.h"
#include "net/handlers/RBTCPSkillManager.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "shell/RBTimerManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIHoverableObject.h"

namespace game {

namespace {

constexpr const char* kLeftHandNotice =
    "<color=red>Kỹ năng <color=yellow>tay trái</color>, các kỹ năng tấn công sẽ <color=yellow>tự chọn mục "
    "tiêu</color>.</color>";
constexpr const char* kRightHandNotice =
    "<color=red>Kỹ năng <color=yellow>tay phải</color>, các kỹ năng tấn công <color=yellow>theo hướng phía trước "
    "của nhân vật</color>.</color>";

// The argument types come from the event alone, so the values passed are converted to what the
// event expects instead of clashing in deduction.
template <class... Args>
void Raise(const std::function<void(Args...)>& event, std::type_identity_t<Args>... args) {
  auto copy = event;  // a handler may rebind the event
  if (copy) copy(args...);
}

// Clears the handlers and the cooldown along with the icon, so an emptied slot neither reacts to
// taps nor goes on counting for the skill it had.
void Empty(UISkillBar_SkillButton& button) {
  button.SkillID = -1;
  button.SetShowIcon(false);
  button.Click = nullptr;
  button.Hold = nullptr;
  button.CooldownTick = 0;
  button.CurrentCountDownTime = 0;
}

// Leaves the handlers and the cooldown alone; the callers set Click and Hold themselves.
void ShowSkillOn(UISkillBar_SkillButton& button, const SkillDataEx& skill) {
  button.SkillID = skill.ID;
  button.SetShowIcon(true);
  button.IconBundleDir = skill.IconBundleDir;
  button.IconAtlasName = skill.IconAtlasName;
  button.IconSpriteName = skill.Icon;
  button.ReloadIcon();
}

// Gives ten numbers with nine bars between them, -1 for an empty slot, which is the form
// RefreshSkillIcon splits again.
std::string JoinSlots(const std::array<std::int32_t, 10>& slots) {
  std::string text;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i) text += '|';
    text += std::to_string(slots[i]);
  }
  return text;
}

// The saves run on the timer host, which outlives the bar: a change made just before the bar goes
// still reaches the server. Without that host they run on the bar.
engine::Component& SaveHost(engine::Component& bar) {
  if (RBTimerManager* timers = RBTimerManager::Instance()) return *timers;
  return bar;
}

}  // namespace

void UISkillBar::Awake() {
  engine::Handle<UISkillBar> self(this);
  // Takes a pointer to the member, not the function in it, so the event is looked up at each tap
  // and its owner may set it after Awake.
  const auto on = [self](std::function<void()> UISkillBar::*event) {
    return [self, event] {
      if (self) Raise(self.get()->*event);
    };
  };
  const auto onBool = [self](std::function<void(bool)> UISkillBar::*event) {
    return [self, event](bool value) {
      if (self) Raise(self.get()->*event, value);
    };
  };
  if (UIToggle_RoleFace) UIToggle_RoleFace->onValueChanged.Subscribe(onBool(&UISkillBar::RoleFaceSelected));
  if (UIToggle_LockJoyStickMove)
    UIToggle_LockJoyStickMove->onValueChanged.Subscribe(onBool(&UISkillBar::LockJoyStickMove));
  if (UIToggle_ShowMainSkill) {
    UIToggle_ShowMainSkill->onValueChanged.Subscribe([self](bool value) {
      if (self) self->HandChanged(value);
    });
  }
  const std::pair<engine::Button*, std::function<void()> UISkillBar::*> buttons[] = {
      {UIButton_Jump.get(), &UISkillBar::JumpClicked},   {UIButton_Sit.get(), &UISkillBar::SitClicked},
      {UIButton_ToggleMount.get(), &UISkillBar::ToggleMountClicked},
      {UIButton_AutoFarm.get(), &UISkillBar::AutoFarm}, {UIButton_AutoPK.get(), &UISkillBar::AutoPK},
  };
  for (const auto& [button, event] : buttons) {
    if (button) button->onClick.Subscribe(on(event));
  }
  // Held down, the automatic-play buttons open their settings instead.
  for (UIHoverableObject* hold : {UIHoverable_AutoFarm.get(), UIHoverable_AutoPK.get()}) {
    if (hold) hold->Hover = on(&UISkillBar::OpenAutoSetting);
  }
  if (UIHintButton_Bag) UIHintButton_Bag->Click = on(&UISkillBar::OpenBag);
  if (UIHintButton_RoleAttributes) UIHintButton_RoleAttributes->Click = on(&UISkillBar::OpenRoleAttributes);
}

void UISkillBar::Start() {
  // Slots start empty because RefreshSkillIcon fills them from the role just when its key string
  // has the right number of fields.
  skills.fill(-1);
  RefreshSkillIcon();
  RefreshCooldowns();
  SetShowMainSkill(true);
}

// Where there is a toggle, it holds the state; showMainSkill_ counts only without one.
bool UISkillBar::ShowMainSkill() const { return UIToggle_ShowMainSkill ? UIToggle_ShowMainSkill->isOn() : showMainSkill_; }

void UISkillBar::SetShowMainSkill(bool on) {
  if (UIToggle_ShowMainSkill) {
    UIToggle_ShowMainSkill->SetIsOn(on);  // its listener redraws
    return;
  }
  // With no toggle there is no listener, so this path checks for a real change and calls
  // HandChanged itself.
  if (showMainSkill_ == on) return;
  showMainSkill_ = on;
  HandChanged(on);
}

void UISkillBar::HandChanged(bool on) {
  RBGlobal::AddNotification(on ? kLeftHandNotice : kRightHandNotice);
  // Icons first: the cooldown refresh finds its buttons by the skill ids set here.
  RefreshSkillIcon();
  RefreshCooldowns();
}

void UISkillBar::SetAutoFarmEnable(bool on) {
  autoFarmEnable_ = on;
  if (!UIImage_AutoFarm) return;
  UIImage_AutoFarm->SpriteName = on ? AutoFarmSprite_Enable : AutoFarmSprite_Disable;
  UIImage_AutoFarm->Load();
}

void UISkillBar::SetAutoPKEnable(bool on) {
  autoPKEnable_ = on;
  if (!UIImage_AutoPK) return;
  UIImage_AutoPK->SpriteName = on ? AutoPKSprite_Enable : AutoPKSprite_Disable;
  UIImage_AutoPK->Load();
}

// Picks the attack that goes with the weapon in hand, or the bare-hand one if there is none. If
// the catalogue lacks the bare-hand skill, the slot's present value is returned unchanged.
std::int32_t UISkillBar::BasicAttack(std::int32_t kept) const {
  if (!Loader::Skills.Find(RBGlobal::NewbieHandAttackSkill)) return kept;
  if (const SkillDataEx* weapon = RBGlobal::GetNewbieSkillCorrespondingToCurrentWeapon()) return weapon->ID;
  return RBGlobal::NewbieHandAttackSkill;
}

void UISkillBar::RefreshSkillIcon() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  std::vector<std::string> keys = DataHelper::SplitFields(role->mainquickbarkeys(), '|');
  // Any other number of fields leaves the slots as they are. Within a full string, a field that is
  // not a number becomes an empty slot.
  if (keys.size() == skills.size()) {
    for (std::size_t i = 0; i < skills.size(); ++i) {
      skills[i] = DataHelper::ParseInteger<std::int32_t>(keys[i]).value_or(-1);
    }
  }
  // In memory only: the role's keys keep the newbie attack.
  const std::vector<int>& newbie = RBGlobal::ListNewbieAttackSkill;
  for (std::int32_t& slot : skills) {
    if (std::find(newbie.begin(), newbie.end(), slot) != newbie.end()) slot = BasicAttack(slot);
  }
  // Only the first slot gets a basic attack when empty; the others stay empty.
  if (skills[0] == -1) skills[0] = BasicAttack(-1);
  const bool left = ShowMainSkill();
  // The left hand has slots 0 to 4 and the right hand 5 to 9, so the third button shows slot 2 or
  // slot 7. Right-hand skills are raised with ignoreTarget set.
  const std::size_t first = left ? 0 : 5;
  for (std::size_t i = 0; i < Buttons.size(); ++i) {
    if (UISkillBar_SkillButton* button = Buttons[i].get()) ItemToSkillButton(skills[first + i], *button, !left);
  }
}

void UISkillBar::ItemToSkillButton(std::int32_t skillID, UISkillBar_SkillButton& button, bool ignoreTarget) {
  // An empty slot's -1 or an id the catalogue lacks clears the button.
  const SkillDataEx* skill = Loader::Skills.Find(skillID);
  if (!skill) {
    Empty(button);
    return;
  }
  ShowSkillOn(button, *skill);
  engine::Handle<UISkillBar> self(this);
  // The cooldown stays as it was.
  button.Click = button.Hold = [self, skillID, ignoreTarget] {
    if (self) Raise(self->SkillButtonClicked, skillID, ignoreTarget);
  };
}

void UISkillBar::AddSkill(std::int32_t skillID, int slot) {
  if (slot < 0 || slot >= static_cast<int>(skills.size()) || !Loader::Skills.Find(skillID)) return;
  skills[static_cast<std::size_t>(slot)] = skillID;
  // Only the hand on show is redrawn: the other hand's button keeps the skill it shows.
  const bool rightHand = slot >= 5;
  // ShowMainSkill is true for the left hand, so the two differ exactly when the slot's hand is on
  // show. Slot 7 is redrawn on button 2 if the right hand is showing.
  if (rightHand != ShowMainSkill()) {
    if (UISkillBar_SkillButton* button = Buttons[static_cast<std::size_t>(slot % 5)].get())
      ItemToSkillButton(skillID, *button, rightHand);
  }
  UpdateSkillCooldown(skillID);
  // Written at once, since RefreshSkillIcon reads the slots back from the role and would otherwise
  // undo the change before the delayed save.
  if (std::shared_ptr<RoleData> role = GData::RoleData()) role->set_mainquickbarkeys(JoinSlots(skills));
  StartQuickKeySave();
}

void UISkillBar::StartQuickKeySave() {
  // Stopping the earlier wait turns several quick changes into one message. The slots passed along
  // serve if the bar is gone by the time the wait ends.
  quickKeySave_.Stop();
  engine::Component& host = SaveHost(*this);
  quickKeySave_ = {engine::Handle<engine::Component>(&host),
                   host.StartSequence(SaveQuickKeysLater(engine::Handle<UISkillBar>(this), skills))};
}

// Sends the bar's keys as they are when the wait ends; once the bar is gone, those it last saved.
engine::Sequence UISkillBar::SaveQuickKeysLater(engine::Handle<UISkillBar> bar, std::array<std::int32_t, 10> last) {
  co_await engine::WaitForSeconds{static_cast<float>(kQuickKeySaveDelay)};
  if (bar) {
    last = bar->skills;
    // This save is no longer waiting, so the next change has nothing to stop.
    bar->quickKeySave_ = {};
  }
  RBTCPSkillManager::SendSaveQuickKey(std::vector<int>(last.begin(), last.end()));
}

void UISkillBar::RefreshAruaIcon() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  std::vector<std::string> parts = DataHelper::SplitFields(role->otherquickbarkeys(), '_');
  // "411_1" means aura 411, switched on; any number but 1 after the underscore means off. If the
  // id does not parse, both values stay, and if just the second part fails, the old on or off
  // state stays.
  if (parts.size() == 2) {
    if (std::optional<std::int32_t> id = DataHelper::ParseInteger<std::int32_t>(parts[0])) {
      AruaSkillID = *id;
      if (std::optional<std::int32_t> on = DataHelper::ParseInteger<std::int32_t>(parts[1])) ActivateArua = *on == 1;
    }
  }
  AddAruaSkill(AruaSkillID);
}

void UISkillBar::AddAruaSkill(std::int32_t skillID) {
  UISkillBar_SkillButton* button = AruaButton.get();
  const SkillDataEx* skill = Loader::Skills.Find(skillID);
  // An unknown aura clears the button and ends here: AruaSkillID and the role's key keep their
  // values and no save is started.
  if (!skill) {
    if (button) {
      Empty(*button);
      button->SetActivateAruaEffect(false);
    }
    return;
  }
  if (button) {
    ShowSkillOn(*button, *skill);
    engine::Handle<UISkillBar> self(this);
    button->Click = [self] {
      if (self) self->ClickArua();
    };
    button->Hold = nullptr;
    button->SetActivateAruaEffect(ActivateArua);
  }
  AruaSkillID = skillID;
  WriteAuraKey();
  StartAuraSave();
}

void UISkillBar::ClickArua() {
  // The button's effect decides what is on now; the stored flag is used when there is no button.
  // The change goes into the role's key and out through AruaButtonClicked, without starting a save
  // here. A save already waiting picks up the new state when it ends.
  const bool on = AruaButton ? !AruaButton->ActivateAruaEffect() : !ActivateArua;
  if (AruaButton) AruaButton->SetActivateAruaEffect(on);
  ActivateArua = on;
  WriteAuraKey();
  Raise(AruaButtonClicked);
}

void UISkillBar::WriteAuraKey() const {
  if (std::shared_ptr<RoleData> role = GData::RoleData())
    role->set_otherquickbarkeys(fmt::format("{0}_{1}", AruaSkillID, ActivateArua ? 1 : 0));
}

void UISkillBar::StartAuraSave() {
  // Works like StartQuickKeySave: a newer aura replaces the save still waiting.
  auraSave_.Stop();
  engine::Component& host = SaveHost(*this);
  auraSave_ = {engine::Handle<engine::Component>(&host),
               host.StartSequence(SaveAuraLater(engine::Handle<UISkillBar>(this), AruaSkillID, ActivateArua))};
}

// Sends the aura as it is when the wait ends; once the bar is gone, as it was last saved.
engine::Sequence UISkillBar::SaveAuraLater(engine::Handle<UISkillBar> bar, std::int32_t id, bool active) {
  co_await engine::WaitForSeconds{static_cast<float>(kAuraSaveDelay)};
  if (bar) {
    id = bar->AruaSkillID;
    active = bar->ActivateArua;
    bar->auraSave_ = {};
  }
  RBTCPSkillManager::SendSaveAndActivateAruaKey(id, active);
}

void UISkillBar::SetCooldown(const SkillData& skill, std::int64_t now) {
  // Goes through all buttons without stopping at a match, as one skill may sit in several slots.
  for (const engine::Handle<UISkillBar_SkillButton>& handle : Buttons) {
    UISkillBar_SkillButton* button = handle.get();
    if (!button || button->SkillID != skill.skillid()) continue;
    button->CooldownTick = static_cast<double>(skill.cooldowntick()) / 1000.0;
    // Milliseconds here, seconds on the button: a 3000 ms cooldown last used at 10000 has 2 s left
    // at 11000. Once it has passed, the result is negative and is handed on as it is.
    const std::int64_t left = skill.lastusedtick() + static_cast<std::int64_t>(skill.cooldowntick()) - now;
    button->CurrentCountDownTime = static_cast<double>(left) / 1000.0;
  }
}

void UISkillBar::RefreshCooldowns() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  // Read once, so all skills are measured against the same moment.
  const std::int64_t now = RBGlobal::GetServerTime();
  for (const SkillData& skill : role->skilldatalist()) SetCooldown(skill, now);
}

// Refreshes one skill, as after AddSkill. If the role does not have it, the button's cooldown is
// left untouched.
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
