/*
 * Adds the gem side to the refine window of the base class: four gem slots, the rules for what may
 * be laid, the product lookup and the request. Each recalculation first disables the request and
 * enables it again only when four gems of one template match a recipe row that gives a product to
 * show. The recipe item and the materials play no part in that match; they are only passed along
 * with EStone.
 */
#include "ui/forge/UIEStone.h"

#include <algorithm>

#include "data/ItemRules.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/RaiseCallback.h"
#include "ui/core/UIAnimatedImage.h"

namespace game {

void UIEStone::AddInputSlots() {
  ForgeFrame::PrepareEffect(UIImage_SuccessEffect.get());
  const std::array<UIItemBox*, 4> boxes = {UI_EquipBox.get(), UI_EquipBox1.get(), UI_EquipBox2.get(),
                                           UI_EquipBox3.get()};
  // Each gem goes down alone.
  for (std::size_t k = 0; k < gems_.size(); ++k) {
    // Boxes and gems share an index, so the order of the boxes is also the order of the gems in
    // the request.
    gems_[k] = &Frame.AddSlot(boxes[k]);
    Frame.BindTakeDown(*gems_[k]);
  }
}

bool UIEStone::IsInputKind(const GoodsData& item) const {
  return RBGlobal::ListCrystalStonesNew().Contains(item.goodsid());
}

// A gem is wanted only if four of it form a row: 501, 501, 501, 501 admits gem 501, but 501, 700,
// 700, 700 admits neither.
bool UIEStone::HasRecipeFor(const GoodsData& item) const {
  const std::int32_t id = item.goodsid();
  return std::any_of(Loader::EquipRefineRecipesStone.begin(), Loader::EquipRefineRecipesStone.end(),
                     [id](const EquipRefineStoneXML& r) {
                       return r.SourceEquipID == id && r.SourceEquipID1 == id && r.SourceEquipID2 == id &&
                              r.SourceEquipID3 == id;
                     });
}

void UIEStone::PlaceInput(const GoodsData& record) {
  // Takes the first free slot, so a gem laid after one was taken down fills that gap.
  for (ForgeSlot* gem : gems_)
    if (!gem->Record()) {
      Frame.Place(*gem, record);
      return;
    }
  RBGlobal::AddNotification("Hãy gỡ một bảo thạch xuống trước!");
}

bool UIEStone::HasInput() const { return gems_[0] && gems_[0]->Record(); }

bool UIEStone::AcceptsRecipe(const GoodsData& item) const {
  const GoodsData* first = gems_[0]->Record();
  const std::int32_t id = item.goodsid();
  // As the game has it: the first source is the first gem's, the other three the item's own.
  return first && std::any_of(Loader::EquipRefineRecipesStone.begin(), Loader::EquipRefineRecipesStone.end(),
                              [&](const EquipRefineStoneXML& r) {
                                // With gem 501 in the first slot, item 700 is accepted by a row
                                // 501, 700, 700, 700.
                                return r.SourceEquipID == first->goodsid() && r.SourceEquipID1 == id &&
                                       r.SourceEquipID2 == id && r.SourceEquipID3 == id;
                              });
}

std::vector<const GoodsData*> UIEStone::Gems() const {
  std::vector<const GoodsData*> gems;
  for (ForgeSlot* slot : gems_) {
    const GoodsData* gem = slot ? slot->Record() : nullptr;
    // One missing gem empties the whole result, so callers may index 0 to 3 once it is not empty.
    if (!gem) return {};
    gems.push_back(gem);
  }
  return gems;
}

void UIEStone::CalculateProductAndMoneyNeed() {
  // Comes first so that every early return leaves the request disabled.
  DisableRequest();
  const std::vector<const GoodsData*> gems = Gems();
  const bool oneTemplate = !gems.empty() && std::all_of(gems.begin(), gems.end(), [&](const GoodsData* g) {
    return g->goodsid() == gems[0]->goodsid();
  });
  if (!oneTemplate) {
    if (product_) product_->Clear();
    return;
  }
  std::vector<std::int32_t> products;
  for (const EquipRefineStoneXML& r : Loader::EquipRefineRecipesStone)
    if (r.SourceEquipID == gems[0]->goodsid() && r.SourceEquipID1 == gems[1]->goodsid() &&
        r.SourceEquipID2 == gems[2]->goodsid() && r.SourceEquipID3 == gems[3]->goodsid())
      products.push_back(r.ProductEquipID);
  if (ShowProduct(products, 0)) EnableRequest();
}

void UIEStone::RequestClicked() {
  const std::vector<const GoodsData*> gems = Gems();
  const std::int32_t product = ProductID();
  // The slots are read again on the click, and a product of 0 counts as none.
  if (gems.empty() || product == 0) return;
  const GoodsData* recipe = recipe_->Record();
  Raise(EStone, *gems[0], *gems[1], *gems[2], *gems[3], recipe ? *recipe : GoodsData(),
        ForgeFrame::Copies(Frame.Collect(materials_)), product);
}

void UIEStone::RefreshStoneNangEquip() {
  for (ForgeSlot* gem : gems_)
    if (gem) gem->Clear();
  if (product_) product_->Clear();
  CalculateProductAndMoneyNeed();
}

}  // namespace game
