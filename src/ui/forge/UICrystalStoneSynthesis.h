#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"
#include "ui/forge/ForgeFrame.h"

namespace game {

class GoodsData;
class UIBag_Grid;
class UIItemBox;
class UIToggleSprite;

// The synthesis window: up to 15 crystal stones from the bag merged into one stone of a higher
// level, with the two possible products, their chances and the cost, and the request.
class UICrystalStoneSynthesis : public NXBehaviour {
 public:
  static constexpr std::int32_t CrystalStoneGridMaxItems = 15;

  engine::Handle<UIItemBox> UIItemBox_Product1;
  engine::Handle<engine::Label> UIText_SuccessPercent1;
  engine::Handle<UIItemBox> UIItemBox_Product2;
  engine::Handle<engine::Label> UIText_SuccessPercent2;
  engine::Handle<UIToggleSprite> UIToggle_UseMoney;
  engine::Handle<UIToggleSprite> UIToggle_UseBoundMoney;
  engine::Handle<engine::Label> UIText_MoneyNeed;
  // A child of the stone list, never a slot itself.
  engine::Handle<UIItemBox> UIItem_CrystalStoneTemplate;
  engine::Handle<game::UIBag_Grid> UIBag_Grid;
  engine::Handle<engine::Button> UIButton_Synthesis;
  engine::Handle<engine::Button> UIButton_Close;
  // The template slot's parent, found on creation.
  engine::Handle<engine::SceneObject> rectTransformCrystalStoneList;

  std::function<void()> Close;
  // The stones in slot order, the bound-money flag.
  std::function<void(const std::vector<GoodsData>&, bool)> Synthesis;

  // Products, chances and cost emptied, every stone slot emptied (the stones were spent).
  void EmptyFrame();
  void RefreshCrystalStoneProductInfo();
  void ButtonSynthesis_Clicked();
  ForgeSlot* FindEmptySlotInCrystalStoneGrid() const { return Frame.FindEmpty(stones_); }

  const ForgeFrame::Group& CrystalStoneSlots() const { return stones_; }
  const ForgeSlot* ProductSlot1() const { return product1_; }
  const ForgeSlot* ProductSlot2() const { return product2_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BagItemClicked(const GoodsData& item);
  void PlaceCrystalStone(const GoodsData& record);
  void ShowNoProducts();
  bool BoundMoney() const { return ForgeFrame::BoundMoney(UIToggle_UseBoundMoney.get()); }

  ForgeFrame Frame;
  ForgeSlot* product1_ = nullptr;
  ForgeSlot* product2_ = nullptr;
  ForgeFrame::Group stones_;
};

}  // namespace game
