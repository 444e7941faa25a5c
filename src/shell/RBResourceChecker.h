#pragma once

#include <cstdint>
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
};

}  // namespace game
