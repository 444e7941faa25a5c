/*
 * Fits the shared split window to loose crystal stones by giving it a set of rules: which items
 * qualify, where their level comes from, how the yield is counted and which texts to show.
 */
#include "ui/forge/UISplitCrystalStone.h"

#include <cstdint>
#include <vector>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"

namespace game {

namespace {

const CrystalStoneSplitWindow::Rules& StoneSplitRules() {
  // Built on first use and kept until the program ends, so the returned reference stays valid. The
  // initialisers are matched by position, so their order must follow Rules.
  static const CrystalStoneSplitWindow::Rules rules{
      [](std::int32_t goodsID) { return RBGlobal::ListCrystalStones().Contains(goodsID); },
      [](const GoodsData&, const ItemData& item) { return static_cast<std::int32_t>(item.Level); },
      RBGlobal::CountCrystalStonesBySplitingHighLevelCrystalStone,
      "Hãy gỡ Huyền Tinh hiện tại xuống trước!",
      "Thông tin vật phẩm không tồn tại!",
      "Chỉ có Huyền Tinh từ cấp {0} trở lên mới có thể tách!",
      "Hãy đặt vào Huyền Tinh cần tách!",
      "Huyền Tinh không tồn tại!",
      "Chỉ có Huyền Tinh cấp {0} trở lên mới có thể tách!",
  };
  return rules;
}

}  // namespace

UISplitCrystalStone::UISplitCrystalStone() : CrystalStoneSplitWindow(StoneSplitRules()) {}

void UISplitCrystalStone::RemoveSourceCrystalStone() {
  if (source_) Frame.TakeDown(*source_);
}

}  // namespace game
