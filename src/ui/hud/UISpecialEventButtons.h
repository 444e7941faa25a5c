#pragma once

#include <map>

#include "engine/Transform.h"
#include "ui/hud/HudPart.h"

namespace game {

// The buttons of the special events running.
class UISpecialEventButtons : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UISpecialEventButtons";

  // Each event's button on or off by event id, as the server last said; the buttons' drawing
  // reads it once built.
  std::map<int, bool> ButtonStates;
  void SetButtonState(int eventID, bool on) { ButtonStates[eventID] = on; }

  // Every event's button goes; the part itself stays.
  void HideAllButtons() {
    for (engine::Transform* child : gameObject().transform().children()) child->gameObject().SetActive(false);
  }
};

}  // namespace game
