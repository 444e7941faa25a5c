/*
 * Runs a window that takes one bag record, previews the crystal stones it would yield and sends
 * the split request. A bag click goes through the rules to the item info, then to PlaceSource, and
 * the frame's callback leads to CalculateProduct, which fills the output slots. The record is
 * tested on placing, on calculating and again on pressing the button, because it can change while
 * it lies in the slot.
 */
#include "ui/forge/CrystalStoneSplitWindow.h"

#include <memory>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "engine/Transform.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

void CrystalStoneSplitWindow::Awake() {
  if (UIItem_CrystalStoneTemplate)
    if (engine::Transform* parent = UIItem_CrystalStoneTemplate->gameObject().transform().parent())
      rectTransformCrystalStoneList = &parent->gameObject();
}

void CrystalStoneSplitWindow::Start() {
  // The callbacks capture a handle and test it, since they can be called after the window is gone.
  engine::Handle<CrystalStoneSplitWindow> self(this);
  Frame.Attach(UIBag_Grid.get(), [self] {
    if (self) self->CalculateProduct();
  });
  if (UIBag_Grid) UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    if (self) self->BagItemClicked(item);
  };
  source_ = &Frame.AddSlot(SourceBox());
  Frame.BindTakeDown(*source_);
  if (UIButton_Split) UIButton_Split->onClick.Subscribe([self] {
    if (self) self->ButtonSplit_Clicked();
  });
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Copied out first, so the function being run does not vanish if the call destroys the window
    // or replaces Close.
    if (auto close = self->Close) close();
  });
  products_ = Frame.AddGroup(UIItem_CrystalStoneTemplate.get(), CrystalStoneGridMaxItems, ForgeFrame::Output);
}

bool CrystalStoneSplitWindow::TakeSentSplit() {
  const bool sent = sentSplit_;
  sentSplit_ = false;
  return sent;
}

// A record the rules do not accept still shows its info, but without the offer to place it.
void CrystalStoneSplitWindow::BagItemClicked(const GoodsData& item) {
  if (!rules_.accepts(item.goodsid())) {
    ForgeFrame::ShowInfo(item);
    return;
  }
  engine::Handle<CrystalStoneSplitWindow> self(this);
  Frame.ShowPlace(item, [self](const GoodsData& record) {
    if (self) self->PlaceSource(record);
  });
}

const ItemData* CrystalStoneSplitWindow::Splittable(const GoodsData& record, const char* missing,
                                                    const char* tooLow) const {
  // Looked up first because the level rule needs the template.
  const ItemData* item = Loader::Items.Find(record.goodsid());
  if (!item) {
    RBGlobal::AddNotification(missing);
    return nullptr;
  }
  if (rules_.level(record, *item) < MinLevelToSplit) {
    // The text is picked at run time, so fmt cannot check it while compiling; a malformed one
    // would throw here.
    RBGlobal::AddNotification(fmt::format(fmt::runtime(tooLow), MinLevelToSplit));
    return nullptr;
  }
  return item;
}

void CrystalStoneSplitWindow::PlaceSource(const GoodsData& record) {
  if (!source_) return;
  if (!source_->Empty()) {
    RBGlobal::AddNotification(rules_.occupied);
    return;
  }
  if (!Splittable(record, rules_.placeMissing, rules_.placeTooLow)) return;
  Frame.Place(*source_, record);
}

// Unlike Splittable, this refuses silently: an empty slot, an unknown template or a low level just
// clears the grid.
void CrystalStoneSplitWindow::CalculateProduct() {
  const GoodsData* record = source_ ? source_->Record() : nullptr;
  const ItemData* item = record ? Loader::Items.Find(record->goodsid()) : nullptr;
  if (!item || rules_.level(*record, *item) < MinLevelToSplit) {
    EmptyCrystalStoneGrid();
    return;
  }
  // Counted, so that a large rate makes no list of millions.
  ShowProducts(rules_.products(*record, ProductRate));
}

void CrystalStoneSplitWindow::ShowProducts(const std::vector<CrystalStoneCount>& kinds) {
  EmptyCrystalStoneGrid();
  for (const CrystalStoneCount& kind : kinds) {
    ForgeSlot* slot = Frame.FindEmpty(products_);
    if (!slot) break;
    std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(kind.Item);
    // A skipped kind leaves its slot empty, so the next kind takes it and no gap appears.
    if (!preview) continue;
    preview->set_gcount(kind.Count);
    preview->set_binding(1);
    slot->ShowPreview(std::move(preview));
  }
}

void CrystalStoneSplitWindow::ButtonSplit_Clicked() {
  const GoodsData* record = source_ ? source_->Record() : nullptr;
  if (!record) {
    RBGlobal::AddNotification(rules_.splitEmpty);
    return;
  }
  if (!Splittable(*record, rules_.splitMissing, rules_.splitTooLow)) return;
  auto split = Split;
  if (!split) return;
  // Set before the call, so a reply handled during it already finds the mark. Without a Split
  // handler the mark stays unset.
  sentSplit_ = true;
  // A copy is passed, so changes to the slot during the call do not reach the handler's record.
  split(GoodsData(*record));
}

}  // namespace game
