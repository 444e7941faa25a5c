#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// One row of the console's help list: a command's syntax, what it does, and a paste button.
class UIGMCommand_Item : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIGMCommand_Item";

  // Set in the template.
  engine::Handle<engine::Label> UIText_Command;
  engine::Handle<engine::Label> UIText_Description;
  engine::Handle<engine::Button> UIButton_Paste;

  std::function<void()> Paste;

  std::string Command() const { return UIText_Command ? UIText_Command->text() : std::string(); }
  void SetCommand(std::string text) {
    if (UIText_Command) UIText_Command->SetText(std::move(text));
  }
  std::string Description() const { return UIText_Description ? UIText_Description->text() : std::string(); }
  void SetDescription(std::string text) {
    if (UIText_Description) UIText_Description->SetText(std::move(text));
  }

 protected:
  void Awake() override;
};

}  // namespace game
