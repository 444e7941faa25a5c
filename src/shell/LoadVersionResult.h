#pragma once

namespace game {

// What the version check decided.
enum class LoadVersionResult {
  PlayGame = 0,
  RequireReDownloadApp = 1,
  RequireDownloadLoadingScreen = 2,
  RequireDownloadResource = 3,
  RequireDownloadResourceAndLoadingScreen = 4,
};

}  // namespace game
