#pragma once

#include <memory>

#include "net/proto/RoleRecords.pb.h"
#include "ui/hud/HudPart.h"

namespace game {

// The panel opened from another player's face.
class UIBrowseOtherRoleInfo : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIBrowseOtherRoleInfo";

  // The player shown.
  std::shared_ptr<::game::RoleData> RoleData;

  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
};

}  // namespace game
