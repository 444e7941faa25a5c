#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// The text box: OK hands on the field's text without markup tags, trimmed and with its blanks
// collapsed; nothing left is refused with a notification and the box stays.
class UIInputString : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/InputBox/UIInputString";

  using OKAction = std::function<void(const std::string&)>;
  using Action = std::function<void()>;

  static constexpr const char* kEmptyText = "Hãy nhập giá trị!";

  // Set in the template.
  engine::Handle<engine::Label> UIText_Description;
  engine::Handle<engine::InputField> UIInput_Text;
  engine::Handle<engine::Button> UIButton_OK;
  engine::Handle<engine::Button> UIButton_Cancel;

  OKAction OK;
  Action Cancel;

  // The prompt.
  void SetDescription(std::string text);
  // The field's content.
  void SetText(std::string text);

 protected:
  void Awake() override;

 private:
  void ClickOK();
  void ClickCancel();
};

}  // namespace game
