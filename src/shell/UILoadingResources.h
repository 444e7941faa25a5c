#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/Slider.h"
#include "shell/NXBehaviour.h"
#include "shell/UpdateFiles.h"

namespace game {

// The resource download screen: asks for consent, downloads the plain files, then the packed
// updates needed now (recording the others as pending), each into "Temp/" first, checked against
// its entry's size and MD5 before it replaces the old file or is unpacked; every entry is saved
// into the local update list as soon as it is in place, so that an interrupted run resumes.
class UILoadingResources : public NXBehaviour {
 public:
  static constexpr const char* kTemplateName = "LoadingResources/UILoadingResources";
  static constexpr int MaxTriedRedownloadTimes = 5;
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min();
  static constexpr std::int64_t kTotalBytesIntervalMs = 500;
  static constexpr std::int64_t kSpeedIntervalMs = 999;  // recomputed once more than this passed

  engine::Handle<engine::Label> UIText_Hint;
  engine::Handle<engine::Slider> UISlider_CurrentProgress;  // 0..100
  engine::Handle<engine::Slider> UISlider_TotalDownloadedProgress;  // 0..100
  engine::Handle<engine::Label> UIText_DownloadInfo;
  engine::Handle<engine::Label> UIText_DownloadProgress;
  engine::Handle<engine::Label> UIText_TotalDownloadedProgress;

  int TotalDownloadedFiles = 0;
  std::int64_t TotalDownloadedBytes = 0;
  std::int64_t LastUpdateTotalDownloadedBytesTick = kNever;  // monotonic milliseconds
  std::function<void()> NextStep;
  std::function<void()> Faild;
  UpdateFiles ToDownloadFiles;

  // One download attempt's speed measurement.
  struct SpeedRecord {
    std::int64_t FileSize = 0;    // the entry's
    std::int64_t LastTick = 0;    // monotonic milliseconds of the last measurement
    std::int64_t LastSpeed = 0;   // bytes per second
    double LastBytes = 0;         // bytes downloaded at the last measurement
    std::int64_t StartTotal = 0;  // TotalDownloadedBytes when the entry began
  };
  // The downloader's progress report (percent of the entry, 0..100) during an attempt.
  void ReportDownloadProgress(SpeedRecord& record, float percent);

  // Registers the screen's window template; what is registered already stays.
  static void RegisterTemplates();

 protected:
  void Start() override;

 private:
  struct Entry {
    int ID = 0;
    std::string FileName;
    int FileSize = 0;
    std::string MD5;
    bool zip = false;
  };

  engine::Sequence DownloadSequence();
  // Downloads, checks and puts one entry in place, retrying; sets failed_ when the run must stop.
  engine::Sequence Fetch(Entry entry);
  void Fail(std::string title, std::string text);
  void Record(const UpdateFile& file);
  void Record(const UpdateZipFile& zip);

  void ShowCurrentProgress(int percent, std::int64_t speed);
  void ShowFileCount();
  void ShowTotalBytes();
  void SetText(const engine::Handle<engine::Label>& label, std::string text);

  bool failed_ = false;
};

}  // namespace game
