#pragma once

#include <functional>

#include "shell/NXBehaviour.h"

namespace game {

// The role window (template "RoleManager/UIRoleManager").
class UIRoleManager : public NXBehaviour {
 public:
  // Called when the player enters the game with the chosen role.
  std::function<void()> StartGameByRole;
  // Called when the player leaves the role screen.
  std::function<void()> GoBack;
  // Set by the screen chain right after the window is added: enter the game at once.
  bool DirectLogin = false;
};

}  // namespace game
