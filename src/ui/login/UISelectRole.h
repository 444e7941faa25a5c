#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"
#include "ui/login/RoleSelectorData.h"
#include "ui/login/UISelectRole_RoleInfoToggle.h"

namespace engine {
class Button;
}

namespace game {

// The role list panel of the role screen: four role slots and its buttons.
class UISelectRole : public NXBehaviour {
 public:
  static constexpr int kSlots = 4;
  using Slot = engine::Handle<UISelectRole_RoleInfoToggle>;

  Slot UIToggle_RoleInfo1;
  Slot UIToggle_RoleInfo2;
  Slot UIToggle_RoleInfo3;
  Slot UIToggle_RoleInfo4;
  engine::Handle<engine::Button> UIButton_Back;
  engine::Handle<engine::Button> UIButton_ExitGame;
  engine::Handle<engine::Button> UIButton_CreateRole;
  engine::Handle<engine::Button> UIButton_EnterGame;

  // Every accepted record of the last answer, slots or not.
  std::vector<RoleSelectorData> ListRole;
  std::optional<RoleSelectorData> LastSelectedRole;

  std::function<void()> StartGameByRole;
  std::function<void()> QuitGame;
  std::function<void()> BackToSelectServer;
  std::function<void()> CreateRole;
  std::function<void()> EnterGame;

  int RolesCount() const { return static_cast<int>(ListRole.size()); }
  bool IsReady() const;
  UISelectRole_RoleInfoToggle* SlotAt(int index) const;

  // Returns how many records were accepted. The list answer fills the slot of each accepted
  // record's place and selects the last one that has a slot; the creation answer only fills
  // ListRole. An empty text changes nothing.
  int AddRoleList(std::string_view text, bool isCreateAnswer);
  void SelectRole(int index);
  // Enters with the last role of ListRole.
  void DirectEnterGame();
  void ClearRoleList();
  void StartGame();

 protected:
  void Start() override;

 private:
  void PressBack();
  void PressExit();
  void PressCreate();
  void PressEnter();
  std::array<const Slot*, kSlots> Slots() const {
    return {&UIToggle_RoleInfo1, &UIToggle_RoleInfo2, &UIToggle_RoleInfo3, &UIToggle_RoleInfo4};
  }
};

}  // namespace game
