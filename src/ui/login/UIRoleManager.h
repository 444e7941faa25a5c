#pragma once

#include <functional>

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class UISelectRole;
struct SocketConnectEventArgs;

// The role window (template "RoleManager/UIRoleManager"): opens the game connection through the
// pre-game session, lists the account's roles and enters the game with the chosen one.
class UIRoleManager : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "RoleManager/UIRoleManager";

  // Called when the player enters the game with the chosen role.
  std::function<void()> StartGameByRole;
  // Called when the player leaves the role screen.
  std::function<void()> GoBack;
  // Set by the screen chain right after the window is added: enter the game at once.
  bool DirectLogin = false;

  engine::Handle<game::UISelectRole> UISelectRole;
  engine::Handle<engine::SceneObject> createRolePanel;

  void Refresh();
  void ShowSelectRole();
  void ShowCreateRole();
  void EnterGame();
  void SendPacketGetVillagesList();

 protected:
  void Start() override;

 private:
  void OnSocketSuccess();
  void OnEnterGame();
  void OnRoles(SocketConnectEventArgs& e);
  void OnCreateRole();
  void OnSynsTimeEnterGame();
  void PressEnter();
  void RaiseStartGameByRole();
  void RaiseGoBack();
};

}  // namespace game
