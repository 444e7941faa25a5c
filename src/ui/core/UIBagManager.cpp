/*
 * Passes each bag change on to every registered grid, so one call updates them all.
 */
#include "ui/core/UIBagManager.h"

#include "ui/inventory/UIBag_Grid.h"

namespace game {

void UIBagManager::Reload() {
  NotifyAllElements([](UIBag_Grid* grid) { grid->Reload(); });
}

// The grids receive the address of the caller's item, not a copy.
void UIBagManager::RefreshItem(const GoodsData& item) {
  NotifyAllElements([&item](UIBag_Grid* grid) { grid->RefreshItem(&item); });
}

void UIBagManager::AddItem(const GoodsData& item) {
  NotifyAllElements([&item](UIBag_Grid* grid) { grid->AddItem(&item); });
}

void UIBagManager::OpenSlot(std::int32_t count) {
  NotifyAllElements([count](UIBag_Grid* grid) { grid->OpenSlot(count); });
}

}  // namespace game
