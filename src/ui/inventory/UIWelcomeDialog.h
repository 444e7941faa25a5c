#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

// The greeting shown over the game screen; its one button runs OnOK.
class UIWelcomeDialog : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton_OK;

  std::function<void()> OnOK;

 protected:
  void Start() override;
};

}  // namespace game
