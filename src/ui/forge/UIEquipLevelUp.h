#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "ui/forge/UIRefineWindow.h"

namespace game {

class GoodsData;
class UIItemBox;

// Refines one equipment with a recipe item and crystal stones into the recipe's product, which
// keeps the equipment's enhance level. It raises EquipLevelUp; the game screen sends the request.
class UIEquipLevelUp : public UIRefineWindow {
 public:
  engine::Handle<UIItemBox> UI_EquipBox;

  // The last computed refine rate, in percent.
  std::int32_t successPercent = 0;

  // Equipment, recipe item, materials in slot order, product template identifier.
  std::function<void(const GoodsData&, const GoodsData&, const std::vector<GoodsData>&, std::int32_t)> EquipLevelUp;

  void CalculateProductAndMoneyNeed() override;

  ForgeSlot* EquipSlot() const { return equip_; }

 protected:
  void AddInputSlots() override;
  bool IsInputKind(const GoodsData& item) const override;
  bool HasRecipeFor(const GoodsData& item) const override;
  void PlaceInput(const GoodsData& record) override;
  bool HasInput() const override;
  bool AcceptsRecipe(const GoodsData& item) const override;
  void RequestClicked() override;

 private:
  void ShowTexts(std::int64_t money, std::int32_t rate);

  ForgeSlot* equip_ = nullptr;
};

}  // namespace game
