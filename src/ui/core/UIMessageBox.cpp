#include "ui/core/UIMessageBox.h"

namespace game::UI::MessageBox {

UIMessageBox& UIMessageBox::Resident() {
  static UIMessageBox box;
  return box;
}

void UIMessageBox::Show() {
  visible_ = true;
  ++shows_;
  Shown.Invoke(*this);
}

void UIMessageBox::Hide() { visible_ = false; }

void UIMessageBox::Click(bool ok) {
  if (!visible_ || !(ok ? ShowButtonOK : ShowButtonCancel)) return;
  // An action that shows the box again (the next question) keeps it up.
  Action action = ok ? OnOK : OnCancel;
  unsigned shows = shows_;
  if (action) action();
  if (visible_ && shows == shows_) Hide();
}

void UIMessageBox::ClickOK() { Click(true); }
void UIMessageBox::ClickCancel() { Click(false); }

void UIMessageBox::Reset() {
  Title.clear();
  Content.clear();
  ShowButtonOK = ShowButtonCancel = false;
  OnOK = OnCancel = nullptr;
  visible_ = false;
  shows_ = 0;
  Shown.Clear();
}

}  // namespace game::UI::MessageBox
