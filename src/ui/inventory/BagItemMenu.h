#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Handle.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"

namespace game {

using BagMenuButton = std::pair<std::string, std::function<void()>>;

// Raises the window's event as it stands at the moment of the click.
template <class W, class Event, class... Args>
std::function<void()> BagMenuEvent(engine::Handle<W> self, Event W::*event, Args... args) {
  return [self, event, args...] {
    if (!self) return;
    if (auto raise = (*self).*event) raise(args...);
  };
}

// The tooltip actions of a bag item whose template the catalogue knows, in menu order, for a window
// with the events Equip, Use, ThrowAway, Split and Advertise; none for an unknown template.
// Companion equipment is worn from the windows that say so.
template <class W>
std::vector<BagMenuButton> BagItemMenu(W& window, const GoodsData& item, bool companionEquipment) {
  std::vector<BagMenuButton> menu;
  const ItemData* data = Loader::Items.Find(item.goodsid());
  if (!data) return menu;
  engine::Handle<W> self(&window);
  if (data->IsEquip() || (companionEquipment && RBGlobal::IsPetEquip(data->Genre))) {
    menu.emplace_back("Trang bị", [self, item] {
      if (item.binding() == 1) {
        BagMenuEvent(self, &W::Equip, item)();
        return;
      }
      // Wearing binds it, so an unbound piece asks first.
      RBGlobal::ShowMessageBox(RBGlobal::kDefaultTitle,
                               "Trang bị hiện chưa khóa, sau khi mặc lên người sẽ khóa. Xác nhận mặc trang bị lên người?",
                               BagMenuEvent(self, &W::Equip, item), [] {});
    });
  } else if (RBGlobal::IsItemCanUse(item.goodsid())) {
    menu.emplace_back("Sử dụng", BagMenuEvent(self, &W::Use, item));
  }
  if (item.binding() == 0) menu.emplace_back("Vứt bỏ", BagMenuEvent(self, &W::ThrowAway, item));
  if (item.gcount() >= 2) {
    menu.emplace_back("Tách", [self, item] {
      RBGlobal::ShowInputNumber("Nhập số lượng muốn tách", 1, item.gcount() - 1, 1, [self, item](std::int32_t count) {
        BagMenuEvent(self, &W::Split, item, count)();
      });
    });
  }
  menu.emplace_back("Quảng bá", BagMenuEvent(self, &W::Advertise, item));
  return menu;
}

}  // namespace game
