#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

class UISuperToolTip_Component;

// The tooltip window: the main panel and, for equipment, a comparison panel beside it.
class UISuperToolTip : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UISuperToolTip";

  // The item tooltip RBGlobal.ShowItemInfo opened while there is no game screen, or null; the game
  // screen keeps its own in a window slot.
  static inline engine::Handle<UISuperToolTip> Current;
  static void Reset() { Current = {}; }

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UISuperToolTip_Component> UI_MainToolTip;
  engine::Handle<UISuperToolTip_Component> UI_SubToolTip;
  std::function<void()> Close;

  UISuperToolTip_Component* MainToolTip() const { return UI_MainToolTip.get(); }
  UISuperToolTip_Component* SubToolTip() const { return UI_SubToolTip.get(); }
  engine::SceneObject* transformTooltips() const { return transformTooltips_.get(); }

  bool ShowSubToolTip() const;
  void SetShowSubToolTip(bool show);
  // Builds the main panel, the comparison panel when shown, and lays out both a frame later.
  void Build();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Sequence RebuildLater();
  engine::Handle<engine::SceneObject> transformTooltips_;
};

}  // namespace game
