/*
 * Shows the advertised item's name and turns clicks on the two buttons into calls of the Close and
 * Send callbacks, which the opener has to set.
 */
#include "ui/inventory/UIAdvertiseItem.h"

#include "shell/RBGlobal.h"

namespace game {

void UIAdvertiseItem::SetItem(const GoodsData& item) {
  Item = item;
  if (UIText_ItemName) UIText_ItemName->SetText(RBGlobal::GetItemName(item, true));
}

void UIAdvertiseItem::Start() {
  engine::Handle<UIAdvertiseItem> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Run from a copy, since closing may destroy the window together with its stored function.
    if (std::function<void()> close = self->Close) close();
  });
  if (UIButton_Send) UIButton_Send->onClick.Subscribe([self] {
    if (!self) return;
    const std::string content = self->UIInput_Content ? self->UIInput_Content->text() : std::string();
    if (auto send = self->Send) send(self->Channel, content, std::string());
  });
}

}  // namespace game
