/*
 * Fills the repute list from two sources: the camps and classes of the loaded game data, and the
 * reputes of the role. Refresh drops the rows it made before, then adds a heading for each camp
 * and, below it, the role's reputes that belong there. Showing the tab refreshes it, and the
 * layout is rebuilt one frame after the rows change.
 */
#include "ui/character/UIRoleInfo_ReputesTab.h"

#include <memory>
#include <string>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "ui/character/UIRoleInfo_ReputesTab_ReputeCategory.h"
#include "ui/character/UIRoleInfo_ReputesTab_ReputeCategory_Item.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

void SetLabel(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

const ReputeClass* FindReputeClass(const ReputeCamp& camp, int id) {
  for (const ReputeClass& c : camp.Class)
    if (c.Id == id) return &c;
  return nullptr;
}

}  // namespace

void UIRoleInfo_ReputesTab::OnEnable() { Refresh(); }

// Pending layouts belong to the shown tab.
void UIRoleInfo_ReputesTab::OnDisable() { StopAllSequences(); }

void UIRoleInfo_ReputesTab::Refresh() {
  DropWindowRows(rows_);
  std::shared_ptr<RoleData> role = GData::RoleData();
  const std::shared_ptr<Repute> tree = Loader::Reputes;
  if (tree) {
    for (const ReputeCamp& camp : tree->Camp) {
      auto* heading = AddWindowRow<UIRoleInfo_ReputesTab_ReputeCategory>(UITransform_List.get(), "repute camp");
      if (!heading) return;
      SetLabel(heading->UIText_Name, camp.Name);
      rows_.emplace_back(heading);
      if (!role) continue;
      for (const ReputeInfo& info : role->repute()) {
        // The dbid packs camp and class as camp * 100 + class: 305 / 100 gives camp 3 and 305 %
        // 100 gives class 5.
        if (info.dbid() / 100 != camp.Id) continue;
        auto* item = AddWindowRow<UIRoleInfo_ReputesTab_ReputeCategory_Item>(UITransform_List.get(), "repute");
        if (!item) return;
        // A class the camp lacks shows no name and no progress.
        const ReputeClass* kind = FindReputeClass(camp, info.dbid() % 100);
        const ReputeLevel* level = nullptr;
        if (kind)
          for (const ReputeLevel& l : kind->Level)
            if (l.Id == info.level()) level = &l;
        SetLabel(item->UIText_Name, kind ? kind->Name : "");
        SetLabel(item->UIText_Level, std::to_string(info.level()));
        SetLabel(item->UIText_Exp, level ? std::to_string(info.exp()) + "/" + std::to_string(level->LevelUp) : "0/0");
        rows_.emplace_back(item);
      }
    }
  }
  // A refresh while the tab is hidden skips the layout sequence; OnEnable refreshes again and
  // starts it then.
  if (gameObject().activeInHierarchy()) StartSequence(RebuildLater(UITransform_List));
}

std::vector<NXBehaviour*> UIRoleInfo_ReputesTab::Rows() const { return LiveWindowRows(rows_); }

engine::Sequence UIRoleInfo_ReputesTab::RebuildLater(engine::Handle<engine::SceneObject> list) {
  co_await engine::NextFrame{};
  // The list may be destroyed during the frame's wait, so the handle is tested again before use.
  if (!list) co_return;
  if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
