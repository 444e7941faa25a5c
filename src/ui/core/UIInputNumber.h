#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// The number box: a field with minus and plus, kept within [MinValue, MaxValue] every frame. Text
// that is not a number (the client's one integer grammar) cannot be stepped or confirmed.
class UIInputNumber : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/InputBox/UIInputNumber";

  using OKAction = std::function<void(std::int32_t)>;
  using Action = std::function<void()>;

  // Set in the template.
  engine::Handle<engine::Label> UIText_Text;
  engine::Handle<engine::InputField> UIInput_Value;
  engine::Handle<engine::Button> UIButton_Minus;
  engine::Handle<engine::Button> UIButton_Plus;
  engine::Handle<engine::Button> UIButton_OK;
  engine::Handle<engine::Button> UIButton_Cancel;

  // Read when the box starts.
  std::int32_t InitValue = 0;
  std::int32_t MinValue = std::numeric_limits<std::int32_t>::min();
  std::int32_t MaxValue = std::numeric_limits<std::int32_t>::max();
  OKAction OK;
  Action Cancel;

  // The prompt.
  void SetText(std::string text);

 protected:
  void Start() override;
  void Update() override;

 private:
  std::int32_t Clamp(std::int32_t value) const;
  void ClickMinus() { Step(false); }
  void ClickPlus() { Step(true); }
  void Step(bool up);
  void ClickOK();
  void ClickCancel();
};

}  // namespace game
