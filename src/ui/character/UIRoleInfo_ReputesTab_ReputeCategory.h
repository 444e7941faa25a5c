#pragma once

#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// A camp's heading in the repute list.
class UIRoleInfo_ReputesTab_ReputeCategory : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/RoleInfo/UIRoleInfo_ReputesTab_ReputeCategory";

  engine::Handle<engine::Label> UIText_Name;
};

}  // namespace game
