#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Slider.h"
#include "shell/NXBehaviour.h"

namespace game {

// A slider of whole values with a text showing the value.
class UISliderText : public NXBehaviour {
 public:
  engine::Handle<engine::Slider> UISlider;
  engine::Handle<engine::Label> UIText;
  // Written after the value ("{0}" + it) when there is no CustomProgressText.
  std::string _ProgressTextFormat;
  std::function<std::string(std::int32_t)> CustomProgressText;
  std::function<void(std::int32_t)> ValueChanged;

  std::int32_t MinValue() const;
  void SetMinValue(std::int32_t value);
  std::int32_t MaxValue() const;
  void SetMaxValue(std::int32_t value);
  std::int32_t Value() const;
  void SetValue(std::int32_t value);
  // Draws the text for the current value now, without reporting it.
  void ForceUpdateText();

 protected:
  void Awake() override;

 private:
  void Changed(float value);
};

}  // namespace game
