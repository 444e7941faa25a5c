/*
 * Offers the skills a slot may hold, read from the role's learned list each time Show runs, and
 * reports the one tapped. Show filters that list, makes one button per remaining skill and records
 * the skill in shown_ under the index its button captures. A tap passes the index to Choose, which
 * hands the skill to SkillSelected and then runs Close.
 */
#include "autoplay/UIAutoFight_SelectSkill.h"

#include <memory>

#include "autoplay/UIAutoFight_SkillButton.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/SkillRecords.pb.h"
#include "shell/GData.h"
#include "ui/core/CanvasManager.h"
#include "world/combat/SkillManager.h"

namespace game {

void UIAutoFight_SelectSkill::Awake() {
  engine::Handle<UIAutoFight_SelectSkill> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> close = self->Close) close();
  });
}

void UIAutoFight_SelectSkill::Show() {
  gameObject().SetActive(true);
  // Cleared before the early returns, so with no list object or no role, Choose finds nothing left
  // over from an earlier showing.
  shown_.clear();
  if (!UIList_Skills) return;
  CanvasManager::DestroyChildren(UIList_Skills);
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  engine::Handle<UIAutoFight_SelectSkill> self(this);
  for (const SkillData& learned : role->skilldatalist()) {
    const SkillDataEx* skill = Loader::Skills.Find(learned.skillid());
    // The null test has to come first, as the later ones read the skill.
    if (!skill || learned.skilllevel() == 0 || skill->IsArua ||
        !SkillManager::IsAbleToUseSkill(*skill, learned.skilllevel(), false))
      continue;
    engine::SceneObject* object = engine::Templates::Instantiate(SkillButtonTemplate, UIList_Skills.get());
    auto* button = object ? object->GetComponent<UIAutoFight_SkillButton>() : nullptr;
    if (!button) {
      if (object) engine::Destroy(object);
      engine::Log::Error("skill chooser template '" + SkillButtonTemplate + "' is missing or has no slot");
      break;
    }
    button->SetShowArrow(false);
    button->SetData(skill);
    // Skipped skills take no index: if the second of three is filtered out, the third gets 1,
    // which is also its place in shown_.
    const std::size_t index = shown_.size();
    button->Click = [self, index] {
      if (self) self->Choose(index);
    };
    shown_.push_back(skill);
  }
  StartSequence(LayOutLater());
}

void UIAutoFight_SelectSkill::Choose(std::size_t index) {
  if (index >= shown_.size()) return;
  // Taken out first, since a callback that shows the chooser again would clear shown_.
  const SkillDataEx* skill = shown_[index];
  if (std::function<void(const SkillDataEx*)> selected = SkillSelected) selected(skill);
  if (std::function<void()> close = Close) close();
}

engine::Sequence UIAutoFight_SelectSkill::LayOutLater() {
  co_await engine::WaitForFrames{3};
  if (gameObject().activeInHierarchy() && UIList_Skills)
    if (auto* layout = UIList_Skills->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
