#include "ui/inventory/InventoryTemplates.h"

namespace game {

void RegisterShopTemplates() {}

}  // namespace game
