#pragma once

#include "engine/Transform.h"
#include "ui/hud/HudPart.h"

namespace game {

// The buttons of the special events running.
class UISpecialEventButtons : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UISpecialEventButtons";

  // Every event's button goes; the part itself stays.
  void HideAllButtons() {
    for (engine::Transform* child : gameObject().transform().children()) child->gameObject().SetActive(false);
  }
};

}  // namespace game
