/*
 * Joins the tabs of the auto-fight window to the static RBAutoAttackSetting::AutoConfig and to two
 * chooser frames. Awake wires the buttons and callbacks, Load passes each tab its section of the
 * config, and Save has the tabs write theirs back before the whole is saved. When a tab asks for a
 * skill or an item, its callback reaches ShowSelectSkill or ShowSelectItem, which pass the tab's
 * action on to the chooser. Parts that are not set are skipped.
 */
#include "autoplay/UIAutoFight.h"

#include <utility>

#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/UIAutoFight_AutoFarmTab.h"
#include "autoplay/UIAutoFight_AutoPKTab.h"
#include "autoplay/UIAutoFight_AutoPickUpItemTab.h"
#include "autoplay/UIAutoFight_SelectItem.h"
#include "autoplay/UIAutoFight_SelectSkill.h"
#include "shell/RBGlobal.h"

namespace game {

void UIAutoFight::Awake() {
  // The callbacks capture this handle rather than the bare pointer and test it, because they can
  // be called after the window is gone.
  engine::Handle<UIAutoFight> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Calls a copy, since the handler may destroy the window and Close with it.
    if (std::function<void()> close = self->Close) close();
  });
  if (UIButton_Save) UIButton_Save->onClick.Subscribe([self] {
    if (self) self->Save();
  });
  auto selectSkill = [self](UIAutoFight_SkillSlotTab::SkillAction action) {
    if (self) self->ShowSelectSkill(std::move(action));
  };
  if (UI_AutoFarmTab) UI_AutoFarmTab->ShowSelectSkill = selectSkill;
  if (UI_AutoPKTab) {
    UI_AutoPKTab->ShowSelectSkill = selectSkill;
    UI_AutoPKTab->ShowSelectItem = [self](std::vector<const ItemData*> items, UIAutoFight_AutoPKTab::ItemAction action) {
      if (self) self->ShowSelectItem(std::move(items), std::move(action));
    };
  }
  if (UI_SelectSkillFrame) UI_SelectSkillFrame->Close = [self] {
    if (self && self->UI_SelectSkillFrame) self->UI_SelectSkillFrame->gameObject().SetActive(false);
  };
  if (UI_SelectItemFrame) UI_SelectItemFrame->Close = [self] {
    if (self && self->UI_SelectItemFrame) self->UI_SelectItemFrame->gameObject().SetActive(false);
  };
}

void UIAutoFight::Load() {
  const AutoSettingConfig& config = RBAutoAttackSetting::AutoConfig;
  if (UI_AutoFarmTab) UI_AutoFarmTab->Load(config.autotrainconfig());
  if (UI_AutoPKTab) UI_AutoPKTab->Load(config.autopkconfig());
  if (UI_AutoPickUpItemTab) UI_AutoPickUpItemTab->Load(config.pickitemconfig());
}

// A tab that is not set leaves its section of the config as it was. SaveSetting runs last, when
// the config has been filled and SaveSettings called.
void UIAutoFight::Save() {
  AutoSettingConfig& config = RBAutoAttackSetting::AutoConfig;
  if (UI_AutoFarmTab) {
    UI_AutoFarmTab->Store(*config.mutable_autotrainconfig());
    RBAutoAttackSetting::SetSkillTrain(UI_AutoFarmTab->Skills);
  }
  if (UI_AutoPKTab) {
    UI_AutoPKTab->Store(*config.mutable_autopkconfig());
    RBAutoAttackSetting::SetSkillPK(UI_AutoPKTab->Skills);
  }
  if (UI_AutoPickUpItemTab) UI_AutoPickUpItemTab->Store(*config.mutable_pickitemconfig());
  RBAutoAttackSetting::SaveSettings();
  RBGlobal::AddNotification(kSavedNotice);
  if (std::function<void()> saved = SaveSetting) saved();
}

void UIAutoFight::ShowSelectSkill(std::function<void(const SkillDataEx*)> action) {
  UIAutoFight_SelectSkill* chooser = UI_SelectSkillFrame.get();
  if (!chooser) return;
  // Replaces the action of an earlier request, so a choice goes to the tab that asked last.
  chooser->SkillSelected = std::move(action);
  chooser->Show();
}

void UIAutoFight::ShowSelectItem(std::vector<const ItemData*> items, std::function<void(const ItemData*)> action) {
  UIAutoFight_SelectItem* chooser = UI_SelectItemFrame.get();
  if (!chooser) return;
  // The list holds plain pointers, so the items must outlive the chooser's use of them.
  chooser->Items = std::move(items);
  chooser->ItemSelected = std::move(action);
  chooser->Show();
}

}  // namespace game
