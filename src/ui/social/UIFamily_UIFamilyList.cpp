/*
 * Lists families as toggle rows and lets a player without one ask to join the selected family.
 * SetData rebuilds the rows and selects the first family; a row turning on leads to SelectFamily,
 * which keeps a copy in selectedFamily and redraws the requirement and the button. ClickAskToJoin
 * works from that copy and, once the message box is confirmed, raises AskToJoin with the family's
 * id.
 */
#include "ui/social/UIFamily_UIFamilyList.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/RichText.h"
#include "engine/Toggle.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

// No role reads as having a family: nothing is asked for.
bool FamilyListPlayerHasFamily() {
  // The shared pointer keeps the role alive through the check; a family id of 0 or less means no
  // family.
  std::shared_ptr<RoleData> role = GData::RoleData();
  return !role || role->familyid() >= 1;
}

}  // namespace

void UIFamily_UIFamilyList_FamilyInfo::Awake() {
  engine::Handle<UIFamily_UIFamilyList_FamilyInfo> self(this);
  if (UIToggle) UIToggle->onValueChanged.Subscribe([self](bool on) {
    if (!self || !on) return;
    if (auto raise = self->Select) raise();
  });
}

void UIFamily_UIFamilyList_FamilyInfo::SetData(const FamilyInfo& family) {
  data_ = family;
  if (UIText_FamilyName) UIText_FamilyName->SetText(engine::EscapeRichText(family.familyname()));
  if (UIText_FamilyMasterName) UIText_FamilyMasterName->SetText(engine::EscapeRichText(family.learder()));
  if (UIText_MembersCount) UIText_MembersCount->SetText(std::to_string(family.totalmember()));
  if (UIText_TotalRank) UIText_TotalRank->SetText(std::to_string(family.totalpoint()));
  if (UIText_GuildName) UIText_GuildName->SetText(engine::EscapeRichText(family.guildname()));
}

void UIFamily_UIFamilyList::Awake() {
  engine::Handle<UIFamily_UIFamilyList> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto close = self->Close) close();
  });
  if (UIButton_AskToJoin) UIButton_AskToJoin->onClick.Subscribe([self] {
    if (self) self->ClickAskToJoin();
  });
}

void UIFamily_UIFamilyList::SetData(std::vector<FamilyInfo> families) {
  data_ = std::move(families);
  DropWindowRows(rows_);
  // Cleared with the text and the button before the rows are built, so an empty list leaves
  // nothing of the former selection.
  selectedFamily.reset();
  if (UIText_FamilyAskToJoinRequirement) UIText_FamilyAskToJoinRequirement->SetText("");
  if (UIButton_AskToJoin) UIButton_AskToJoin->gameObject().SetActive(false);
  engine::Handle<UIFamily_UIFamilyList> self(this);
  for (std::size_t i = 0; i < data_.size(); ++i) {
    auto* row = AddWindowRow<UIFamily_UIFamilyList_FamilyInfo>(UITransform_FamilyList.get(), "Family list");
    if (!row) break;
    if (row->UIToggle) row->UIToggle->SetGroup(UITransform_FamilyList->GetComponent<engine::ToggleGroup>());
    row->SetData(data_[i]);
    // Each row's callback holds its own copy, so it doesn't point into data_, which the next
    // SetData replaces.
    const FamilyInfo family = data_[i];
    row->Select = [self, family] {
      if (self) self->SelectFamily(family);
    };
    rows_.emplace_back(row);
  }
  if (data_.empty()) return;
  if (!rows_.empty() && rows_.front()->UIToggle) rows_.front()->UIToggle->SetIsOn(true);
  // Called directly as well, so the first family is selected even when its row has no toggle or
  // couldn't be made. A second call for the same family only sets the same values again.
  SelectFamily(data_.front());
}

std::vector<UIFamily_UIFamilyList_FamilyInfo*> UIFamily_UIFamilyList::Rows() const { return LiveWindowRows(rows_); }

void UIFamily_UIFamilyList::SelectFamily(const FamilyInfo& family) {
  selectedFamily = family;
  if (UIText_FamilyAskToJoinRequirement)
    UIText_FamilyAskToJoinRequirement->SetText(engine::EscapeRichText(family.requestnotify()));
  // Decided at selection time only; a family gained later leaves the button showing until the next
  // selection, which is why ClickAskToJoin checks again.
  if (UIButton_AskToJoin) UIButton_AskToJoin->gameObject().SetActive(!FamilyListPlayerHasFamily());
}

void UIFamily_UIFamilyList::ClickAskToJoin() {
  if (FamilyListPlayerHasFamily()) {
    RBGlobal::AddNotification("Bạn có gia tộc, không thể gia nhập gia tộc khác!");
    return;
  }
  if (!selectedFamily) {
    RBGlobal::AddNotification("Hãy chọn một gia tộc!");
    return;
  }
  // 29 members still pass, 30 are refused.
  if (selectedFamily->totalmember() >= kMaxMembers) {
    RBGlobal::AddNotification("Gia tộc này đã đầy, hãy chọn một gia tộc khác!");
    return;
  }
  // Taken before the box opens, so the request goes to the family named in the question even if
  // the selection changes meanwhile.
  const std::int32_t familyID = selectedFamily->familyid();
  engine::Handle<UIFamily_UIFamilyList> self(this);
  RBGlobal::ShowMessageBox(
      RBGlobal::kDefaultTitle,
      fmt::format("Xác nhận xin vào gia tộc <color=yellow>[{0}]</color> không?",
                  engine::EscapeRichText(selectedFamily->familyname())),
      [self, familyID] {
        // The window may be gone by the time the box is answered.
        if (!self) return;
        if (auto ask = self->AskToJoin) ask(familyID);
      },
      true);
}

}  // namespace game
