/*
 * Turns a row's toggle into a pick: the handler ignores the change to off and calls a copy of
 * Select on the change to on.
 */
#include "ui/character/UIRoleInfo_TitlesTab_Item.h"

namespace game {

void UIRoleInfo_TitlesTab_Item::Awake() {
  engine::Handle<UIRoleInfo_TitlesTab_Item> self(this);
  if (UIToggle) UIToggle->onValueChanged.Subscribe([self](bool on) {
    if (!self || !on) return;
    if (auto raise = self->Select) raise();
  });
}

void UIRoleInfo_TitlesTab_Item::SetData(const KTitleXML& title) {
  data_ = title;
  if (UIText_Name) UIText_Name->SetText(title.Text);
}

}  // namespace game
