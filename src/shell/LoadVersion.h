#pragma once

#include <functional>
#include <string>

#include "shell/GameInfo.h"
#include "shell/LoadVersionResult.h"
#include "shell/NXBehaviour.h"

namespace game {

// Reads the built-in, local and server version files and compares them; reports once through
// Done or Faild. The reading itself comes with the version check.
class LoadVersion : public NXBehaviour {
 public:
  std::function<void(const GameInfo&, LoadVersionResult)> Done;
  std::function<void(const std::string&)> Faild;

 protected:
  void Start() override;
};

}  // namespace game
