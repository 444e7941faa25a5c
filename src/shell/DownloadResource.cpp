#include "shell/DownloadResource.h"

#include "engine/Log.h"

namespace game {

void DownloadResource::Start() { engine::Log::Warning("DownloadResource: the update lists are not available in this build"); }

}  // namespace game
