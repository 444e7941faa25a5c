/*
 * Passes a name-entry window's button presses to callbacks. Close and cancel are forwarded
 * directly, while create first tests the typed name and stops with a notice if it is refused.
 */
#include "ui/social/UICreateFamily.h"

#include "shell/RBGlobal.h"
#include "shell/Utils.h"

namespace game {

void UICreateFamily::Awake() {
  engine::Handle<UICreateFamily> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // The callback runs from a local copy, so one that clears or replaces the member does not
    // destroy the function being executed.
    if (auto close = self->Close) close();
  });
  if (UIButton_Cancel) UIButton_Cancel->onClick.Subscribe([self] {
    if (!self) return;
    if (auto cancel = self->Cancel) cancel();
  });
  if (UIButton_Create) UIButton_Create->onClick.Subscribe([self] {
    if (self) self->ClickCreate();
  });
}

void UICreateFamily::ClickCreate() {
  const std::string name = UIInputFied_NameFamily ? UIInputFied_NameFamily->text() : std::string();
  if (name.empty()) {
    RBGlobal::AddNotification("Hãy nhập tên gia tộc!");
    return;
  }
  if (!Utils::CheckValidString(name)) {
    RBGlobal::AddNotification("Tên không thể chứa ký tự đặc biệt!");
    return;
  }
  if (auto create = CreateFamily) create(name);
}

}  // namespace game
