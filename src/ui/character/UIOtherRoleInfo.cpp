/*
 * Fills the window once, at its start, from the player record in Data, so the owner must set that
 * record before then. The worn items go both into their slots and into a preview record, which is
 * shown last.
 */
#include "ui/character/UIOtherRoleInfo.h"

#include <string>
#include <utility>

#include "engine/Color.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleAvarta.h"

namespace game {

void UIOtherRoleInfo::Start() {
  engine::Handle<UIOtherRoleInfo> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto raise = self->Close) raise();
  });
  Refresh();
}

void UIOtherRoleInfo::OnDestroy() { equips.DestroyPreview(); }

void UIOtherRoleInfo::Refresh() {
  if (UIText_Name) UIText_Name->SetText(Data.rolename());
  if (UIText_Level) UIText_Level->SetText(std::to_string(Data.level()));
  engine::Color color;
  if (UIText_FactionName) UIText_FactionName->SetText(RBGlobal::GetFactionName(Data.factionid(), color));
  if (UIText_FactionSeries) {
    // The call also sets color, which is why the label is tinted only afterwards.
    UIText_FactionSeries->SetText(RBGlobal::GetFactionElementString(Data.factionid(), color));
    UIText_FactionSeries->color = color;
  }
  if (UIImage_Avarta) {
    UIImage_Avarta->RoleID = Data.roleid();
    UIImage_Avarta->SetAvartaID(Data.rolepic());
  }
  // Every worn appearance piece shows, whatever the player hides.
  RoleDataMini preview = RoleEquipView::EmptyPreview(Data.roleid(), Data.rolesex());
  equips.Clear();
  for (const GoodsData& item : Data.goodsdatalist()) {
    // The value serves as the slot index. Checking for negatives before the cast matters, as -1
    // would turn into a huge index.
    if (item.using_() < 0 || item.using_() >= static_cast<int>(RoleEquipView::kSlotCount)) continue;
    equips.Wear(static_cast<std::size_t>(item.using_()), item, preview);
  }
  // Comes after the loop because Wear is handed the preview for each item.
  equips.ShowPreview(*this, std::move(preview));
}

}  // namespace game
