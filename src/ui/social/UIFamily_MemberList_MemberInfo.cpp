/*
 * Draws one member record into a row's labels and raises Select when the row's toggle turns on.
 * SetData may be called again for a changed record, as it overwrites each label.
 */
#include "ui/social/UIFamily_MemberList_MemberInfo.h"

#include <string>

#include "engine/Color.h"
#include "engine/RichText.h"
#include "shell/RBGlobal.h"
#include "ui/social/FamilyParts.h"
#include "ui/social/SocialParts.h"

namespace game {

void UIFamily_MemberList_MemberInfo::Awake() {
  engine::Handle<UIFamily_MemberList_MemberInfo> self(this);
  if (UIToggle) UIToggle->onValueChanged.Subscribe([self](bool on) {
    // The toggle also reports turning off, which must not count as a selection.
    if (!self || !on) return;
    if (auto raise = self->Select) raise();
  });
}

void UIFamily_MemberList_MemberInfo::SetData(const FamilyMember& member) {
  data_ = member;
  // Escaped, so markup in a name shows as text.
  if (UIText_MemberName) UIText_MemberName->SetText(engine::EscapeRichText(member.rolename()));
  if (UIText_MemberFaction) {
    // Filled in by SocialFactionText, so the text comes before the colour.
    engine::Color color;
    UIText_MemberFaction->SetText(SocialFactionText(member.factionid(), color));
    UIText_MemberFaction->color = color;
  }
  if (UIText_MemberLevel) UIText_MemberLevel->SetText(std::to_string(member.level()));
  if (UIText_MemberRank) UIText_MemberRank->SetText(RBGlobal::GetFamilyRankName(member.rank()));
  // Any status but 1 reads as offline.
  if (UIText_MemberState)
    UIText_MemberState->SetText(member.onlienstatus() == 1 ? "<color=green>ONLINE</color>"
                                                           : "<color=red>OFFLINE</color>");
}

}  // namespace game
