/*
 * Connects the bag window's buttons and grid to its events, offers a menu for a clicked item and
 * keeps the count of taken places current. A click travels from the grid to ItemClicked, which
 * turns the entries of ItemMenu into tooltip buttons.
 */
#include "ui/inventory/UIBag.h"

#include <memory>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/inventory/BagItemMenu.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

void UIBag::Start() {
  engine::Handle<UIBag> self(this);
  const std::pair<engine::Handle<engine::Button>, std::function<void()> UIBag::*> buttons[] = {
      {UIButton_Close, &UIBag::Close},     {UIButton_SortBag, &UIBag::Sort},
      {UIButton_StartMyselfShop, &UIBag::OpenMyselfShop},
      {UIButton_AddToken, &UIBag::AddToken}, {UIButton_AddMoney, &UIBag::AddMoney},
  };
  for (const auto& [button, event] : buttons)
    if (button) button->onClick.Subscribe(BagMenuEvent(self, event));
  if (UIBag_Grid) UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    if (self) self->ItemClicked(item);
  };
  StartSequence(CountSlotsEverySecond());
}

std::vector<UIBag::MenuButton> UIBag::ItemMenu(const GoodsData& item) {
  return BagItemMenu(*this, item, /*companionEquipment=*/true);
}

void UIBag::ItemClicked(const GoodsData& item) {
  std::vector<RBGlobal::ToolTipButton> buttons;
  for (auto& [label, action] : ItemMenu(item)) buttons.emplace_back(std::move(label), std::move(action));
  // The tooltip gets its own copy, so it does not hang on a role list that may change while it is
  // open.
  RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(item), std::move(buttons));
}

// Every item not worn counts, whatever its count or site.
void UIBag::CountSlots() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!UIText_SlotCount || !role) return;
  // Wider than UIBag_Grid::InBag: with 2 items in the grid, 1 at another site and 50 places, the
  // label reads 3/50.
  int taken = 0;
  for (const GoodsData& g : role->goodsdatalist())
    if (g.using_() < 0) ++taken;
  UIText_SlotCount->SetText(std::to_string(taken) + "/" + std::to_string(UIBag_Grid::Places(*role)));
}

// Counted at once, then once a second while the window lives.
engine::Sequence UIBag::CountSlotsEverySecond() {
  for (;;) {
    CountSlots();
    // Without this wait the loop would never give control back.
    co_await engine::WaitForSeconds{1};
  }
}

}  // namespace game
