#pragma once

#include <functional>
#include <optional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

// The notice of a lost connection: reconnect, or quit, which it does by itself once its countdown
// has run out.
class UIDisconnected : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIDisconnected";

  // Set in the template.
  engine::Handle<engine::Label> UIText_CountDownAutoQuit;
  engine::Handle<engine::Button> UIButton_Reconnect;
  engine::Handle<engine::Button> UIButton_QuitGame;

  std::function<void()> Reconnect;
  std::function<void()> QuitGame;
  // Seconds shown before the notice quits.
  float DurationTick = 60;

  // Starts the countdown again from DurationTick.
  void RefreshCountDown();

 protected:
  void Start() override;

 private:
  static engine::Sequence CountDown(UIDisconnected* self);
  void Run(std::function<void()> UIDisconnected::*action);
  void ClickReconnect() { Run(&UIDisconnected::Reconnect); }
  void ClickQuitGame() { Run(&UIDisconnected::QuitGame); }

  std::optional<engine::SequenceId> countDown_;
};

}  // namespace game
