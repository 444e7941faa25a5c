#include "ui/screen/PlayZone.h"

#include "shell/RBDebug.h"

namespace game {

void PlayZone::CloseSocket() { RBDebug::Log("PlayZone.CloseSocket"); }

}  // namespace game
