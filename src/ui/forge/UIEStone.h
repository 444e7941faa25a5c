#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "ui/forge/UIRefineWindow.h"

namespace game {

class GoodsData;
class UIAnimatedImage;
class UIItemBox;

// Refines four gems of one template, with a recipe item and crystal stones, into a higher gem. It
// raises EStone; the game screen sends the request.
class UIEStone : public UIRefineWindow {
 public:
  engine::Handle<UIItemBox> UI_EquipBox;
  engine::Handle<UIItemBox> UI_EquipBox1;
  engine::Handle<UIItemBox> UI_EquipBox2;
  engine::Handle<UIItemBox> UI_EquipBox3;
  // Hidden except while it plays; no reply plays it.
  engine::Handle<UIAnimatedImage> UIImage_SuccessEffect;

  // The four gems, the recipe item (an empty record when none lies), the materials in slot order,
  // the product template identifier.
  std::function<void(const GoodsData&, const GoodsData&, const GoodsData&, const GoodsData&, const GoodsData&,
                     const std::vector<GoodsData>&, std::int32_t)>
      EStone;

  void CalculateProductAndMoneyNeed() override;
  // The reply: the four gems and the product are emptied (not given back); the recipe and the
  // materials stay. The preview runs again, so the request waits for four gems.
  void RefreshStoneNangEquip();

  const std::array<ForgeSlot*, 4>& GemSlots() const { return gems_; }

 protected:
  void AddInputSlots() override;
  bool IsInputKind(const GoodsData& item) const override;
  bool HasRecipeFor(const GoodsData& item) const override;
  void PlaceInput(const GoodsData& record) override;
  bool HasInput() const override;
  bool AcceptsRecipe(const GoodsData& item) const override;
  void RequestClicked() override;

 private:
  // The four gems as the role has them now; empty unless all four lie there.
  std::vector<const GoodsData*> Gems() const;

  std::array<ForgeSlot*, 4> gems_{};
};

}  // namespace game
