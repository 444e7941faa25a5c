#include "ui/forge/ForgeTemplates.h"

namespace game {

void RegisterRefineTemplates() {}

}  // namespace game
