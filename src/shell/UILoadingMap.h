#pragma once

#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/Slider.h"
#include "shell/DispatcherTimer.h"
#include "shell/NXBehaviour.h"

namespace game {

// The map-loading screen (template "LoadingMap/UILoadingMap"): builds the world scene's root and
// its map view, shows the map's progress and raises WorkFinished when the map is ready.
class UILoadingMap : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "LoadingMap/UILoadingMap";
  static constexpr const char* kSceneRoot = "Scene 2D Root";
  using WorkFinishedHandler = std::function<void(engine::Component* sender, const EventArgs& e)>;

  engine::Handle<engine::Label> UIText_ProgressBarText;
  engine::Handle<engine::Label> UIText_ProgresBarPercentText;
  engine::Handle<engine::Label> UIText_DecorationText;
  engine::Handle<engine::Slider> UISlider_ProgressBar;
  // Show the loader's step texts.
  bool EnableDebug = true;
  WorkFinishedHandler WorkFinished;
  // Called when the window is destroyed, for whatever reason.
  std::function<void()> DoDestroy;
  int MapCode = 0;

  void BeginLoad2DMapRes();
  void ReportProgressBar(int percent, const std::string& text);

 protected:
  // The fixed texts are set on creation, before the load started in the same call can show the
  // map's name.
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Sequence Load2DMapRes();
};

}  // namespace game
