/*
 * Runs the group registrations; the bag's goes first and brings the widget templates.
 */
#include "ui/inventory/InventoryTemplates.h"

namespace game {

void RegisterInventoryTemplates() {
  RegisterBagTemplates();
  RegisterPortableBagTemplates();
  RegisterShopTemplates();
  RegisterTradeTemplates();
  RegisterSmallWindowTemplates();
}

}  // namespace game
