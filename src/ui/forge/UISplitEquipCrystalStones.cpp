/*
 * Fits the shared split window to enhanced equipment through its own set of rules; RefreshEquip
 * then redraws the slot.
 */
#include "ui/forge/UISplitEquipCrystalStones.h"

#include <cstdint>
#include <vector>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"

namespace game {

namespace {

const CrystalStoneSplitWindow::Rules& EquipSplitRules() {
  // The level comes from the record's enhance level, not from the template, so two pieces of one
  // template can differ. The texts are matched by position, and two of them read the same, so a
  // swap is easy to overlook.
  static const CrystalStoneSplitWindow::Rules rules{
      [](std::int32_t goodsID) { return RBGlobal::IsEquip(goodsID); },
      [](const GoodsData& record, const ItemData&) { return record.forge_level(); },
      RBGlobal::CountCrystalStonesBySplitingEquip,
      "Hãy gỡ trang bị hiện tại xuống trước!",
      "Trang bị không tồn tại!",
      "Chỉ có trang bị sau khi cường hóa cấp {0} trở lên mới có thể tách Huyền Tinh!",
      "Hãy đặt vào trang bị cần tách!",
      "Trang bị không tồn tại!",
      "Chỉ có trang bị sau khi tách cấp {0} trở lên mới có thể tách Huyền Tinh!",
  };
  return rules;
}

}  // namespace

UISplitEquipCrystalStones::UISplitEquipCrystalStones() : CrystalStoneSplitWindow(EquipSplitRules()) {}

void UISplitEquipCrystalStones::RefreshEquip() {
  if (source_) source_->Redraw();
}

}  // namespace game
