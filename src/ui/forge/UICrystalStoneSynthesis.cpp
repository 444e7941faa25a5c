/*
 * Prices, previews and requests the merging of crystal stones laid from the bag. Start wires the
 * bag grid, toggles and buttons and creates the slots. From then on a bag click leads through the
 * item info to PlaceCrystalStone, and each change reported by Frame or turned-on money toggle
 * leads to RefreshCrystalStoneProductInfo. Preview and request both collect the slots afresh and
 * ask for the product again, so the button never relies on what the labels show.
 */
#include "ui/forge/UICrystalStoneSynthesis.h"

#include <memory>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "engine/Transform.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

void UICrystalStoneSynthesis::Awake() {
  if (UIItem_CrystalStoneTemplate)
    if (engine::Transform* parent = UIItem_CrystalStoneTemplate->gameObject().transform().parent())
      rectTransformCrystalStoneList = &parent->gameObject();
}

void UICrystalStoneSynthesis::Start() {
  // The callbacks hold a handle instead of a bare this and test it first, so one that fires after
  // the window is destroyed does nothing.
  engine::Handle<UICrystalStoneSynthesis> self(this);
  Frame.Attach(UIBag_Grid.get(), [self] {
    if (self) self->RefreshCrystalStoneProductInfo();
  });
  if (UIBag_Grid) UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    if (self) self->BagItemClicked(item);
  };
  product1_ = &Frame.AddSlot(UIItemBox_Product1.get());
  product2_ = &Frame.AddSlot(UIItemBox_Product2.get());
  // The products depend on the money kind; a toggle turned off is followed by the other turned on.
  for (UIToggleSprite* toggle : {UIToggle_UseMoney.get(), UIToggle_UseBoundMoney.get()})
    if (toggle) toggle->OnSelected = [self](bool on) {
      if (self && on) self->RefreshCrystalStoneProductInfo();
    };
  if (UIButton_Synthesis) UIButton_Synthesis->onClick.Subscribe([self] {
    if (self) self->ButtonSynthesis_Clicked();
  });
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Calling a copy keeps the running function alive even if the handler destroys this window or
    // reassigns Close.
    if (auto close = self->Close) close();
  });
  // Must come before EmptyFrame, which empties the slots held in stones_.
  stones_ = Frame.AddGroup(UIItem_CrystalStoneTemplate.get(), CrystalStoneGridMaxItems);
  EmptyFrame();
}

void UICrystalStoneSynthesis::EmptyFrame() {
  ShowNoProducts();
  ForgeFrame::Empty(stones_);
}

// Leaves the stones where they lie, so it also serves a set of stones that yields no product.
void UICrystalStoneSynthesis::ShowNoProducts() {
  if (UIText_MoneyNeed) UIText_MoneyNeed->SetText(ForgeFrame::kNoMoney);
  if (product1_) product1_->Clear();
  if (product2_) product2_->Clear();
  if (UIText_SuccessPercent1) UIText_SuccessPercent1->SetText("");
  if (UIText_SuccessPercent2) UIText_SuccessPercent2->SetText("");
}

void UICrystalStoneSynthesis::BagItemClicked(const GoodsData& item) {
  if (!RBGlobal::ListCrystalStones().Contains(item.goodsid())) {
    ForgeFrame::ShowInfo(item);
    return;
  }
  engine::Handle<UICrystalStoneSynthesis> self(this);
  Frame.ShowPlace(item, [self](const GoodsData& record) {
    if (self) self->PlaceCrystalStone(record);
  });
}

void UICrystalStoneSynthesis::PlaceCrystalStone(const GoodsData& record) {
  ForgeSlot* slot = FindEmptySlotInCrystalStoneGrid();
  if (!slot) {
    RBGlobal::AddNotification("Túi Huyền Tinh đã đầy, không thể đặt thêm vào!");
    return;
  }
  Frame.Place(*slot, record);
}

void UICrystalStoneSynthesis::RefreshCrystalStoneProductInfo() {
  const std::vector<const GoodsData*> stones = Frame.Collect(stones_);
  if (stones.empty()) {
    ShowNoProducts();
    return;
  }
  const bool bound = BoundMoney();
  const ComposeItem product = RBGlobal::GetComposeCrystalStonesProduct(stones, bound);
  // No fee means no merge: a lone level-0 stone ends here, while one level-5 stone worth 810 costs
  // 81 and goes on.
  if (product.nFee <= 0) {
    ShowNoProducts();
    return;
  }
  if (UIText_MoneyNeed) UIText_MoneyNeed->SetText(RBGlobal::GetDisplayMoney(product.nFee));
  // A product of a level the catalogue lacks stays empty, its chance 0; the other still shows.
  auto show = [bound](ForgeSlot* slot, engine::Label* chance, const ItemData* item, std::int32_t rate) {
    std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(item);
    // The preview takes its binding from the money kind, so paying in bound money shows bound
    // products.
    if (preview) preview->set_binding(bound ? 1 : 0);
    if (slot) {
      if (preview) {
        slot->ShowPreview(preview);
      } else {
        slot->Clear();
      }
    }
    if (chance) chance->SetText(ForgeFrame::ChanceText(preview ? rate : 0));
  };
  show(product1_, UIText_SuccessPercent1.get(), product.nItemMinLevel, product.nMinLevelRate);
  show(product2_, UIText_SuccessPercent2.get(), product.nItemMaxLevel, product.nMaxLevelRate);
}

void UICrystalStoneSynthesis::ButtonSynthesis_Clicked() {
  const std::vector<const GoodsData*> stones = Frame.Collect(stones_);
  if (stones.empty()) {
    RBGlobal::AddNotification("Hãy đặt vào Huyền Tinh!");
    return;
  }
  const bool bound = BoundMoney();
  const ComposeItem product = RBGlobal::GetComposeCrystalStonesProduct(stones, bound);
  if (product.nFee <= 0) {
    RBGlobal::AddNotification("Hãy đặt vào tối thiểu 2 viên Huyền Tinh để tiến hành ghép!");
    return;
  }
  // Two level-5 stones cost 162, so 161 is refused; a purse of exactly the fee passes.
  if (!ForgeFrame::CanPay(bound, product.nFee)) {
    RBGlobal::AddNotification(bound ? "Bạc khóa mang theo không đủ để ghép Huyền Tinh!"
                                    : "Bạc mang theo không đủ để ghép Huyền Tinh!");
    return;
  }
  // The handler gets copies, because Collect returns pointers to records this window does not own.
  // The stones stay in their slots after the request: a failed reply leaves them there and a
  // successful one empties the window.
  if (auto synthesis = Synthesis) synthesis(ForgeFrame::Copies(stones), bound);
}

}  // namespace game
