#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "ui/hud/HudPart.h"
#include "ui/hud/UIRolePart_BuffList.h"

namespace game {

// The leader's own panel.
class UIRolePart : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIRolePart";

  std::int64_t HP = 0;
  std::int64_t HPMax = 0;
  std::int32_t MP = 0;
  std::int32_t MPMax = 0;
  std::int32_t Vitality = 0;
  std::int32_t VitalityMax = 0;
  std::int32_t FactionID = 0;
  // The leader's name as the panel shows it.
  std::string RoleName;
  // Set in the template.
  engine::Handle<UIRolePart_BuffList> _UIRolePart_BuffList;

  // The player toggled the portrait.
  std::function<void(bool)> RoleFaceSelected;
};

}  // namespace game
