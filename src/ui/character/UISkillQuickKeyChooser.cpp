/*
 * Lists the role's learned skills of one kind, auras or the rest, as clickable rows and reports
 * the ID of the row clicked through SkillClick. The list is built once at start, so Type and the
 * callbacks have to be set before then. Picking does not close the window here; that is left to
 * the owner.
 */
#include "ui/character/UISkillQuickKeyChooser.h"

#include <memory>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/SkillRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/character/UISkillQuickKeyChooser_Item.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/WindowRows.h"

namespace game {

std::vector<UISkillQuickKeyChooser_Item*> UISkillQuickKeyChooser::Items() const { return LiveWindowRows(items_); }

void UISkillQuickKeyChooser::Start() {
  engine::Handle<UISkillQuickKeyChooser> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> close = self->Close) {
      close();
    } else {
      // With no owner listening, the window removes itself, so the close button works either way.
      engine::Destroy(&self->gameObject());
    }
  });
  BuildList();
}

void UISkillQuickKeyChooser::BuildList() {
  // Old rows are cleared before the role is checked, so a missing role leaves an empty list.
  DropWindowRows(items_);
  if (UITransform_List) CanvasManager::DestroyChildren(UITransform_List);
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  engine::Handle<UISkillQuickKeyChooser> self(this);
  for (const SkillData& learned : role->skilldatalist()) {
    const SkillDataEx* skill = Loader::Skills.Find(learned.skillid());
    if (!skill) continue;
    // A bonus counts only on top of a learned level: level 1 with bonus 1 gives 2, level 0 with
    // bonus 3 stays 0.
    const int level = learned.skilllevel() >= 1 ? learned.skilllevel() + learned.bonuslevel() : 0;
    // Any Type other than 0 asks for auras.
    if (level == 0 || skill->IsArua != (Type != 0) || !RBGlobal::IsCanUseSkill(*skill)) continue;
    UISkillQuickKeyChooser_Item* item =
        AddWindowRow<UISkillQuickKeyChooser_Item>(UITransform_List.get(), "quick-key chooser");
    if (!item) break;
    item->SkillID = skill->ID;
    item->SetIcon(skill->IconBundleDir, skill->IconAtlasName, skill->Icon);
    const std::int32_t id = skill->ID;
    item->Click = [self, id] {
      if (!self) return;
      if (std::function<void(std::int32_t)> click = self->SkillClick) click(id);
    };
    items_.emplace_back(item);
  }
}

}  // namespace game
