#include "shell/LoadVersion.h"

#include "engine/Log.h"

namespace game {

void LoadVersion::Start() { engine::Log::Warning("LoadVersion: the version check is not available in this build"); }

}  // namespace game
