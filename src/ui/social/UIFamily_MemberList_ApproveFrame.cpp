/*
 * Shows a button for each rank handed to SetRankList and passes a press on through two callbacks:
 * the button runs the row's Click, which runs the frame's Select with that row's rank. Handles to
 * the row and frame are tested before use, as a press may come after either is gone.
 */
#include "ui/social/UIFamily_MemberList_ApproveFrame.h"

#include <utility>

#include "shell/RBGlobal.h"
#include "ui/core/WindowRows.h"

namespace game {

void UIFamily_MemberList_ApproveFrame_RankInfo::Awake() {
  engine::Handle<UIFamily_MemberList_ApproveFrame_RankInfo> self(this);
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (!self) return;
    // Runs a copy, so a callback that replaces Click or drops the row doesn't destroy the function
    // it is running in.
    if (auto click = self->Click) click();
  });
}

void UIFamily_MemberList_ApproveFrame::Awake() {
  engine::Handle<UIFamily_MemberList_ApproveFrame> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self) self->gameObject().SetActive(false);
  });
}

void UIFamily_MemberList_ApproveFrame::SetRankList(std::vector<std::int32_t> ranks) {
  rankList_ = std::move(ranks);
  DropWindowRows(rows_);
  engine::Handle<UIFamily_MemberList_ApproveFrame> self(this);
  for (std::int32_t rank : rankList_) {
    auto* row = AddWindowRow<UIFamily_MemberList_ApproveFrame_RankInfo>(UITransform_RankList.get(), "Family rank");
    // The ranks left get no button, though RankList still returns them.
    if (!row) break;
    row->Rank = rank;
    if (row->UIText_RankName) row->UIText_RankName->SetText(RBGlobal::GetFamilyRankName(rank));
    row->Click = [self, rank] {
      if (!self) return;
      if (auto select = self->Select) select(rank);
    };
    rows_.emplace_back(row);
  }
}

std::vector<UIFamily_MemberList_ApproveFrame_RankInfo*> UIFamily_MemberList_ApproveFrame::Rows() const {
  return LiveWindowRows(rows_);
}

}  // namespace game
