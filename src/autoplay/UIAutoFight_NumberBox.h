#pragma once

#include <cstdint>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// A number of the settings window: shown as plain digits, changed through the number input box
// with the control's prompt and limits. A stored number outside the limits shows and stays as it
// is until the player enters another.
class UIAutoFight_NumberBox : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton;
  engine::Handle<engine::Label> UIText_Value;
  std::string Prompt;
  std::int32_t MinValue = 0;
  std::int32_t MaxValue = 0;

  std::int32_t Value() const { return value_; }
  void SetValue(std::int32_t value);
  // What a press does: the input box, whose confirmation becomes the value.
  void Edit();

 protected:
  void Awake() override;

 private:
  std::int32_t value_ = 0;
};

}  // namespace game
