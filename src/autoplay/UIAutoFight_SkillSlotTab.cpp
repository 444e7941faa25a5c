/*
 * Builds the row of skill slots when the tab starts, fills it from Skills, and updates both when
 * the player picks a skill. A press on a slot asks for the chooser through ShowSelectSkill, and
 * the answer comes back to ChooseSkill with the slot number captured at build time. Slot numbers
 * run from 1, while slots_ and Skills are indexed from 0.
 */
#include "autoplay/UIAutoFight_SkillSlotTab.h"

#include "autoplay/UIAutoFight.h"
#include "autoplay/UIAutoFight_SkillButton.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "ui/core/CanvasManager.h"

namespace game {

void UIAutoFight_SkillSlotTab::Start() { BuildSkillSlots(); }

std::vector<UIAutoFight_SkillButton*> UIAutoFight_SkillSlotTab::SkillButtons() const {
  std::vector<UIAutoFight_SkillButton*> buttons;
  // A destroyed button is skipped, so a position in the result need not match the slot number.
  for (const engine::Handle<UIAutoFight_SkillButton>& slot : slots_)
    if (slot) buttons.push_back(slot.get());
  return buttons;
}

void UIAutoFight_SkillSlotTab::BuildSkillSlots() {
  if (!UI_SkillRoot) return;
  CanvasManager::DestroyChildren(UI_SkillRoot);
  slots_.clear();
  engine::Handle<UIAutoFight_SkillSlotTab> self(this);
  for (int slot = 1; slot <= UIAutoFight::NumberOfSkills; ++slot) {
    engine::SceneObject* object = engine::Templates::Instantiate(SkillButtonTemplate, UI_SkillRoot.get());
    auto* button = object ? object->GetComponent<UIAutoFight_SkillButton>() : nullptr;
    if (!button) {
      if (object) engine::Destroy(object);
      engine::Log::Error("skill slot template '" + SkillButtonTemplate + "' is missing or has no slot");
      break;
    }
    button->Slot = slot;
    // Slots 1 to 4 get an arrow; slot 5 has no next one.
    button->SetShowArrow(slot < UIAutoFight::NumberOfSkills);
    button->SetData(nullptr);
    button->Click = [self, slot] {
      if (!self || !self->ShowSelectSkill) return;
      // The handle is tested again in the inner callback because the tab may be destroyed while
      // the chooser is open.
      self->ShowSelectSkill([self, slot](const SkillDataEx* skill) {
        if (self) self->ChooseSkill(slot, skill);
      });
    };
    slots_.emplace_back(button);
  }
  // Ids past the last slot stay in the list, unseen.
  for (std::size_t i = 0; i < Skills.size() && i < slots_.size(); ++i) {
    if (Skills[i] == -1) continue;
    // An id the table does not know leaves its slot empty but stays in Skills.
    if (const SkillDataEx* skill = Loader::Skills.Find(Skills[i]); skill && slots_[i]) slots_[i]->SetData(skill);
  }
  StartSequence(LayOutSlotsLater());
}

void UIAutoFight_SkillSlotTab::ChooseSkill(int slot, const SkillDataEx* skill) {
  // The upper bound is the number of slots built, so before Start each choice is ignored.
  if (!skill || slot < 1 || slot > static_cast<int>(slots_.size())) return;
  const std::size_t index = static_cast<std::size_t>(slot - 1);
  if (slots_[index]) slots_[index]->SetData(skill);
  // A shorter stored list grows with empty slots up to the one chosen.
  if (Skills.size() <= index) Skills.resize(index + 1, -1);
  // With Skills holding only 7 and slot 3 chosen, index is 2: the list has grown to 7, -1, -1 and
  // the last entry now takes the id.
  Skills[index] = skill->ID;
  StartSequence(LayOutSlotsLater());
}

engine::Sequence UIAutoFight_SkillSlotTab::LayOutSlotsLater() {
  co_await engine::NextFrame{};
  if (gameObject().activeInHierarchy() && UI_SkillRoot)
    if (auto* layout = UI_SkillRoot->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
