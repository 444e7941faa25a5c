/*
 * Passes a change of one money type to the registered boxes showing it.
 */
#include "ui/core/UIMoneyManager.h"

#include "ui/inventory/UIMoneyBox.h"

namespace game {

void UIMoneyManager::UpdateValue(Enum::MoneyType type) {
  NotifyAllElements([type](UIMoneyBox* box) {
    if (box->_Type == type) box->Refresh();
  });
}

}  // namespace game
