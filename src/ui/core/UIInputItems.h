#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class UIItemBox;

// A server-driven box in which the player moves items from the bag into fifteen material slots
// and confirms them. The bag grid it holds calls OnBagItemClick with a clicked item; taking the
// item out of that grid and giving it back come with the bag grid.
class UIInputItems : public NXBehaviour {
 public:
  using ItemPtr = std::shared_ptr<GoodsData>;
  using ItemList = std::vector<ItemPtr>;
  static constexpr const char* kTemplate = "MainGame/UIInputItems";
  static constexpr int MaterialCount = 15;

  engine::Handle<engine::Label> UIText_Title;
  engine::Handle<engine::Label> UIText_Description;
  engine::Handle<engine::Label> UIText_OtherDetail;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Button> UIButton_OK;
  engine::Handle<engine::SceneObject> UIList_Materials;
  // The slot template (full template name).
  std::string ItemTemplate;

  // Kept; no step of the box consults it.
  std::function<bool(const GoodsData&)> Predicate;
  std::function<void(const ItemList&)> OK;
  std::function<void()> Close;

  void SetTitle(std::string text);
  void SetDescription(std::string text);
  void SetOtherDetail(std::string text);

  // The tooltip of a bag item with "Đặt lên".
  void OnBagItemClick(const ItemPtr& item);
  // The items of the filled material slots, in list order.
  ItemList PlacedMaterials() const;
  const std::vector<engine::Handle<UIItemBox>>& MaterialSlots() const { return materials_; }
  void DoOK();

 protected:
  void Start() override;
  // Places the item; true when it was placed (the tooltip then closes).
  virtual bool PutOn(const ItemPtr& item);
  virtual void Confirm();
  bool PutIntoFreeMaterialSlot(const ItemPtr& item, const char* refusal);
  void OpenSlotTooltip(UIItemBox& slot);
  engine::Handle<UIItemBox> MakeSlot(engine::SceneObject* parent);

 private:
  engine::Sequence RebuildLater();
  std::vector<engine::Handle<UIItemBox>> materials_;
};

// The same box with one equipment slot before the materials.
class UIInputEquipAndMaterials : public UIInputItems {
 public:
  static constexpr const char* kTemplate = "MainGame/UIInputEquipAndMaterials";

  engine::Handle<engine::SceneObject> UIFrame_Equip;
  bool MustIncludeMaterials = false;
  std::function<void(const ItemPtr&, const ItemList&)> OK;

  UIItemBox* EquipSlot() const { return equip_.get(); }

 protected:
  void Start() override;
  bool PutOn(const ItemPtr& item) override;
  void Confirm() override;

 private:
  engine::Handle<UIItemBox> equip_;
};

}  // namespace game
