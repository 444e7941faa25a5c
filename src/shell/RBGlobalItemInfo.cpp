// RBGlobal's item tooltip.
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/screen/PlayZone.h"

namespace game {

void RBGlobal::ShowItemInfo(const std::shared_ptr<GoodsData>& goods, std::vector<ToolTipButton> buttons,
                            const ShopEntry* shop) {
  const ItemData* item = goods ? Loader::Items.Find(goods->goodsid()) : nullptr;
  if (!item) return;
  UISuperToolTip* window = OpenToolTipWindow("RBGlobal.ShowItemInfo");
  if (!window) return;
  UISuperToolTip_Component* panel = window->MainToolTip();
  if (!panel) {
    engine::Log::Error("RBGlobal.ShowItemInfo: the tooltip window has no main panel");
    return;
  }
  // The worn item of the same place, for comparison; a record with the shown item's Id is the
  // shown item itself, copied.
  const std::shared_ptr<RoleData> leader = GData::RoleData();
  const GoodsData* worn = nullptr;
  if (item->IsEquip()) worn = GetEquipData(leader.get(), GetEquipPositionByEquipType(item->DetailType));
  if (worn && (worn == goods.get() || worn->id() == goods->id())) worn = nullptr;
  // A worn record without its template would leave the second panel showing an earlier item.
  if (worn && !Loader::Items.Find(worn->goodsid())) worn = nullptr;
  UISuperToolTip_Component* sub = worn ? window->SubToolTip() : nullptr;
  window->SetShowSubToolTip(sub != nullptr);
  if (sub) BuildToolTipItemInfo(*sub, *worn, {}, nullptr);
  BuildToolTipItemInfo(*panel, *goods, std::move(buttons), shop);
  window->Build();
}

void RBGlobal::CloseItemInfo() {
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->CloseUISuperToolTip();
  if (UISuperToolTip* window = UISuperToolTip::Current.get()) engine::Destroy(&window->gameObject());
  UISuperToolTip::Current = {};
}

}  // namespace game
