#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class RoleData;
class UIBag_Item;
class UIItemBox;

// The leader's bag as a grid of item slots, slot i showing the bag item whose BagIndex is i. It
// joins UIBagManager while it lives, so the server's changes to the bag reach it.
class UIBag_Grid : public NXBehaviour {
 public:
  // The slot list and the slot template (full template name, a UIBag_Item) each slot is made from.
  // The list's first child, made from it too and hidden, stands for the template slot.
  engine::Handle<engine::SceneObject> UITransform_SlotList;
  std::string ItemTemplate;
  // Run with the clicked slot's item, for an item the catalogue knows.
  std::function<void(const GoodsData&)> BagItemClicked;
  // Run after a change of the bag reached the grid (RefreshItem, Reload), for a window whose own
  // slots hold bag records.
  std::function<void()> BagChanged;

  // Shows the item in the slot of its BagIndex; an index the grid lacks shows nothing.
  void AddItem(const GoodsData* item);
  // Shows the item in the template slot whatever its BagIndex; no visible slot changes.
  void AddItemNew(const GoodsData* item);
  // Empties the slot showing the item of that Id, without touching the leader's bag.
  void RemoveItem(const GoodsData* item);
  // Redraws the slot showing the item of that Id; an item that left the bag frees its slot for
  // whichever bag item now has that index.
  void RefreshItem(const GoodsData* item);
  // Redraws every slot from the leader's bag.
  void Reload();
  // Unlocks the slots below the count.
  void OpenSlot(std::int32_t count);
  // The role's BagNum held to 0..1,000, so that a bad record cannot ask for millions of places.
  static std::int32_t Places(const RoleData& role);
  // The first place, locked or not, whose slot holds no item; null when all are filled.
  UIBag_Item* GetEmptySlot() const;
  // The first place showing the item of that Id; null when none shows it.
  UIBag_Item* FindItemByDbID(std::int32_t id) const;

  // Each place's item slot, and the places themselves, in index order (the template slot apart).
  const std::vector<engine::Handle<UIItemBox>>& Slots() const { return slots_; }
  const std::vector<engine::Handle<UIBag_Item>>& Items() const { return items_; }
  UIBag_Item* TemplateItem() const { return template_.get(); }
  bool Locked(std::size_t index) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static bool InBag(const GoodsData& item);
  void RefreshShown(const GoodsData* item);
  void ReloadShown();
  void RunBagChanged() const;
  engine::Handle<UIBag_Item> MakeSlot();
  void Bind(UIBag_Item& slot, const GoodsData& item);
  void Show(std::size_t index, const GoodsData& item);
  void Clear(std::size_t index);
  int FindSlot(std::int32_t id) const;
  engine::Sequence RebuildLater();
  std::vector<engine::Handle<UIItemBox>> slots_;
  std::vector<engine::Handle<UIBag_Item>> items_;
  // The record Id each place shows, so that a look-up by Id reads no slot.
  std::vector<std::optional<std::int32_t>> shownIds_;
  engine::Handle<UIBag_Item> template_;
};

}  // namespace game
