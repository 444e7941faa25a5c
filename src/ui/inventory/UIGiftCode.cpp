/*
 * Passes the two buttons on to the owner's callbacks, each copied before the call so that it can
 * finish even if it destroys the box; without an input field, Enter gets an empty string.
 */
#include "ui/inventory/UIGiftCode.h"

namespace game {

void UIGiftCode::Start() {
  engine::Handle<UIGiftCode> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> close = self->Close) close();
  });
  if (UIButton_Enter) UIButton_Enter->onClick.Subscribe([self] {
    if (!self) return;
    const std::string code = self->UIInput_Code ? self->UIInput_Code->text() : std::string();
    if (std::function<void(const std::string&)> enter = self->Enter) enter(code);
  });
}

}  // namespace game
