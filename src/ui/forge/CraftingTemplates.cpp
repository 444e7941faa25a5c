#include "ui/forge/ForgeTemplates.h"

namespace game {

void RegisterCraftingTemplates() {}

}  // namespace game
