/*
 * Runs the tooltip window: Build passes the work to the panels and then rebuilds the layout around
 * them a frame later, and the close button is relayed to Close.
 */
#include "ui/core/UISuperToolTip.h"

#include "engine/LayoutGroup.h"
#include "engine/Transform.h"
#include "ui/core/UISuperToolTip_Component.h"

namespace game {

void UISuperToolTip::Awake() {
  // The layout to rebuild sits on the main panel's parent. Without a parent the handle stays empty
  // and RebuildLater changes nothing.
  if (UI_MainToolTip)
    if (engine::Transform* parent = UI_MainToolTip->transform().parent()) transformTooltips_ = &parent->gameObject();
}

void UISuperToolTip::Start() {
  if (!UIButton_Close) return;
  engine::Handle<UISuperToolTip> self(this);
  UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Run from a copy, because the handler can clear Close or destroy the window while it runs.
    auto close = self->Close;
    if (close) close();
  });
}

bool UISuperToolTip::ShowSubToolTip() const { return UI_SubToolTip && UI_SubToolTip->gameObject().activeSelf(); }

void UISuperToolTip::SetShowSubToolTip(bool show) {
  if (UI_SubToolTip) UI_SubToolTip->gameObject().SetActive(show);
}

void UISuperToolTip::Build() {
  if (UI_MainToolTip) UI_MainToolTip->Build();
  // ShowSubToolTip also tests the pointer, so the call needs no check of its own. A hidden panel
  // is not built, so show it before calling Build.
  if (ShowSubToolTip()) UI_SubToolTip->Build();
  StartSequence(RebuildLater());
}

engine::Sequence UISuperToolTip::RebuildLater() {
  co_await engine::NextFrame{};
  if (transformTooltips_)
    if (auto* layout = transformTooltips_->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
