/*
 * Passes a click on the row's paste button to the callback its owner set, if any.
 */
#include "ui/character/UIGMCommand_Item.h"

namespace game {

void UIGMCommand_Item::Awake() {
  engine::Handle<UIGMCommand_Item> self(this);
  if (UIButton_Paste) UIButton_Paste->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> paste = self->Paste) paste();
  });
}

}  // namespace game
