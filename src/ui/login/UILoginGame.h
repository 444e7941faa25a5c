#pragma once

#include <functional>

#include "shell/NXBehaviour.h"

namespace game {

// The login window (template "LoginGame/UILoginGame").
class UILoginGame : public NXBehaviour {
 public:
  // Called once the account has been accepted; the screen chain sets it.
  std::function<void()> LoginSuccess;
};

}  // namespace game
