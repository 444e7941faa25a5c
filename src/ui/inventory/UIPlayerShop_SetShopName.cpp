/*
 * Wires the stall name dialog's buttons to its events. A typed name reaches Accept once it is
 * normalised and found usable; a refused one raises no event, so the dialog stays open.
 */
#include "ui/inventory/UIPlayerShop_SetShopName.h"

#include "shell/RBGlobal.h"
#include "shell/Utils.h"

namespace game {

void UIPlayerShop_SetShopName::Start() {
  // The callbacks hold a handle, so a click after the dialog is gone does nothing.
  engine::Handle<UIPlayerShop_SetShopName> self(this);
  if (UIButton_Accept) UIButton_Accept->onClick.Subscribe([self] {
      if (self) self->ClickAccept();
    });
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
      if (self && self->Close) self->Close();
    });
}

void UIPlayerShop_SetShopName::ClickAccept() {
  // Normalised first, so blanks alone count as empty; ':' would split the request's fields.
  const std::string name = Utils::BasicNormalizeString(UIInput_ShopName ? UIInput_ShopName->text() : std::string());
  if (name.empty() || name.find(':') != std::string::npos) {
    RBGlobal::AddNotification("Hãy nhập tên cửa hàng!");
    return;
  }
  if (Accept) Accept(name);
}

}  // namespace game
