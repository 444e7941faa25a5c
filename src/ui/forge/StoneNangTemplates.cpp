#include "ui/forge/ForgeTemplates.h"

namespace game {

void RegisterStoneNangTemplates() {}

}  // namespace game
