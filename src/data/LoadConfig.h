#pragma once

#include <functional>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/Archive.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"
#include "shell/TimedSequence.h"

namespace game {

// Reads the configuration archive into the game-data registry (Loader) on the game-loading
// screen: one group of files per frame, with a percentage and a text for the screen, then the
// archives the game keeps resident. The screen sets the listeners before the component starts.
class LoadConfig : public NXBehaviour {
 public:
  static constexpr const char* kArchiveName = "Config.rpk";

  std::function<void(int percent, const std::string& text)> OnProgressBarReport;
  std::function<void()> OnLoadFinish;
  // The load stopped at a file that cannot be read; the text names the archive, the file and the
  // record. OnLoadFinish is then never called.
  std::function<void(const std::string& failure)> OnLoadFailed;

  void StartDownloadGameRes();

 protected:
  void Start() override;

 private:
  engine::Sequence InitGameRes();
  engine::Sequence LoadInitResource();
  void Report(int percent, const std::string& text);
  // Parses one file of the open archive and hands its root to the loader; a missing or
  // unreadable file, or a loader's error, throws GameDataError naming the archive and the file.
  void ReadXml(const char* file, void (*load)(const pugi::xml_node&));
  // Loads the archive into the resource cache for the whole run and waits for it.
  engine::Sequence KeepArchive(std::string name);
  void Failed();
  void CloseArchive();

  std::shared_ptr<TimedSequence<bool>> timed_;
  std::shared_ptr<engine::Archive> archive_;
  int opened_ = 0;
};

}  // namespace game
