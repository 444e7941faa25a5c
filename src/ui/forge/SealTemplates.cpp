#include "ui/forge/ForgeTemplates.h"

namespace game {

void RegisterSealTemplates() {}

}  // namespace game
