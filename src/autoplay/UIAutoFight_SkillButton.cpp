#include "autoplay/UIAutoFight_SkillButton.h"

#include "data/SkillData.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {

void UIAutoFight_SkillButton::Awake() {
  engine::Handle<UIAutoFight_SkillButton> self(this);
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> click = self->Click) click();
  });
}

void UIAutoFight_SkillButton::SetData(const SkillDataEx* skill) {
  data_ = skill;
  SpriteFromArchive* icon = UIImage_Icon.get();
  if (!icon) return;
  icon->gameObject().SetActive(skill != nullptr);
  if (!skill) return;
  icon->BundleDir = skill->IconBundleDir;
  icon->AtlasName = skill->IconAtlasName;
  icon->SpriteName = skill->Icon;
  icon->Load();
}

bool UIAutoFight_SkillButton::ShowArrow() const { return UIImage_Arrow && UIImage_Arrow->activeSelf(); }

void UIAutoFight_SkillButton::SetShowArrow(bool show) {
  if (UIImage_Arrow) UIImage_Arrow->SetActive(show);
}

}  // namespace game
