#include "ui/inventory/UIBag.h"

#include <memory>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

namespace {

// Raises the event the window holds at the moment of the click.
template <class Event, class... Args>
std::function<void()> BagEvent(engine::Handle<UIBag> self, Event UIBag::*event, Args... args) {
  return [self, event, args...] {
    if (!self) return;
    if (auto raise = (*self).*event) raise(args...);
  };
}

}  // namespace

void UIBag::Start() {
  engine::Handle<UIBag> self(this);
  const std::pair<engine::Handle<engine::Button>, std::function<void()> UIBag::*> buttons[] = {
      {UIButton_Close, &UIBag::Close},     {UIButton_SortBag, &UIBag::Sort},
      {UIButton_StartMyselfShop, &UIBag::OpenMyselfShop},
      {UIButton_AddToken, &UIBag::AddToken}, {UIButton_AddMoney, &UIBag::AddMoney},
  };
  for (const auto& [button, event] : buttons)
    if (button) button->onClick.Subscribe(BagEvent(self, event));
  if (UIBag_Grid) UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    if (self) self->ItemClicked(item);
  };
  StartSequence(CountSlotsEverySecond());
}

std::vector<UIBag::MenuButton> UIBag::ItemMenu(const GoodsData& item) {
  std::vector<MenuButton> menu;
  const ItemData* data = Loader::Items.Find(item.goodsid());
  if (!data) return menu;
  engine::Handle<UIBag> self(this);
  if (data->IsEquip() || RBGlobal::IsPetEquip(data->Genre)) {
    menu.emplace_back("Trang bị", [self, item] {
      if (item.binding() == 1) {
        BagEvent(self, &UIBag::Equip, item)();
        return;
      }
      // Wearing binds it, so an unbound piece asks first.
      RBGlobal::ShowMessageBox(RBGlobal::kDefaultTitle,
                               "Trang bị hiện chưa khóa, sau khi mặc lên người sẽ khóa. Xác nhận mặc trang bị lên người?",
                               BagEvent(self, &UIBag::Equip, item), [] {});
    });
  } else if (RBGlobal::IsItemCanUse(item.goodsid())) {
    menu.emplace_back("Sử dụng", BagEvent(self, &UIBag::Use, item));
  }
  if (item.binding() == 0) menu.emplace_back("Vứt bỏ", BagEvent(self, &UIBag::ThrowAway, item));
  if (item.gcount() >= 2) {
    menu.emplace_back("Tách", [self, item] {
      RBGlobal::ShowInputNumber("Nhập số lượng muốn tách", 1, item.gcount() - 1, 1, [self, item](std::int32_t count) {
        BagEvent(self, &UIBag::Split, item, count)();
      });
    });
  }
  menu.emplace_back("Quảng bá", BagEvent(self, &UIBag::Advertise, item));
  return menu;
}

void UIBag::ItemClicked(const GoodsData& item) {
  std::vector<RBGlobal::ToolTipButton> buttons;
  for (auto& [label, action] : ItemMenu(item)) buttons.emplace_back(std::move(label), std::move(action));
  RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(item), std::move(buttons));
}

// Every item not worn counts, whatever its count or site.
void UIBag::CountSlots() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!UIText_SlotCount || !role) return;
  int taken = 0;
  for (const GoodsData& g : role->goodsdatalist())
    if (g.using_() < 0) ++taken;
  UIText_SlotCount->SetText(std::to_string(taken) + "/" + std::to_string(role->bagnum()));
}

// Counted at once, then once a second while the window lives.
engine::Sequence UIBag::CountSlotsEverySecond() {
  for (;;) {
    CountSlots();
    co_await engine::WaitForSeconds{1};
  }
}

}  // namespace game
