#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float value() const { return value_; }
  // Clamps to the range (and rounds, for whole numbers); the listeners run when the value moved.
  void SetValue(float value);

 private:
  float value_ = 0;
};

}  // namespace engine
