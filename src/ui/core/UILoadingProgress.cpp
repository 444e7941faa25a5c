#include "ui/core/UILoadingProgress.h"

#include "engine/SceneObject.h"

namespace game {

void UILoadingProgress::SetHint(std::string hint) {
  hint_ = std::move(hint);
  if (UIText_Hint) UIText_Hint->SetText(hint_);
}

void UILoadingProgress::Show() { gameObject().SetActive(true); }

void UILoadingProgress::Hide() { gameObject().SetActive(false); }

}  // namespace game
