/*
 * Fills in the box's texts and buttons and leads both clicks into Close, which runs one action and
 * then destroys the box.
 */
#include "ui/core/UIMessageBox.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "ui/core/BindClick.h"

namespace game {

void UIMessageBox::SetTitle(std::string text) {
  if (UIText_Title) UIText_Title->SetText(std::move(text));
}

void UIMessageBox::SetContent(std::string text) {
  if (UIText_Content) UIText_Content->SetText(std::move(text));
}

void UIMessageBox::SetShowButtonOK(bool show) {
  if (UIButton_OK) UIButton_OK->gameObject().SetActive(show);
}

void UIMessageBox::SetShowButtonCancel(bool show) {
  if (UIButton_Cancel) UIButton_Cancel->gameObject().SetActive(show);
}

void UIMessageBox::Awake() {
  BindClick(UIButton_OK, this, &UIMessageBox::ClickOK);
  BindClick(UIButton_Cancel, this, &UIMessageBox::ClickCancel);
}

void UIMessageBox::Close(bool ok) {
  // A second click on a box already going stops here, so it cannot run another action.
  if (gameObject().destroyed()) return;
  // Copied: the action may be replaced while it runs.
  Action action = ok ? OK : Cancel;
  // An empty action is allowed, and the button then only closes the box.
  if (action) action();
  engine::Destroy(&gameObject());
}

}  // namespace game
