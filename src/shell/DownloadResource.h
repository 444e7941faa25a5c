#pragma once

#include <functional>
#include <string>

#include "shell/NXBehaviour.h"
#include "shell/UpdateFiles.h"

namespace game {

// Reads the local and the server update list and works out what must be downloaded; reports once
// through Done (local list, list to download) or Faild. The reading comes with the version check.
class DownloadResource : public NXBehaviour {
 public:
  std::function<void(const UpdateFiles& local, const UpdateFiles& toDownload)> Done;
  std::function<void(const std::string&)> Faild;

 protected:
  void Start() override;
};

}  // namespace game
