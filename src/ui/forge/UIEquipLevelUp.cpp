/*
 * Decides what may be laid in the refining window, what it shows and when a request may go out.
 * The equipment comes first, then a recipe item that Loader::EquipRefineRecipes pairs with it.
 * CalculateProductAndMoneyNeed turns the slots into fee, rate and product, and leaves the rate in
 * successPercent, which RequestClicked reads before raising EquipLevelUp.
 */
#include "ui/forge/UIEquipLevelUp.h"

#include <algorithm>

#include "data/ItemRules.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/RaiseCallback.h"

namespace game {

void UIEquipLevelUp::AddInputSlots() {
  equip_ = &Frame.AddSlot(UI_EquipBox.get());
  engine::Handle<UIEquipLevelUp> self(this);
  // The equipment takes its recipe item and stones down with it.
  Frame.BindTakeDown(*equip_, ForgeFrame::kTakeDown, [self] {
    if (!self) return;
    self->Frame.TakeDown(*self->equip_);
    self->TakeDownRecipe();
  });
}

bool UIEquipLevelUp::IsInputKind(const GoodsData& item) const { return RBGlobal::IsEquip(item.goodsid()); }

bool UIEquipLevelUp::HasRecipeFor(const GoodsData& item) const {
  return std::any_of(Loader::EquipRefineRecipes.begin(), Loader::EquipRefineRecipes.end(),
                     [&](const EquipRefineXML& r) { return r.SourceEquipID == item.goodsid(); });
}

void UIEquipLevelUp::PlaceInput(const GoodsData& record) {
  if (equip_->Record()) {
    RBGlobal::AddNotification("Hãy gỡ trang bị hiện tại xuống trước!");
    return;
  }
  Frame.Place(*equip_, record);
}

bool UIEquipLevelUp::HasInput() const { return equip_ && equip_->Record(); }

// Without an equipment nothing is accepted; with one, a single table row must match both ids.
bool UIEquipLevelUp::AcceptsRecipe(const GoodsData& item) const {
  const GoodsData* equip = equip_->Record();
  return equip && std::any_of(Loader::EquipRefineRecipes.begin(), Loader::EquipRefineRecipes.end(),
                              [&](const EquipRefineXML& r) {
                                return r.RecipeItemID == item.goodsid() && r.SourceEquipID == equip->goodsid();
                              });
}

// The rate is stored even when the text widgets are absent, because RequestClicked depends on it.
void UIEquipLevelUp::ShowTexts(std::int64_t money, std::int32_t rate) {
  successPercent = rate;
  if (UIText_MoneyNeed) UIText_MoneyNeed->SetText(RBGlobal::GetDisplayMoney(money));
  if (UIText_SuccessRate) UIText_SuccessRate->SetText(ForgeFrame::ChanceText(rate));
}

// The request is switched off first and on again in the last line alone, so every other way out
// leaves it off. An equipment without a recipe still shows its fee, with a rate of 0.
void UIEquipLevelUp::CalculateProductAndMoneyNeed() {
  DisableRequest();
  const GoodsData* equip = equip_ ? equip_->Record() : nullptr;
  const GoodsData* recipe = recipe_ ? recipe_->Record() : nullptr;
  if (!equip || !recipe) {
    ShowTexts(equip ? RBGlobal::CalcRefineMoney(*equip) : 0, 0);
    if (product_) product_->Clear();
    return;
  }
  const std::int32_t rate = RBGlobal::CalculateRefineRate(*equip, Frame.Collect(materials_));
  std::vector<std::int32_t> products;
  for (const EquipRefineXML& r : Loader::EquipRefineRecipes)
    if (r.SourceEquipID == equip->goodsid() && r.RecipeItemID == recipe->goodsid())
      products.push_back(r.ProductEquipID);
  const bool hasProduct = ShowProduct(products, equip->forge_level()) != nullptr;
  ShowTexts(RBGlobal::CalcRefineMoney(*equip), rate);
  // Rates over 120 also enable the button; the upper bound is left to RequestClicked, which
  // explains the refusal: 120 passes, 121 does not.
  if (hasProduct && rate >= 100) EnableRequest();
}

void UIEquipLevelUp::RequestClicked() {
  if (successPercent > 120) {
    RBGlobal::AddNotification("Bạn đã đặt vào quá nhiều Huyền Tinh, xin đừng lãng phí!");
    return;
  }
  const GoodsData* equip = equip_->Record();
  const GoodsData* recipe = recipe_->Record();
  if (!equip || !recipe) return;
  Raise(EquipLevelUp, *equip, *recipe, ForgeFrame::Copies(Frame.Collect(materials_)), ProductID());
}

}  // namespace game
