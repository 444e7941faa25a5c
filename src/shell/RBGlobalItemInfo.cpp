// RBGlobal's item tooltip.
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/screen/PlayZone.h"

namespace game {

void RBGlobal::ShowItemInfo(const std::shared_ptr<GoodsData>& goods, std::vector<ToolTipButton> buttons) {
  const ItemData* item = goods ? Loader::Items.Find(goods->goodsid()) : nullptr;
  if (!item) return;
  UISuperToolTip* window = nullptr;
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) {
    // The game screen's slot holds it; one opened before the screen is not kept beside it.
    if (UISuperToolTip* early = UISuperToolTip::Current.get()) engine::Destroy(&early->gameObject());
    UISuperToolTip::Current = {};
    window = zone->OpenUISuperToolTip();
    if (!window) return;
  } else if (!(window = UISuperToolTip::Current.get())) {
    CanvasManager* canvas = CanvasManager::Instance();
    if (!canvas) {
      engine::Log::Error("RBGlobal.ShowItemInfo: there is no main canvas");
      return;
    }
    window = CanvasManager::LoadUITemplate<UISuperToolTip>(UISuperToolTip::kTemplate);
    if (!window) return;
    canvas->AddUI(window);
    window->Close = [] { CloseItemInfo(); };
    UISuperToolTip::Current = window;
  }
  UISuperToolTip_Component* panel = window->MainToolTip();
  if (!panel) {
    engine::Log::Error("RBGlobal.ShowItemInfo: the tooltip window has no main panel");
    return;
  }
  // The description, stars, colours and the comparison with the worn item come with the item
  // descriptions; until then the template's icon and name.
  panel->IconBundleDir = item->IconBundleDir;
  panel->IconAtlasName = item->IconAtlasName;
  panel->IconSpriteName = item->Icon;
  panel->SetTitle(item->Name);
  panel->SetShortDesc("");
  panel->SetContent("");
  panel->SetAuthorName("");
  panel->SetPriceText("");
  panel->TotalStar = 0;
  panel->SetShowItemBoxBackground(true);
  panel->ShowBottomDesc = false;
  panel->ShowFunctionButtons = !buttons.empty();
  panel->Buttons = std::move(buttons);
  window->SetShowSubToolTip(false);
  window->Build();
}

void RBGlobal::CloseItemInfo() {
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->CloseUISuperToolTip();
  if (UISuperToolTip* window = UISuperToolTip::Current.get()) engine::Destroy(&window->gameObject());
  UISuperToolTip::Current = {};
}

}  // namespace game
