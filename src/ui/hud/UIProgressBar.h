#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "ui/core/UISliderText.h"
#include "ui/hud/HudPart.h"

namespace game {

// A timed bar for actions that take a while (gathering, server-driven waits).
class UIProgressBar : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIProgressBar";

  // Set in the template.
  engine::Handle<UISliderText> UISlider;
  engine::Handle<engine::Label> UIText;

  // The hint shown with the bar.
  std::string Text;
  // Seconds of the whole run, and where in it the run starts.
  float Duration = 0;
  float CurrentLifeTime = 0;
  // Raised once, when the run reaches its end.
  std::function<void()> Complete;
  // The slider's whole percentage whenever it changes.
  std::function<void(std::int32_t)> ProgressChanged;

  // Shows the bar and runs it from CurrentLifeTime to Duration, one step a frame.
  void StartProgress();
  // Hides the bar, stops its run and forgets what it was given.
  void CloseProgress();

  bool Running() const { return running_; }

 protected:
  void Update() override;

 private:
  bool running_ = false;
  float time_ = 0;
};

}  // namespace game
