#include "ui/forge/ForgeTemplates.h"

namespace game {

void RegisterEnhanceTemplates() {}

}  // namespace game
