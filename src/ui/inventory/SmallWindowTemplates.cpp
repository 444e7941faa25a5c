#include "ui/inventory/InventoryTemplates.h"

namespace game {

void RegisterSmallWindowTemplates() {}

}  // namespace game
