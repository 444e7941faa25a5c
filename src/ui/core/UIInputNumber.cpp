/*
 * Runs the number box on the text of its field, which is parsed afresh at each use, so no separate
 * number is kept. Start writes the initial value and binds the buttons, Update corrects the field
 * and switches the buttons each frame, and Step, ClickOK and ClickCancel answer the clicks. A
 * click can come before Update has corrected the text, so Step and ClickOK clamp for themselves.
 */
#include "ui/core/UIInputNumber.h"

#include <optional>

#include "engine/ParseInteger.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "ui/core/BindClick.h"

namespace game {

namespace {

void SetInteractable(const engine::Handle<engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}

}  // namespace

void UIInputNumber::SetText(std::string text) {
  if (UIText_Text) UIText_Text->SetText(std::move(text));
}

std::int32_t UIInputNumber::Clamp(std::int32_t value) const {
  // Not std::clamp: bounds given the wrong way round must not be undefined.
  if (value < MinValue) return MinValue;
  if (value > MaxValue) return MaxValue;
  return value;
}

void UIInputNumber::Start() {
  if (UIInput_Value) UIInput_Value->SetText(std::to_string(InitValue));
  BindClick(UIButton_Minus, this, &UIInputNumber::ClickMinus);
  BindClick(UIButton_Plus, this, &UIInputNumber::ClickPlus);
  BindClick(UIButton_OK, this, &UIInputNumber::ClickOK);
  BindClick(UIButton_Cancel, this, &UIInputNumber::ClickCancel);
}

void UIInputNumber::Update() {
  if (!UIInput_Value) return;
  std::optional<std::int32_t> value = engine::ParseInteger<std::int32_t>(UIInput_Value->text());
  // Text that does not parse is left as typed and only turns the buttons off, so the player can go
  // on editing it.
  if (!value) {
    SetInteractable(UIButton_Plus, false);
    SetInteractable(UIButton_Minus, false);
    SetInteractable(UIButton_OK, false);
    return;
  }
  // Set from the value before correction, which suits the corrected one too: 25 in 1..10 leaves
  // minus on and plus off, as 10 does.
  SetInteractable(UIButton_Minus, MinValue < *value);
  SetInteractable(UIButton_Plus, *value < MaxValue);
  SetInteractable(UIButton_OK, true);
  // The field is rewritten only when out of range, so text such as " +7 " keeps its form.
  if (*value > MaxValue) {
    UIInput_Value->SetText(std::to_string(MaxValue));
  } else if (*value < MinValue) {
    UIInput_Value->SetText(std::to_string(MinValue));
  }
}

void UIInputNumber::Step(bool up) {
  if (!UIInput_Value) return;
  std::optional<std::int32_t> value = engine::ParseInteger<std::int32_t>(UIInput_Value->text());
  const engine::Handle<engine::Button>& button = up ? UIButton_Plus : UIButton_Minus;
  if (!value) {
    SetInteractable(button, false);
    return;
  }
  std::int32_t v = Clamp(*value);
  // The strict comparison also keeps v + 1 and v - 1 from overflowing when a bound is the limit of
  // the type.
  if (up ? v < MaxValue : v > MinValue) {
    UIInput_Value->SetText(std::to_string(up ? v + 1 : v - 1));
  } else {
    SetInteractable(button, false);
  }
}

void UIInputNumber::ClickOK() {
  // A box already marked destroyed ignores further clicks, so one box does not report twice.
  if (gameObject().destroyed() || !UIInput_Value) return;
  std::optional<std::int32_t> value = engine::ParseInteger<std::int32_t>(UIInput_Value->text());
  if (!value) return;
  // Copied so that the handler may replace or clear the member while it runs.
  OKAction action = OK;
  if (action) action(Clamp(*value));
  engine::Destroy(&gameObject());
}

void UIInputNumber::ClickCancel() {
  if (gameObject().destroyed()) return;
  Action action = Cancel;
  if (action) action();
  engine::Destroy(&gameObject());
}

}  // namespace game
