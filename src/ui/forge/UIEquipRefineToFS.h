#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "shell/NXBehaviour.h"
#include "ui/forge/ForgeFrame.h"

namespace game {

class GoodsData;
class UIBag_Grid;
class UIButtonSprite;
class UIItemBox;

// Turns one piece of crafted equipment into five-elements soul stones: one equipment slot and a
// preview of how many stones it yields. It raises Refine; the game screen sends the request.
class UIEquipRefineToFS : public NXBehaviour {
 public:
  // The soul stone's template, shown as the preview.
  static constexpr std::int32_t kSoulStoneID = 506;

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIItemBox> UI_Equip;
  engine::Handle<UIItemBox> UI_FS;
  engine::Handle<game::UIBag_Grid> UIBag_Grid;
  engine::Handle<UIButtonSprite> UIButton_OK;

  std::function<void()> Close;
  std::function<void(const GoodsData&)> Refine;

  ForgeFrame Frame;

  // The reply: the equipment is used up (not given back), the count reads 0, the button is usable.
  void ClearData();
  // The preview's count from the placed equipment, 0 without one.
  void CalculateTotalFS();

  ForgeSlot* EquipSlot() const { return equip_; }
  // The soul-stone preview; null when the catalogue lacks its template.
  const std::shared_ptr<GoodsData>& FSPreview() const { return fsPreview_; }

 protected:
  void Start() override;

 private:
  void BagItemClicked(const GoodsData& item);
  void PlaceEquip(const GoodsData& record);
  void ButtonOK_Clicked();
  void SetRequestEnabled(bool usable);

  ForgeSlot* equip_ = nullptr;
  std::shared_ptr<GoodsData> fsPreview_;
};

}  // namespace game
