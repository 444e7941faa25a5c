#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Slider.h"

namespace engine {

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled() || destroyed()) return false;
  onClick.Invoke();
  return true;
}

void Slider::SetValue(float value) {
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

}  // namespace engine
