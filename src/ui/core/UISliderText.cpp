#include "ui/core/UISliderText.h"

#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/SceneObject.h"

namespace game {

namespace {

std::int32_t Whole(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0f) return INT32_MAX;
  if (value <= -2147483648.0f) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

}  // namespace

void UISliderText::Awake() {
  if (!UISlider) UISlider = gameObject().GetComponent<engine::Slider>();
  if (!UISlider) return;
  UISlider->wholeNumbers = true;
  engine::Handle<UISliderText> self(this);
  UISlider->onValueChanged.Subscribe([self](float value) {
    if (self) self->Changed(value);
  });
}

std::int32_t UISliderText::MinValue() const { return UISlider ? Whole(UISlider->minValue) : 0; }
void UISliderText::SetMinValue(std::int32_t value) {
  if (UISlider) UISlider->minValue = static_cast<float>(value);
}
std::int32_t UISliderText::MaxValue() const { return UISlider ? Whole(UISlider->maxValue) : 0; }
void UISliderText::SetMaxValue(std::int32_t value) {
  if (UISlider) UISlider->maxValue = static_cast<float>(value);
}
std::int32_t UISliderText::Value() const { return UISlider ? Whole(UISlider->value()) : 0; }
void UISliderText::SetValue(std::int32_t value) {
  if (UISlider) UISlider->SetValue(static_cast<float>(value));
}

void UISliderText::ForceUpdateText() {
  if (!UIText) return;
  const std::int32_t value = Value();
  UIText->SetText(CustomProgressText ? CustomProgressText(value) : fmt::format("{0}", value) + _ProgressTextFormat);
}

void UISliderText::Changed(float value) {
  ForceUpdateText();
  auto report = ValueChanged;
  if (report) report(Whole(value));
}

}  // namespace game
