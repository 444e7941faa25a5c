#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "shell/NXBehaviour.h"

namespace game {

// The second-password box: Accept hands on six digits exactly as typed (leading zeros kept), less
// the white space around them; anything else is refused with a notification. The box stays open
// either way: its opener closes it.
class UIInputSecondPassword : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIInputSecondPassword";

  using AcceptAction = std::function<void(const std::string&)>;
  using Action = std::function<void()>;

  static constexpr const char* kNotDigits = "Mật khẩu cấp 2 chỉ bao gồm số!";
  static constexpr const char* kNotSix = "Mật khẩu cấp 2 phải bao gồm 6 chữ số!";

  // Set in the template.
  engine::Handle<engine::InputField> UIInput_Password;
  engine::Handle<engine::Button> UIButton_Accept;
  engine::Handle<engine::Button> UIButton_Close;

  AcceptAction Accept;
  Action Close;

 protected:
  void Awake() override;

 private:
  void ClickAccept();
  void ClickClose();
};

}  // namespace game
