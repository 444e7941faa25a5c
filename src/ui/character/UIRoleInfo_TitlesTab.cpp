/*
 * Shows the role's titles as toggle rows and lets the player ask for one to be the current title.
 * Refresh rebuilds the rows and picks the first title the catalogue knows; a row's toggle leads to
 * Pick, which sets the description and the button. The button only raises SetAsCurrentTitle with
 * the picked id: the mark moves when RefreshCurrentTitle reads the changed role. Single gains and
 * losses go through AddRoleTitle and RemoveTitle without a full rebuild.
 */
#include "ui/character/UIRoleInfo_TitlesTab.h"

#include <memory>

#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleInfo_TitlesTab_Item.h"
#include "ui/core/BindClick.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

std::int32_t CurrentTitleID() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role ? role->selfcurrenttitleid() : 0;
}

}  // namespace

void UIRoleInfo_TitlesTab::Start() {
  BindClick(UIButton_SetAsCurrentTitle, this, &UIRoleInfo_TitlesTab::SetAsCurrentTitle_Clicked);
  Refresh();
}

void UIRoleInfo_TitlesTab::Refresh() {
  DropWindowRows(rows_);
  // Back to the state without titles first, since Pick below runs only when a known title was
  // found.
  if (UIButton_SetAsCurrentTitle) UIButton_SetAsCurrentTitle->gameObject().SetActive(false);
  if (UIText_Description) UIText_Description->SetText("");
  selectedTitle.reset();
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (role) {
    for (std::int32_t id : role->selftitles()) {
      const KTitleXML* title = Loader::RoleTitles.Find(id);
      if (!title) continue;
      AddRow(*title);
      if (!selectedTitle) selectedTitle = *title;
    }
  }
  // Owned titles the catalogue lacks leave nothing to pick: the tab stays as for no titles.
  if (selectedTitle) Pick(*selectedTitle);
  RebuildLayout();
}

UIRoleInfo_TitlesTab_Item* UIRoleInfo_TitlesTab::AddRow(const KTitleXML& title) {
  auto* row = AddWindowRow<UIRoleInfo_TitlesTab_Item>(UITransform_List.get(), "title");
  if (!row) return nullptr;
  row->SetData(title);
  row->SetIsCurrentTitle(title.ID == CurrentTitleID());
  if (row->UIToggle && UITransform_List)
    if (auto* group = UITransform_List->GetComponent<engine::ToggleGroup>()) row->UIToggle->SetGroup(group);
  // The callback keeps a handle and the id, not the reference to the title, and looks the title up
  // again when the row is picked.
  engine::Handle<UIRoleInfo_TitlesTab> self(this);
  const std::int32_t id = title.ID;
  row->Select = [self, id] {
    if (!self) return;
    if (const KTitleXML* picked = Loader::RoleTitles.Find(id)) self->Pick(*picked);
  };
  rows_.emplace_back(row);
  return row;
}

void UIRoleInfo_TitlesTab::Pick(const KTitleXML& title) {
  selectedTitle = title;
  if (UIText_Description) UIText_Description->SetText(title.Description);
  if (UIButton_SetAsCurrentTitle) {
    UIButton_SetAsCurrentTitle->gameObject().SetActive(true);
    // Asking for the title the role already shows is pointless, so the button stays visible but
    // cannot be pressed.
    UIButton_SetAsCurrentTitle->interactable = title.ID != CurrentTitleID();
  }
}

void UIRoleInfo_TitlesTab::AddRoleTitle(std::int32_t titleID) {
  // A title gained twice keeps its one row.
  for (UIRoleInfo_TitlesTab_Item* row : Rows())
    if (row->Data() && row->Data()->ID == titleID) return;
  const KTitleXML* title = Loader::RoleTitles.Find(titleID);
  if (!title) return;
  AddRow(*title);
  RebuildLayout();
}

void UIRoleInfo_TitlesTab::RemoveTitle(std::int32_t titleID) {
  for (engine::Handle<UIRoleInfo_TitlesTab_Item>& row : rows_) {
    if (!row || !row->Data() || row->Data()->ID != titleID) continue;
    row->gameObject().SetActive(false);
    engine::Destroy(&row->gameObject());
    // Clearing the handle marks the row for the erase after the loop, so rows_ does not change
    // size while it is walked.
    row = nullptr;
  }
  std::erase_if(rows_, [](const engine::Handle<UIRoleInfo_TitlesTab_Item>& row) { return !row; });
}

void UIRoleInfo_TitlesTab::RebuildLayout() { StartSequence(RebuildLater(UITransform_List)); }

void UIRoleInfo_TitlesTab::RefreshCurrentTitle() {
  const std::int32_t current = CurrentTitleID();
  // Every mark goes off before one goes on; a current id without a row leaves none marked.
  for (UIRoleInfo_TitlesTab_Item* row : Rows()) row->SetIsCurrentTitle(false);
  for (UIRoleInfo_TitlesTab_Item* row : Rows())
    if (row->Data() && row->Data()->ID == current) row->SetIsCurrentTitle(true);
}

std::vector<UIRoleInfo_TitlesTab_Item*> UIRoleInfo_TitlesTab::Rows() const { return LiveWindowRows(rows_); }

void UIRoleInfo_TitlesTab::SetAsCurrentTitle_Clicked() {
  if (!selectedTitle) {
    RBGlobal::AddNotification("Hãy chọn một danh hiệu!");
    return;
  }
  // Off until the next Pick decides again, which keeps a second press from repeating the request.
  if (UIButton_SetAsCurrentTitle) UIButton_SetAsCurrentTitle->interactable = false;
  if (auto raise = SetAsCurrentTitle) raise(selectedTitle->ID);
}

engine::Sequence UIRoleInfo_TitlesTab::RebuildLater(engine::Handle<engine::SceneObject> list) {
  co_await engine::NextFrame{};
  if (!list) co_return;
  if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
