/*
 * Writes one of the leader's amounts into a label, and stays registered with UIMoneyManager from
 * Awake to OnDestroy so that the manager can redraw it and keeps no pointer to a destroyed box.
 */
#include "ui/inventory/UIMoneyBox.h"

#include <cstdint>

#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIMoneyManager.h"

namespace game {

void UIMoneyBox::Awake() {
  if (auto* manager = UIMoneyManager::Instance()) manager->AddElement(this);
}

void UIMoneyBox::OnDestroy() {
  if (auto* manager = UIMoneyManager::Instance()) manager->RemoveElement(this);
}

void UIMoneyBox::Refresh() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role || !UIText_Amount) return;
  std::int64_t amount = 0;
  switch (_Type) {
    case Enum::MoneyType::BacKhoa: amount = role->boundmoney(); break;
    case Enum::MoneyType::Bac: amount = role->money(); break;
    case Enum::MoneyType::Dong: amount = role->token(); break;
    case Enum::MoneyType::DongKhoa: amount = role->boundtoken(); break;
    // Any other type leaves the label alone instead of showing the initial 0.
    default: return;
  }
  UIText_Amount->SetText(RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(amount)));
}

}  // namespace game
