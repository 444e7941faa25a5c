/*
 * Switches the loading frame on and off together with its busy animation, and keeps the hint text
 * even when there is no label to show it.
 */
#include "ui/core/UILoadingProgress.h"

#include "engine/SceneObject.h"
#include "ui/core/UIAnimatedSprite.h"

namespace game {

void UILoadingProgress::SetHint(std::string hint) {
  hint_ = std::move(hint);
  if (UIText_Hint) UIText_Hint->SetText(hint_);
}

void UILoadingProgress::Start() {
  if (UIAnimatedSprite_Busy) UIAnimatedSprite_Busy->_AutoPlay = true;
}

void UILoadingProgress::Show() {
  gameObject().SetActive(true);
  if (UIAnimatedSprite_Busy) UIAnimatedSprite_Busy->Play();
}

void UILoadingProgress::Hide() {
  // The reverse order of Show: the animation stops while its object is still active.
  if (UIAnimatedSprite_Busy) UIAnimatedSprite_Busy->Stop();
  gameObject().SetActive(false);
}

}  // namespace game
