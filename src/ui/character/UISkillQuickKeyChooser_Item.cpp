/*
 * Passes a click on the button to whatever Click holds, and loads the skill's icon into the image.
 */
#include "ui/character/UISkillQuickKeyChooser_Item.h"

#include "ui/core/SpriteFromArchive.h"

namespace game {

void UISkillQuickKeyChooser_Item::Awake() {
  engine::Handle<UISkillQuickKeyChooser_Item> self(this);
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (!self) return;
    // Copied first, so a handler that replaces or clears Click keeps running.
    if (std::function<void()> click = self->Click) click();
  });
}

void UISkillQuickKeyChooser_Item::SetIcon(const std::string& bundleDir, const std::string& atlasName,
                                          const std::string& spriteName) {
  if (!UIImage_Icon) return;
  UIImage_Icon->Load(bundleDir, atlasName, spriteName);
}

}  // namespace game
