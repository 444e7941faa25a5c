#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/ContentRecords.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIRoleInfo_TitlesTab_Item;

// The character window's title tab: the role's titles the catalogue knows, and a button making the
// picked one the shown one.
class UIRoleInfo_TitlesTab : public NXBehaviour {
 public:
  engine::Handle<engine::SceneObject> UITransform_List;
  engine::Handle<engine::Label> UIText_Description;
  engine::Handle<engine::Button> UIButton_SetAsCurrentTitle;
  // The picked title's id.
  std::function<void(std::int32_t)> SetAsCurrentTitle;

  const std::optional<KTitleXML>& SelectedTitle() const { return selectedTitle; }

  // Rebuilds every row; the first known title is picked.
  void Refresh();
  void AddRoleTitle(std::int32_t titleID);
  void RemoveTitle(std::int32_t titleID);
  void RebuildLayout();
  // Moves the mark to the role's shown title.
  void RefreshCurrentTitle();
  std::vector<UIRoleInfo_TitlesTab_Item*> Rows() const;

 protected:
  void Start() override;

 private:
  UIRoleInfo_TitlesTab_Item* AddRow(const KTitleXML& title);
  void Pick(const KTitleXML& title);
  void SetAsCurrentTitle_Clicked();
  engine::Sequence RebuildLater(engine::Handle<engine::SceneObject> list);

  std::optional<KTitleXML> selectedTitle;
  std::vector<engine::Handle<UIRoleInfo_TitlesTab_Item>> rows_;
};

}  // namespace game
