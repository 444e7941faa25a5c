#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "shell/NXBehaviour.h"

namespace game {

// The gift code box: the typed code goes to Enter as it stands.
class UIGiftCode : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::InputField> UIInput_Code;
  engine::Handle<engine::Button> UIButton_Enter;
  engine::Handle<engine::Button> UIButton_Close;

  std::function<void()> Close;
  std::function<void(const std::string&)> Enter;

 protected:
  void Start() override;
};

}  // namespace game
