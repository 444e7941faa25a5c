#pragma once

#include <functional>
#include <string>

#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

// Fetches the loading-screen picture named by MainGame's version record from the content server
// into the persistent folder. A failure is reported through Faild; Done follows either way, so the
// start-up goes on beneath the failure's message. Then it destroys its scene object.
class LoadLoadingResourceScreenImage : public NXBehaviour {
 public:
  std::function<void()> Done;
  std::function<void(const std::string&)> Faild;

 protected:
  void Start() override;

 private:
  engine::Sequence DownloadImage();
  void Finish(const std::string& failure);

  bool reported_ = false;
};

}  // namespace game
