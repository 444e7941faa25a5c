#pragma once

#include <cstdint>
#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "ui/hud/HudPart.h"

namespace game {

// Whom the leader may attack.
enum class PKMode : std::int32_t { Peace = 0, Team = 1, Guild = 2, All = 3, Moral = 4, Custom = 5, Server = 6 };

// The six PK modes the player can ask for; each choice hides the box.
class UIRolePart_PKSelectionBox : public HudPart {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton_Peace;
  engine::Handle<engine::Button> UIButton_Team;
  engine::Handle<engine::Button> UIButton_Guild;
  engine::Handle<engine::Button> UIButton_Moral;
  engine::Handle<engine::Button> UIButton_Server;
  engine::Handle<engine::Button> UIButton_All;

  std::function<void(PKMode)> PKModeSelected;

 protected:
  void Awake() override;

 private:
  void Select(PKMode mode);
};

}  // namespace game
