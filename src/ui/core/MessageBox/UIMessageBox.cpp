/*
 * Show copies the box's fields to its widgets and raises Shown, and a click on either button runs
 * that button's action and then hides the box, unless the action has shown it again.
 */
#include "ui/core/MessageBox/UIMessageBox.h"

#include "ui/core/BindClick.h"

namespace game::UI::MessageBox {

void UIMessageBox::Awake() {
  BindClick(UIButton_OK, this, &UIMessageBox::ClickOK);
  BindClick(UIButton_Cancel, this, &UIMessageBox::ClickCancel);
}

void UIMessageBox::Show() {
  gameObject().SetActive(true);
  ++shows_;
  if (UIText_Title) UIText_Title->SetText(Title);
  if (UIText_Content) UIText_Content->SetText(Content);
  if (UIButton_OK) UIButton_OK->gameObject().SetActive(ShowButtonOK);
  if (UIButton_Cancel) UIButton_Cancel->gameObject().SetActive(ShowButtonCancel);
  Shown.Invoke(*this);
}

void UIMessageBox::Hide() { gameObject().SetActive(false); }

void UIMessageBox::Click(bool ok) {
  // A hidden box or button ignores the click, even when ClickOK or ClickCancel is called directly.
  if (!Visible() || !(ok ? ShowButtonOK : ShowButtonCancel)) return;
  // An action that shows the box again (the next question) keeps it up.
  Action action = ok ? OnOK : OnCancel;
  // Copied along with the action, as the action may set a new OnOK: one that calls Show moves the
  // count from 1 to 2, and the box stays.
  unsigned shows = shows_;
  if (action) action();
  if (Visible() && shows == shows_) Hide();
}

void UIMessageBox::ClickOK() { Click(true); }
void UIMessageBox::ClickCancel() { Click(false); }

void UIMessageBox::Reset() {
  Title.clear();
  Content.clear();
  ShowButtonOK = ShowButtonCancel = false;
  OnOK = OnCancel = nullptr;
  Hide();
  shows_ = 0;
  Shown.Clear();
}

}  // namespace game::UI::MessageBox
