/*
 * Fills another player's card from one record and passes on its close button. SetData copies the
 * record and then writes each widget that is bound, while Start only hooks up the button. The card
 * does not close itself: a click raises Close, and whoever assigned that event decides what
 * happens.
 */
#include "ui/character/UIPlayerInfo.h"

#include <string>

#include "engine/Color.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleAvarta.h"

namespace game {

void UIPlayerInfo::Start() {
  // The click handler keeps a handle instead of a bare pointer, so a click that comes after the
  // card is gone does nothing.
  engine::Handle<UIPlayerInfo> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Close is copied before the call, so the handler may reassign it or destroy the card while it
    // runs.
    if (auto raise = self->Close) raise();
  });
}

void UIPlayerInfo::SetData(const RoleDataMini& data) {
  data_ = data;
  if (UIImage_Avarta) {
    // The role id is what ties the portrait to later portrait changes of this player.
    UIImage_Avarta->RoleID = data.roleid();
    UIImage_Avarta->SetAvartaID(data.avartaid());
  }
  if (UIText_Name) UIText_Name->SetText(data.rolename());
  if (UIText_Level) UIText_Level->SetText(std::to_string(data.level()));
  if (UIText_FamilyName) UIText_FamilyName->SetText(data.familyname());
  if (UIText_GuildName) UIText_GuildName->SetText(data.guildname());
  if (UIText_FactionName) {
    // GetFactionName returns the name and fills in the colour through its second argument, so it
    // has to run before the colour is given to the label.
    engine::Color color;
    UIText_FactionName->SetText(RBGlobal::GetFactionName(data.factionid(), color));
    UIText_FactionName->color = color;
  }
}

}  // namespace game
