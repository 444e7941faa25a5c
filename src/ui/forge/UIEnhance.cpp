/*
 * Takes one piece of equipment and a set of crystal stones, shows the cost and chance of enhancing
 * it, and raises Enhance when the button is pressed. A bag click is sorted by item kind into
 * PlaceCrystalStone or PlaceEquip, and a change reported by Frame reruns
 * CalculateEnhanceRateAndMoneyDemand. EnhanceRefusal is the gate shared by placing, previewing and
 * requesting, since the level of a laid equipment can change after it was accepted.
 */
#include "ui/forge/UIEnhance.h"

#include <memory>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "engine/Transform.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

namespace {

constexpr const char* kEquipMissing = "Trang bị không tồn tại!";
constexpr const char* kCannotEnhance = "Trang bị này không thể cường hóa!";
constexpr const char* kAtMaximum = "Trang bị này đã cường hóa tới cấp độ tối đa!";

// The refusal of an equipment that cannot take another level, or null; the template is known.
const char* EnhanceRefusal(const ItemData& item, const GoodsData& equip) {
  if (!RBGlobal::CanEquipEnhance(item)) return kCannotEnhance;
  // The level already reached counts: with a maximum of 8, an equipment at 7 passes and one at 8
  // or above is refused.
  if (equip.forge_level() >= RBGlobal::CalculateEquipMaxEnhanceLevel(item)) return kAtMaximum;
  return nullptr;
}

}  // namespace

void UIEnhance::Awake() {
  if (UIItem_CrystalStoneTemplate)
    if (engine::Transform* parent = UIItem_CrystalStoneTemplate->gameObject().transform().parent())
      rectTransformCrystalStoneList = &parent->gameObject();
}

void UIEnhance::Start() {
  // Frame, the bag grid and the buttons keep these callbacks, so each captures a handle and checks
  // that the window still exists.
  engine::Handle<UIEnhance> self(this);
  Frame.Attach(UIBag_Grid.get(), [self] {
    if (self) self->CalculateEnhanceRateAndMoneyDemand();
  });
  if (UIBag_Grid) UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    if (self) self->BagItemClicked(item);
  };
  equip_ = &Frame.AddSlot(UIItemBox_Equip.get());
  Frame.BindTakeDown(*equip_);
  if (UIButton_Enhance) UIButton_Enhance->onClick.Subscribe([self] {
    if (self) self->ButtonEnhance_Clicked();
  });
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto close = self->Close) close();
  });
  ForgeFrame::PrepareEffect(UIImage_EnhanceSuccessEffect.get());
  // The slots have to exist before EmptyFrame, which brings the labels, the equipment slot and the
  // stones to their starting state.
  stones_ = Frame.AddGroup(UIItem_CrystalStoneTemplate.get(), CrystalStoneGridMaxItems);
  EmptyFrame();
}

void UIEnhance::EmptyFrame() {
  ForgeFrame::ShowNoPreview(UIText_MoneyNeed.get(), UIText_SuccessPercent.get());
  if (equip_) equip_->Clear();
  DoEmptyCrystalStoneGrid();
}

// Unlike EmptyFrame this keeps the equipment, so new stones can be laid for it at once. The labels
// are reset because without stones there is nothing to price.
void UIEnhance::EmptyCrystalStoneGrid() {
  DoEmptyCrystalStoneGrid();
  ForgeFrame::ShowNoPreview(UIText_MoneyNeed.get(), UIText_SuccessPercent.get());
}

void UIEnhance::DoEmptyCrystalStoneGrid() { ForgeFrame::Empty(stones_); }

void UIEnhance::PlayEquipEnhanceSuccessEffect() { ForgeFrame::PlayEffect(UIImage_EnhanceSuccessEffect.get()); }

// Only redraws the slot; cost and chance are left as they are.
void UIEnhance::RefreshEnhanceEquip() {
  if (equip_) equip_->Redraw();
}

