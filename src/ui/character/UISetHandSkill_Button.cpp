#include "ui/character/UISetHandSkill_Button.h"

#include "data/SkillData.h"
#include "engine/SceneObject.h"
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
  data_ = skill;
  SpriteFromArchive* icon = UIImage_SkillIcon.get();
  if (!icon) return;
  icon->gameObject().SetActive(skill != nullptr);
  if (!skill) return;
  icon->BundleDir = skill->IconBundleDir;
  icon->AtlasName = skill->IconAtlasName;
  icon->SpriteName = skill->Icon;
  icon->Load();
}

}  // namespace game
