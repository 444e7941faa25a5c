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
class UIAnimatedImage;
class UIBag_Grid;
class UIItemBox;
class UIToggleSprite;

// The enhancement window: one equipment and up to 15 crystal stones from the bag, the cost and
// the chance of raising its enhance level by one, and the request.
class UIEnhance : public NXBehaviour {
 public:
  static constexpr std::int32_t CrystalStoneGridMaxItems = 15;
  static constexpr const char* kGridFull = "Túi Huyền Tinh đã đầy, không thể đặt thêm vào!";

  engine::Handle<UIItemBox> UIItemBox_Equip;
  // A child of the stone list, never a slot itself.
  engine::Handle<UIItemBox> UIItem_CrystalStoneTemplate;
  // The template slot's parent, found on creation.
  engine::Handle<engine::SceneObject> rectTransformCrystalStoneList;
  engine::Handle<game::UIBag_Grid> UIBag_Grid;
  engine::Handle<UIToggleSprite> UIToggle_UseMoney;
  engine::Handle<UIToggleSprite> UIToggle_UseBoundMoney;
  engine::Handle<engine::Label> UIText_MoneyNeed;
  engine::Handle<engine::Label> UIText_SuccessPercent;
  engine::Handle<engine::Button> UIButton_Enhance;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIAnimatedImage> UIImage_EnhanceSuccessEffect;

  std::function<void()> Close;
  // The equipment, the stones in slot order, the bound-money flag.
  std::function<void(const GoodsData&, const std::vector<GoodsData>&, bool)> Enhance;

  void EmptyFrame();
  void EmptyCrystalStoneGrid();
  void DoEmptyCrystalStoneGrid();
  void PlayEquipEnhanceSuccessEffect();
  void RefreshEnhanceEquip();
  ForgeSlot* FindEmptySlotInCrystalStoneGrid() const { return Frame.FindEmpty(stones_); }
  void CalculateEnhanceRateAndMoneyDemand();
  void ButtonEnhance_Clicked();

  const ForgeSlot* EquipSlot() const { return equip_; }
  const ForgeFrame::Group& CrystalStoneSlots() const { return stones_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BagItemClicked(const GoodsData& item);
  void PlaceCrystalStone(const GoodsData& record);
  void PlaceEquip(const GoodsData& record);

  ForgeFrame Frame;
  ForgeSlot* equip_ = nullptr;
  ForgeFrame::Group stones_;
};

}  // namespace game
