#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class UIItemBox;

// One warehouse slot: the item box and its lock, the record given straight to the box.
class UIPortableBag_Item : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIPortableBag_Item";

  engine::Handle<game::UIItemBox> UIItemBox;
  engine::Handle<engine::SceneObject> LockIcon;

  bool Locked() const;
  void SetLocked(bool locked);
  std::shared_ptr<GoodsData> Data() const;
  void SetData(std::shared_ptr<GoodsData> data);
  void SetClick(std::function<void()> click);
};

// The warehouse as a grid of 100 slots, slot i showing the warehouse record whose BagIndex is i.
// It joins no manager: the warehouse window and the handlers call it.
class UIPortableBag_Grid : public NXBehaviour {
 public:
  static constexpr int kSlotCount = 100;

  engine::Handle<engine::SceneObject> UITransform_SlotList;
  // The full template name each slot is made from.
  std::string ItemTemplate;
  // Run with the clicked slot's record, for a template the catalogue knows.
  std::function<void(const GoodsData&)> BagItemClicked;

  void AddItem(const GoodsData* item);
  void RemoveItem(const GoodsData* item);
  // Redraws the slot of that Id; a record that left the warehouse frees its slot for the
  // warehouse record now at that index.
  void RefreshItem(const GoodsData* item);
  // Redraws every slot from the warehouse list.
  void Reload();
  // Unlocks the slots below the count.
  void OpenSlot(std::int32_t count);

  const std::vector<engine::Handle<UIPortableBag_Item>>& Slots() const { return slots_; }

 protected:
  void Awake() override;

 private:
  static bool InWarehouse(const GoodsData& item);
  void Show(std::size_t index, const GoodsData& item);
  void Clear(std::size_t index);
  int FindSlot(std::int32_t id) const;
  engine::Sequence RebuildLater();
  std::vector<engine::Handle<UIPortableBag_Item>> slots_;
  // The record Id each slot shows, so that a look-up by Id reads no slot.
  std::vector<std::optional<std::int32_t>> shownIds_;
};

}  // namespace game
