#include "shell/LoadLoadingResourceScreenImage.h"

#include "engine/Log.h"

namespace game {

void LoadLoadingResourceScreenImage::Start() {
  engine::Log::Warning("LoadLoadingResourceScreenImage: the picture download is not available in this build");
}

}  // namespace game
