#include "ui/inventory/InventoryTemplates.h"

namespace game {

void RegisterBagTemplates() {}

}  // namespace game
