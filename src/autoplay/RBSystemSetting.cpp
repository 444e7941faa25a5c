#include "autoplay/RBSystemSetting.h"

#include "shell/RBDebug.h"

namespace game {

void RBSystemSetting::Apply() { RBDebug::Log("RBSystemSetting.Apply: no stored settings to apply"); }

}  // namespace game
