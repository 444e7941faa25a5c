#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"
#include "ui/login/RoleSelectorData.h"

namespace engine {
class Camera;
class Image;
class Label;
}  // namespace engine

namespace game {

class CharacterPreview;
class UIToggleSprite;

// One role slot of the role list: the role's preview, name, level and sect.
class UISelectRole_RoleInfoToggle : public NXBehaviour {
 public:
  engine::Handle<UIToggleSprite> UIToggle;
  engine::Handle<engine::Image> UIImage_RolePreview;
  engine::Handle<engine::Label> UIText_RoleName;
  engine::Handle<engine::Label> UIText_RoleLevel;
  engine::Handle<engine::Label> UIText_RoleClass;
  // Every change of the slot's on-state, with the new state.
  std::function<void(bool)> OnSelected;
  bool IsBusy = false;
  std::function<void()> Ready;

  const std::optional<RoleSelectorData>& RoleData() const { return roleData_; }
  // Shows the role at once.
  void SetRoleData(RoleSelectorData role);
  void UpdateRole();

  bool Active() const;
  void SetActive(bool on);

  CharacterPreview* Preview() const { return preview_.get(); }
  // The preview camera whose texture the picture shows, once the preview has started.
  engine::Handle<engine::Camera> PreviewCamera;

  // "<color=#RRGGBB>name</color>" of a sect.
  static std::string SectText(std::int64_t factionID);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandOnSelectedToToggle();
  std::optional<RoleSelectorData> roleData_;
  engine::Handle<CharacterPreview> preview_;
};

}  // namespace game
