#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "shell/NXBehaviour.h"

namespace game {

// The name of a new family; it stays open until the server's reply closes it.
class UICreateFamily : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Button> UIButton_Create;
  engine::Handle<engine::Button> UIButton_Cancel;
  engine::Handle<engine::InputField> UIInputFied_NameFamily;

  std::function<void()> Close;
  std::function<void(const std::string&)> CreateFamily;
  std::function<void()> Cancel;

 protected:
  void Awake() override;

 private:
  void ClickCreate();
};

}  // namespace game
