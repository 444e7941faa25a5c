/*
 * Passes a slot's button click on to whoever set Click and shows the icon of the skill given.
 */
#include "ui/character/UISetHandSkill_Button.h"

#include "ui/core/SpriteFromArchive.h"

namespace game {

void UISetHandSkill_Button::Awake() {
  engine::Handle<UISetHandSkill_Button> self(this);
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> click = self->Click) click();
  });
}

void UISetHandSkill_Button::SetData(const SkillDataEx* skill) {
  // Keeps the pointer, not a copy, so the record must outlive its use here.
  data_ = skill;
  ShowSkillIcon(UIImage_SkillIcon.get(), skill);
}

}  // namespace game
