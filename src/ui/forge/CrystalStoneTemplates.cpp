#include "ui/forge/ForgeTemplates.h"

namespace game {

void RegisterCrystalStoneTemplates() {}

}  // namespace game
