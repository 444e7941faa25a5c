#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

struct SkillDataEx;
class UIAutoFight_SkillButton;

// What the training and PK tabs share: the row of skill slots over the tab's own copy of a
// record's skill list. Only the window's confirmation writes the copy back.
class UIAutoFight_SkillSlotTab : public NXBehaviour {
 public:
  using SkillAction = std::function<void(const SkillDataEx*)>;

  // Set in the template.
  engine::Handle<engine::SceneObject> UI_SkillRoot;
  std::string SkillButtonTemplate;

  // Skill ids, -1 for an empty slot, in slot order.
  std::vector<int> Skills;
  // Set by the window: opens the skill chooser with what to do with the chosen skill.
  std::function<void(SkillAction)> ShowSelectSkill;

  // The slots, 1 to 5 in order, once the tab has been shown.
  std::vector<UIAutoFight_SkillButton*> SkillButtons() const;
  // The chosen skill shows in the slot and its id takes the slot's place in Skills.
  void ChooseSkill(int slot, const SkillDataEx* skill);

 protected:
  void Start() override;

 private:
  void BuildSkillSlots();
  engine::Sequence LayOutSlotsLater();
  std::vector<engine::Handle<UIAutoFight_SkillButton>> slots_;
};

}  // namespace game
