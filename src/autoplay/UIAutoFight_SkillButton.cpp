/*
 * Draws one skill's icon with an optional arrow and forwards each press to whatever Click holds at
 * that moment.
 */
#include "autoplay/UIAutoFight_SkillButton.h"

#include "ui/core/SpriteFromArchive.h"

namespace game {

void UIAutoFight_SkillButton::Awake() {
  engine::Handle<UIAutoFight_SkillButton> self(this);
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (!self) return;
    // Running a copy lets the handler replace Click while it is executing.
    if (std::function<void()> click = self->Click) click();
  });
}

void UIAutoFight_SkillButton::SetData(const SkillDataEx* skill) {
  data_ = skill;
  ShowSkillIcon(UIImage_Icon.get(), skill);
}

bool UIAutoFight_SkillButton::ShowArrow() const { return UIImage_Arrow && UIImage_Arrow->activeSelf(); }

void UIAutoFight_SkillButton::SetShowArrow(bool show) {
  if (UIImage_Arrow) UIImage_Arrow->SetActive(show);
}

}  // namespace game
