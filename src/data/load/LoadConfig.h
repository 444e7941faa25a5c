#pragma once

#include <functional>
#include <memory>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

  // One file of a table step; a file without a loader belongs to a table not read yet.
  struct TableFile {
    const char* path;
    void (*xml)(const pugi::xml_node&) = nullptr;
    void (*bytes)(std::span<const std::uint8_t>) = nullptr;
  };
  // One table step: its files, or a loader that reads the archive itself; then its report (none
  // when below 0), then a frame.
  struct TableStep {
    std::vector<TableFile> files;
    int report;
    void (*loadArchive)(const engine::Archive&) = nullptr;
    bool thenSkillCastSounds = false;
  };
  // The table steps of the sequence in order.
  static const std::vector<TableStep>& TableSteps();
  // Reads the step's files into the registry; GameDataError naming the archive, the file and,
  // from the loader, the record.
  static void ReadStep(const engine::Archive& archive, const TableStep& step);
  // Empties what the table steps fill: the registry (Loader::Reset) and the tables they write in
  // other subsystems, the animation managers' action names and sounds and RBGlobal's stone
  // catalogues, which point into the items.
  static void ResetTables();

 protected:
  void Start() override;

 private:
  engine::Sequence InitGameRes();
  engine::Sequence LoadInitResource();
  void Report(int percent, const std::string& text);
  void ReadStep(const TableStep& step);
  static void ReadXml(const engine::Archive& archive, const char* file, void (*load)(const pugi::xml_node&));
  static void ReadBytes(const engine::Archive& archive, const char* file, void (*load)(std::span<const std::uint8_t>));
  // A loader that reads several files of the archive names them in its errors.
  static void ReadArchive(const engine::Archive& archive, void (*load)(const engine::Archive&));
  // Loads the archive into the resource cache for the whole run and waits for it.
  engine::Sequence KeepArchive(std::string name);
  void Failed();
  void CloseArchive();

  std::shared_ptr<TimedSequence<bool>> timed_;
  std::shared_ptr<engine::Archive> archive_;
  int opened_ = 0;
};

}  // namespace game
