/*
 * Passes a button's clicks to a replaceable action and turns each server action into a full set of
 * visible, reacting and hint states.
 */
#include "ui/hud/UIHintButton.h"

namespace game {

void UIHintButton::Awake() {
  // A button set in the template comes first; otherwise the one on the same object is used.
  if (!UIButton) UIButton = gameObject().GetComponent<engine::Button>();
  if (!UIButton) return;
  engine::Handle<UIHintButton> self(this);
  UIButton->onClick.Subscribe([self] {
    if (!self) return;
    // Copied: the action may rebind the button.
    if (std::function<void()> click = self->Click) click();
  });
}

// Every case sets all three states, so no hint survives from an earlier action.
void UIHintButton::Apply(FunctionButtonAction action) {
  switch (action) {
    case FunctionButtonAction::Show:
    case FunctionButtonAction::Enable:
      SetVisible(true);
      SetEnable(true);
      SetHint(false);
      return;
    case FunctionButtonAction::Hide:
      SetVisible(false);
      SetEnable(false);
      SetHint(false);
      return;
    case FunctionButtonAction::Disable:
      SetVisible(true);
      SetEnable(false);
      SetHint(false);
      return;
    case FunctionButtonAction::Hint:
      SetVisible(true);
      SetEnable(true);
      SetHint(true);
      return;
  }
}

}  // namespace game
