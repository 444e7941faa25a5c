/*
 * Shows one role in a slot: a character preview plus name, level and sect text. SetRoleData stores
 * the role and UpdateRole draws it in one go, with IsBusy raised meanwhile and Ready called at the
 * end. Changes of the toggle are passed on to OnSelected, which may be bound at a later time. The
 * slot keeps its preview for later roles and destroys it together with itself.
 */
#include "ui/login/UISelectRole_RoleInfoToggle.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/Object2DFactory.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIToggleSprite.h"
#include "world/objects/CharacterPreview.h"

namespace game {

namespace {

// Clamping keeps a channel within two hex digits: 0.5 gives 127.5, rounded to 128 and printed as
// 80, while 1.7 gives 255 and FF.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::string UISelectRole_RoleInfoToggle::SectText(std::int64_t factionID) {
  engine::Color color;
  // GetFactionName also fills color, so it has to run before the channels are read.
  std::string name = RBGlobal::GetFactionName(factionID, color);
  return fmt::format("<color=#{0:02X}{1:02X}{2:02X}>{3}</color>", Channel(color.r), Channel(color.g), Channel(color.b),
                     name);
}

void UISelectRole_RoleInfoToggle::Start() { HandOnSelectedToToggle(); }

void UISelectRole_RoleInfoToggle::HandOnSelectedToToggle() {
  if (!UIToggle) return;
  // The slot's handler is looked up at each change: the list binds it after the slot started.
  engine::Handle<UISelectRole_RoleInfoToggle> self(this);
  UIToggle->OnSelected = [self](bool on) {
    UISelectRole_RoleInfoToggle* slot = self.get();
    if (!slot) return;
    // The call runs on a copy, so a handler that rebinds OnSelected does not destroy itself while
    // running.
    auto selected = slot->OnSelected;
    if (selected) selected(on);
  };
}

void UISelectRole_RoleInfoToggle::OnDestroy() {
  if (CharacterPreview* preview = preview_.get()) engine::Destroy(&preview->gameObject());
}

bool UISelectRole_RoleInfoToggle::Active() const { return UIToggle && UIToggle->Active(); }

void UISelectRole_RoleInfoToggle::SetActive(bool on) {
  if (UIToggle) UIToggle->SetActive(on);
}

void UISelectRole_RoleInfoToggle::SetRoleData(RoleSelectorData role) {
  roleData_ = std::move(role);
  UpdateRole();
}

void UISelectRole_RoleInfoToggle::UpdateRole() {
  if (!roleData_) return;
  IsBusy = true;
  HandOnSelectedToToggle();  // a slot shown for the first time has not started yet
  const RoleSelectorData& role = *roleData_;
  if (!preview_) preview_ = Object2DFactory::MakeRolePreview();
  if (CharacterPreview* preview = preview_.get()) {
    RoleDataMini data;
    data.set_rolesex(role.Sex);
    data.set_armorid(role.ArmorID);
    data.set_helmid(role.HelmID);
    data.set_weaponid(role.WeaponID);
    data.set_weaponenhancelevel(role.WeaponEnhanceLevel);
    data.set_windid(role.WindID);
    data.set_garmentid(role.GarmentID);
    data.set_outhatid(role.OuthatID);
    data.set_trangsucid(role.TrangSucID);
    data.set_isriding(false);
    preview->Data = std::move(data);
    preview->UpdateRoleData();
    preview->SetDirection(Enum::Direction::DOWN);
    engine::Handle<UISelectRole_RoleInfoToggle> self(this);
    engine::Handle<CharacterPreview> shown(preview);
    // The camera may not be there until the preview has started, so it is taken over here as well
    // as below, where a reused preview can already have one. Either object can be gone by then,
    // hence both checks.
    preview->OnStart = [self, shown] {
      UISelectRole_RoleInfoToggle* slot = self.get();
      CharacterPreview* p = shown.get();
      if (slot && p) slot->PreviewCamera = p->ReferenceCamera;
    };
    if (preview->ReferenceCamera) PreviewCamera = preview->ReferenceCamera;
  }
  if (UIImage_RolePreview) UIImage_RolePreview->gameObject().SetActive(true);
  if (UIText_RoleName) UIText_RoleName->SetText(role.Name);
  if (UIText_RoleLevel) UIText_RoleLevel->SetText(std::to_string(role.Level));
  if (UIText_RoleClass) UIText_RoleClass->SetText(SectText(role.FactionID));
  // Cleared before Ready, because the list's Ready handler asks IsReady, which refuses while a
  // slot is busy.
  IsBusy = false;
  auto ready = Ready;
  if (ready) ready();
}

}  // namespace game
