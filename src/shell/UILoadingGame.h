#pragma once

#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/Slider.h"
#include "shell/NXBehaviour.h"

namespace game {

// The game-data loading screen (template "LoadingGame/UILoadingGame"): starts the game-data load
// and shows its progress; NextStep follows a second after the load finished.
class UILoadingGame : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "LoadingGame/UILoadingGame";

  engine::Handle<engine::Label> UIText_LoadingText;
  engine::Handle<engine::Label> UIText_LoadingPercent;
  engine::Handle<engine::Label> UIText_VersionText;
  engine::Handle<engine::Slider> UISlider_LoadingProgressBar;
  std::function<void()> NextStep;

  void OnProgressBarReport(int percent, const std::string& text);
  void OnLoadFinish();

 protected:
  void Start() override;

 private:
  engine::Sequence AfterLoad();
};

}  // namespace game
