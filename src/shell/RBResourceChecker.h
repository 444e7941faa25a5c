#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/UpdateFiles.h"

namespace game {

// Whether a map's downloaded resources are present.
class RBResourceChecker {
 public:
  // Whether the folder of the map's pictures exists (persistent or built-in); a map the game
  // data does not know counts as present.
  static bool IsMapResExist(std::int32_t mapCode);
  // The deferred map archives (MainGame::ListUpdateLaterFiles) whose map is not present, in list
  // order; an archive's Flag is its map code.
  static std::vector<UpdateZipFile> GetListMissingMapResources();
  // The map folder named in a picture folder ("Resources/Map/{folder}/Image"), or empty when the
  // text does not name one.
  static std::string MapFolderName(const std::string& imageFolder);

  // Whether a data file (its name under the data folder) is there, downloaded or built in.
  static bool IsDataFilePresent(const std::string& dataName);
  // What a local entry's MD5 becomes so that the next comparison with the server lists it again:
  // no server checksum is this text.
  static constexpr const char* kDownloadAgain = "DAMAGED";
  // A data file that cannot be used (its name under the data folder, e.g. "Data/Config.rpk"):
  // marks the local update list's entries that bring it for the next start to download again, and
  // saves the list. The plain file of that name; else, since an archive's contents are not
  // listed, every packed update of the first start that is not a map. How many were marked.
  static int MarkForDownloadAgain(const std::string& dataName);
};

}  // namespace game
