#include "ui/inventory/InventoryTemplates.h"

namespace game {

void RegisterTradeTemplates() {}

}  // namespace game
