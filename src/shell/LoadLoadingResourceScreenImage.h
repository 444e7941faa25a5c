#pragma once

#include <functional>
#include <string>

#include "shell/NXBehaviour.h"

namespace game {

// Fetches the loading-screen picture; reports once through Done or Faild. The download comes with
// the resource download.
class LoadLoadingResourceScreenImage : public NXBehaviour {
 public:
  std::function<void()> Done;
  std::function<void(const std::string&)> Faild;

 protected:
  void Start() override;
};

}  // namespace game
