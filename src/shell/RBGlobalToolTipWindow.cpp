// RBGlobal's one tooltip window, shared by the item and skill tooltips.
#include <string_view>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/screen/PlayZone.h"

namespace game {

UISuperToolTip* RBGlobal::OpenToolTipWindow(std::string_view caller) {
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) {
    // The game screen's slot holds it; one opened before the screen is not kept beside it.
    if (UISuperToolTip* early = UISuperToolTip::Current.get()) engine::Destroy(&early->gameObject());
    UISuperToolTip::Current = {};
    return zone->OpenUISuperToolTip();
  }
  if (UISuperToolTip* open = UISuperToolTip::Current.get()) return open;
  CanvasManager* canvas = CanvasManager::Instance();
  if (!canvas) {
    engine::Log::Error(fmt::format("{0}: there is no main canvas", caller));
    return nullptr;
  }
  UISuperToolTip* window = CanvasManager::LoadUITemplate<UISuperToolTip>(UISuperToolTip::kTemplate);
  if (!window) return nullptr;
  canvas->AddUI(window);
  window->Close = [] { CloseItemInfo(); };
  UISuperToolTip::Current = window;
  return window;
}

}  // namespace game
