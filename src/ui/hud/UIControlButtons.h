#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "ui/hud/HudPart.h"
#include "ui/hud/UIHintButton.h"

namespace game {

// The row of window buttons that shares the bottom bar with the skill bar.
class UIControlButtons : public HudPart {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton_GMCommand;

  std::function<void()> OpenGMCommand;

  // Whether the game-master console's button shows.
  bool ShowButtonGMCommand() const { return UIButton_GMCommand && UIButton_GMCommand->gameObject().activeSelf(); }
  void SetShowButtonGMCommand(bool on) {
    if (UIButton_GMCommand) UIButton_GMCommand->gameObject().SetActive(on);
  }
};

}  // namespace game
