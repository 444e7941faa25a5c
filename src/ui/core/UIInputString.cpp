/*
 * Forwards the prompt and content to their controls and lets either button run its callback and
 * then destroy the box, except that an OK with nothing left returns before both.
 */
#include "ui/core/UIInputString.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/RBGlobal.h"
#include "shell/Utils.h"
#include "ui/core/BindClick.h"

namespace game {

void UIInputString::SetDescription(std::string text) {
  if (UIText_Description) UIText_Description->SetText(std::move(text));
}

void UIInputString::SetText(std::string text) {
  if (UIInput_Text) UIInput_Text->SetText(std::move(text));
}

void UIInputString::Awake() {
  BindClick(UIButton_OK, this, &UIInputString::ClickOK);
  BindClick(UIButton_Cancel, this, &UIInputString::ClickCancel);
}

void UIInputString::ClickOK() {
  // A box already destroyed must not run a callback again.
  if (gameObject().destroyed()) return;
  std::string text = UIInput_Text ? UIInput_Text->text() : std::string();
  // Tags go first because removing them can leave blanks behind: "<b> </b>" becomes " ", which the
  // normalising step then reduces to nothing.
  text = Utils::BasicNormalizeString(Utils::RemoveAllHTMLTags(text));
  if (text.empty()) {
    RBGlobal::AddNotification(kEmptyText);
    return;
  }
  OKAction action = OK;
  if (action) action(text);
  engine::Destroy(&gameObject());
}

void UIInputString::ClickCancel() {
  if (gameObject().destroyed()) return;
  Action action = Cancel;
  if (action) action();
  engine::Destroy(&gameObject());
}

}  // namespace game
