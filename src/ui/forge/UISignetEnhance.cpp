/*
 * Wires the signet window to the forge frame: bag clicks only show item info, the signet slot can
 * be taken down, and the stone list is a group of slots built from a template.
 */
#include "ui/forge/UISignetEnhance.h"

#include "net/proto/RoleRecords.pb.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIItemBox.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

void UISignetEnhance::Start() {
  engine::Handle<UISignetEnhance> self(this);
  // The empty callback means that slot changes trigger no calculation here.
  Frame.Attach(UIBag_Grid.get(), {});
  if (UIBag_Grid) UIBag_Grid->BagItemClicked = [](const GoodsData& item) { ForgeFrame::ShowInfo(item); };
  signet_ = &Frame.AddSlot(UIItemBox_Signet.get());
  Frame.BindTakeDown(*signet_);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Calls a copy of Close, so the function stays alive even if closing destroys the window that
    // holds it.
    if (auto close = self->Close) close();
  });
  ForgeFrame::PrepareEffect(UIImage_EnhanceSuccessEffect.get());
  stones_ = Frame.AddGroup(UIItem_FSTemplate.get(), FSGridMaxItems);
}

void UISignetEnhance::PlayEnhanceSuccessEffect() { ForgeFrame::PlayEffect(UIImage_EnhanceSuccessEffect.get()); }

void UISignetEnhance::RefreshSignet() {
  if (signet_) signet_->Redraw();
}

}  // namespace game
