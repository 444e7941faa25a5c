/*
 * Wires the button to a copy of OnOK, which may therefore destroy the dialog.
 */
#include "ui/inventory/UIWelcomeDialog.h"

namespace game {

void UIWelcomeDialog::Start() {
  engine::Handle<UIWelcomeDialog> self(this);
  if (UIButton_OK) UIButton_OK->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> ok = self->OnOK) ok();
  });
}

}  // namespace game
