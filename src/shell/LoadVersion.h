#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Sequence.h"
#include "shell/GameInfo.h"
#include "shell/LoadVersionResult.h"
#include "shell/NXBehaviour.h"

namespace game {

// Reads the built-in, local and server version files and compares them; reports once through
// Done (the server's record and what it requires) or Faild (the step that stopped it and why),
// then destroys its scene object.
class LoadVersion : public NXBehaviour {
 public:
  static constexpr const char* kVersionFile = "Version.xml";

  std::function<void(const GameInfo&, LoadVersionResult)> Done;
  std::function<void(const std::string&)> Faild;

  std::optional<GameInfo> localGameInfo;
  std::optional<GameInfo> streamingAssetGameInfo;
  std::optional<GameInfo> serverGameInfo;

  // Compares localGameInfo with serverGameInfo (both present) and reports: Done with the server's
  // record, or Faild when a version code is not a decimal integer.
  void CompareVersion();

 protected:
  void Start() override;

 private:
  engine::Sequence ReadVersionFiles();
  void Fail(const std::string& failure);
  void Finish();

  bool reported_ = false;  // once: a failure after Done (a throwing callback) reports nothing more
};

}  // namespace game
