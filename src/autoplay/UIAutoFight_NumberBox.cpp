/*
 * Shows an integer as text and lets a button press replace it through a number dialog, with
 * loading and editing both passing through SetValue.
 */
#include "autoplay/UIAutoFight_NumberBox.h"

#include "shell/RBGlobal.h"

namespace game {

void UIAutoFight_NumberBox::Awake() {
  engine::Handle<UIAutoFight_NumberBox> self(this);
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (self) self->Edit();
  });
}

void UIAutoFight_NumberBox::SetValue(std::int32_t value) {
  // Kept apart from the label, so Value works without one.
  value_ = value;
  if (UIText_Value) UIText_Value->SetText(std::to_string(value));
}

void UIAutoFight_NumberBox::Edit() {
  engine::Handle<UIAutoFight_NumberBox> self(this);
  RBGlobal::ShowInputNumber(Prompt, MinValue, MaxValue, [self](std::int32_t value) {
    if (self) self->SetValue(value);
  });
}

}  // namespace game
