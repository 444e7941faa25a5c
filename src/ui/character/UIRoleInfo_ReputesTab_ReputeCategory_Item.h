#pragma once

#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// One repute of the role under its camp: class name, level, experience of the level.
class UIRoleInfo_ReputesTab_ReputeCategory_Item : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/RoleInfo/UIRoleInfo_ReputesTab_ReputeCategory_Item";

  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_Level;
  engine::Handle<engine::Label> UIText_Exp;
};

}  // namespace game