void UIEnhance::BagItemClicked(const GoodsData& item) {
  engine::Handle<UIEnhance> self(this);
  // Stones are tested first, then equipment of the role or of a pet, which share one slot.
  // Anything else just shows its info.
  if (RBGlobal::ListCrystalStones().Contains(item.goodsid())) {
    Frame.ShowPlace(item, [self](const GoodsData& record) {
      if (self) self->PlaceCrystalStone(record);
    });
  } else if (RBGlobal::IsEquip(item.goodsid()) || RBGlobal::IsPetEquipItem(item.goodsid())) {
    Frame.ShowPlace(item, [self](const GoodsData& record) {
      if (self) self->PlaceEquip(record);
    });
  } else {
    ForgeFrame::ShowInfo(item);
  }
}

void UIEnhance::PlaceCrystalStone(const GoodsData& record) {
  ForgeSlot* slot = FindEmptySlotInCrystalStoneGrid();
  if (!slot) {
    RBGlobal::AddNotification(kGridFull);
    return;
  }
  Frame.Place(*slot, record);
}

void UIEnhance::PlaceEquip(const GoodsData& record) {
  if (!equip_) return;
  // A laid equipment is never swapped out; it has to be taken down before another is accepted.
  if (!equip_->Empty()) {
    RBGlobal::AddNotification("Hãy gỡ trang bị hiện tại xuống trước!");
    return;
  }
  // The lookup comes before EnhanceRefusal, which needs a known template.
  const ItemData* item = Loader::Items.Find(record.goodsid());
  if (!item) {
    RBGlobal::AddNotification(kEquipMissing);
    return;
  }
  if (const char* refusal = EnhanceRefusal(*item, record)) {
    RBGlobal::AddNotification(refusal);
    return;
  }
  Frame.Place(*equip_, record);
}

void UIEnhance::CalculateEnhanceRateAndMoneyDemand() {
  const std::vector<const GoodsData*> stones = Frame.Collect(stones_);
  const GoodsData* equip = equip_ ? equip_->Record() : nullptr;
  const ItemData* item = equip ? Loader::Items.Find(equip->goodsid()) : nullptr;
  // The order matters: a null item covers both an empty slot and an unknown template, so
  // EnhanceRefusal dereferences two valid pointers. A refusal is silent here, because this runs on
  // changes in the frame and not on a player's request.
  if (stones.empty() || !item || EnhanceRefusal(*item, *equip)) {
    ForgeFrame::ShowNoPreview(UIText_MoneyNeed.get(), UIText_SuccessPercent.get());
    return;
  }
  ForgeFrame::ShowEnhanceRequirement(stones, *equip, UIText_MoneyNeed.get(), UIText_SuccessPercent.get());
}

void UIEnhance::ButtonEnhance_Clicked() {
  const GoodsData* equip = equip_ ? equip_->Record() : nullptr;
  if (!equip) {
    RBGlobal::AddNotification("Hãy đặt vào trang bị cần cường hóa!");
    return;
  }
  const ItemData* item = Loader::Items.Find(equip->goodsid());
  if (!item) {
    RBGlobal::AddNotification(kEquipMissing);
    return;
  }
  // Asked again although PlaceEquip did so, since an equipment left in the slot may have reached
  // its maximum in the meantime.
  if (const char* refusal = EnhanceRefusal(*item, *equip)) {
    RBGlobal::AddNotification(refusal);
    return;
  }
  const std::vector<const GoodsData*> stones = Frame.Collect(stones_);
  const bool bound = ForgeFrame::BoundMoney(UIToggle_UseBoundMoney.get());
  // The stones and the chosen money kind are judged last, once the equipment is known to be fit; a
  // false result ends the click without raising Enhance.
  if (!ForgeFrame::PassesEnhanceRequest(stones, *equip, bound)) return;
  // Copies: the role's records may move once the request is out.
  const GoodsData sent = *equip;
  const std::vector<GoodsData> sentStones = ForgeFrame::Copies(stones);
  if (auto enhance = Enhance) enhance(sent, sentStones, bound);
}

}  // namespace game
