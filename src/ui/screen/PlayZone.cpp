#include "ui/screen/PlayZone.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "shell/RBDebug.h"

namespace game {

void PlayZone::CloseSocket() { RBDebug::Log("PlayZone.CloseSocket"); }

void PlayZone::LoadScene(int mapCode, float x, float y, float direction) {
  engine::Log::Info(fmt::format("PlayZone.LoadScene: map {0} at ({1}, {2}), direction {3}", mapCode,
                                static_cast<int>(x), static_cast<int>(y), static_cast<int>(direction)));
}

}  // namespace game
