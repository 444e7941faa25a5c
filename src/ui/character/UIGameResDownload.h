#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/Slider.h"
#include "net/proto/WelfareRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "shell/UpdateFiles.h"

namespace game {

// The in-game download of the map archives still missing: it fetches them one after another when it
// opens, then offers the download award.
class UIGameResDownload : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIGameResDownload";

  engine::Handle<engine::Label> UIText_Progress;
  engine::Handle<engine::Slider> UISlider_Progress;
  engine::Handle<engine::Button> UIButton_GetAwards;
  engine::Handle<engine::Button> UIButton_Close;

  BonusDownload Data;
  // The missing map archives, in the order they are fetched.
  std::vector<UpdateZipFile> NeedDownloadFiles;
  std::function<void()> Close;
  std::function<void()> GetAwards;

  bool Finished() const { return finished_; }

 protected:
  void Start() override;

 private:
  engine::Sequence DownloadAll();
  void Show(float share, const std::string& text);
  bool finished_ = false;
};

}  // namespace game
