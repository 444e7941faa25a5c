#pragma once

namespace game {

// The window templates of the inventory, shops, trade and welfare windows.
void RegisterInventoryTemplates();
void RegisterBagTemplates();
void RegisterPortableBagTemplates();
void RegisterShopTemplates();
void RegisterTradeTemplates();
void RegisterSmallWindowTemplates();

}  // namespace game
