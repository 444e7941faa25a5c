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
};

}  // namespace game
