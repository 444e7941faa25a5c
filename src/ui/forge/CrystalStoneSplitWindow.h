#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"
#include "ui/forge/ForgeFrame.h"

namespace game {

class GoodsData;
class ItemData;
class UIBag_Grid;
class UIItemBox;
struct CrystalStoneCount;

// What the two split windows share: one source record from the bag, the crystal stones its split
// yields shown in 15 output slots, and the request. Each window gives its own rules.
class CrystalStoneSplitWindow : public NXBehaviour {
 public:
  static constexpr std::int32_t CrystalStoneGridMaxItems = 15;

  // A child of the product list, never a slot itself.
  engine::Handle<UIItemBox> UIItem_CrystalStoneTemplate;
  engine::Handle<game::UIBag_Grid> UIBag_Grid;
  engine::Handle<engine::Button> UIButton_Split;
  engine::Handle<engine::Button> UIButton_Close;
  // The template slot's parent, found on creation.
  engine::Handle<engine::SceneObject> rectTransformCrystalStoneList;
  // Set by the game screen before the first frame.
  std::int32_t MinLevelToSplit = 10;
  float ProductRate = 1.0f;

  std::function<void()> Close;
  std::function<void(const GoodsData&)> Split;

  // Empties the product grid.
  void EmptyCrystalStoneGrid() { ForgeFrame::Empty(products_); }
  void CalculateProduct();
  // Empties the product grid, then shows each kind in the next empty slot with its count, bound;
  // kinds past the last slot are not shown.
  void ShowProducts(const std::vector<CrystalStoneCount>& kinds);
  void ButtonSplit_Clicked();
  // Whether this window sent a split since its last successful reply; the reply's steps are for
  // such a window only. Reading it forgets it.
  bool TakeSentSplit();

  const ForgeSlot* SourceSlot() const { return source_; }
  const ForgeFrame::Group& ProductSlots() const { return products_; }

 public:
  struct Rules {
    // Which bag records get "Đặt lên".
    bool (*accepts)(std::int32_t goodsID);
    // The level compared with MinLevelToSplit.
    std::int32_t (*level)(const GoodsData& record, const ItemData& item);
    std::vector<CrystalStoneCount> (*products)(const GoodsData& record, float rate);
    // The refusals: placing into a full slot, an unknown template, a level too low; the button
    // with no record, an unknown template, a level too low ({0}: MinLevelToSplit).
    const char* occupied;
    const char* placeMissing;
    const char* placeTooLow;
    const char* splitEmpty;
    const char* splitMissing;
    const char* splitTooLow;
  };
 protected:
  explicit CrystalStoneSplitWindow(const Rules& rules) : rules_(rules) {}

  void Awake() override;
  void Start() override;
  // The window's source slot.
  virtual UIItemBox* SourceBox() const = 0;

  ForgeFrame Frame;
  ForgeSlot* source_ = nullptr;

 private:
  void BagItemClicked(const GoodsData& item);
  void PlaceSource(const GoodsData& record);
  // The template of a record at the level that may be split, or null with the refusal shown.
  const ItemData* Splittable(const GoodsData& record, const char* missing, const char* tooLow) const;

  const Rules& rules_;
  ForgeFrame::Group products_;
  bool sentSplit_ = false;
};

}  // namespace game
