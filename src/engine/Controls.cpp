/*
 * Applies user and code input to UI controls and raises their events. Slider and text values are
 * first brought within their limits, then compared with the stored value, so an unchanged one
 * raises nothing. New values are stored before the event goes out, so a handler that reads the
 * control sees the new state.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/Slider.h"

namespace engine {

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled() || destroyed()) return false;
  onClick.Invoke();
  return true;
}

void Slider::SetValue(float value) {
  // std::clamp needs low <= high, so bounds given in reverse (10 and 1) are put in order.
  float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  value = std::clamp(value, low, high);
  if (wholeNumbers) value = std::round(value);
  if (value == value_) return;
  value_ = value;
  onValueChanged.Invoke(value_);
}

void InputField::SetText(std::string text) {
  if (characterLimit > 0) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Continuation bytes do not start a character.
      if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
      // With a limit of 4, the fifth character's first byte meets count 4; cutting there splits no
      // character.
      if (count++ == characterLimit) {
        text.resize(i);
        break;
      }
    }
  }
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged.Invoke(text_);
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = -1;
  ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  options_.insert(options_.end(), texts.begin(), texts.end());
  // The first options added select option 0 without raising onValueChanged.
  if (value_ < 0 && !options_.empty()) value_ = 0;
  ShowCaption();
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = options_.empty() ? -1 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  ShowCaption();
}

bool Dropdown::Choose(int index) {
  if (!interactable || !isActiveAndEnabled() || destroyed()) return false;
  if (index < 0 || index >= static_cast<int>(options_.size())) return false;
  if (index == value_) return true;
  value_ = index;
  ShowCaption();
  onValueChanged.Invoke(value_);
  return true;
}

void Dropdown::ShowCaption() {
  if (Label* caption = captionText.get()) caption->SetText(value_ < 0 ? std::string() : options_[value_]);
}

}  // namespace engine
