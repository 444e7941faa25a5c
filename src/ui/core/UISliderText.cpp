/*
 * Keeps a label in step with a slider that is limited to whole numbers. Awake hooks the slider's
 * change event, so a new value comes back through Changed, which redraws the text first and then
 * reports the number. The integer accessors work on the slider itself, so there is no second copy
 * of the value to keep in step; without a slider they read 0 and ignore writes.
 */
#include "ui/core/UISliderText.h"

#include <fmt/format.h>

#include "engine/SceneObject.h"
#include "shell/RBGlobal.h"

namespace game {

void UISliderText::Awake() {
  if (!UISlider) UISlider = gameObject().GetComponent<engine::Slider>();
  if (!UISlider) return;
  UISlider->wholeNumbers = true;
  // The subscription holds a handle and not a bare this, so a change that arrives after the
  // component is destroyed is ignored.
  engine::Handle<UISliderText> self(this);
  UISlider->onValueChanged.Subscribe([self](float value) {
    if (self) self->Changed(value);
  });
}

std::int32_t UISliderText::MinValue() const { return UISlider ? RBGlobal::TruncateToInt32(UISlider->minValue) : 0; }
void UISliderText::SetMinValue(std::int32_t value) {
  if (UISlider) UISlider->minValue = static_cast<float>(value);
}
std::int32_t UISliderText::MaxValue() const { return UISlider ? RBGlobal::TruncateToInt32(UISlider->maxValue) : 0; }
void UISliderText::SetMaxValue(std::int32_t value) {
  if (UISlider) UISlider->maxValue = static_cast<float>(value);
}
std::int32_t UISliderText::Value() const { return UISlider ? RBGlobal::TruncateToInt32(UISlider->value()) : 0; }
void UISliderText::SetValue(std::int32_t value) {
  if (UISlider) UISlider->SetValue(static_cast<float>(value));
}

void UISliderText::ForceUpdateText() {
  if (!UIText) return;
  const std::int32_t value = Value();
  // The suffix belongs to the default text alone: 5 with "/10" gives "5/10", while a
  // CustomProgressText result is shown just as returned.
  UIText->SetText(CustomProgressText ? CustomProgressText(value) : fmt::format("{0}", value) + _ProgressTextFormat);
}

void UISliderText::Changed(float value) {
  ForceUpdateText();
  // Run from a copy, so a handler that replaces ValueChanged does not destroy the function it is
  // running in.
  auto report = ValueChanged;
  if (report) report(RBGlobal::TruncateToInt32(value));
}

}  // namespace game
