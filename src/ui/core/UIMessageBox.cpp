#include "ui/core/UIMessageBox.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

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
  engine::Handle<UIMessageBox> self(this);
  if (UIButton_OK) UIButton_OK->onClick.Subscribe([self] {
      if (self) self->Close(true);
    });
  if (UIButton_Cancel) UIButton_Cancel->onClick.Subscribe([self] {
      if (self) self->Close(false);
    });
}

void UIMessageBox::Close(bool ok) {
  if (gameObject().destroyed()) return;
  // Copied: the action may be replaced while it runs.
  Action action = ok ? OK : Cancel;
  if (action) action();
  engine::Destroy(&gameObject());
}

}  // namespace game
