#include "ui/inventory/InventoryTemplates.h"

namespace game {

void RegisterPortableBagTemplates() {}

}  // namespace game
