#pragma once

// The rules every forge window shares, held once.
//
// A forge window keeps one ForgeFrame and hands it its bag grid and its item slots in Start,
// after the game screen has set its events:
//
//   Frame.Attach(UIBag_Grid.get(), [self] { if (self) self->Preview(); });
//   equip_ = &Frame.AddSlot(UIItemBox_Equip.get());      // a named slot: equipment, recipe, gem ...
//   Frame.BindTakeDown(*equip_);                          // its click: the item info with "Tháo xuống"
//   stones_ = Frame.AddGroup(UIItem_CrystalStoneTemplate.get(), 15);         // input slots
//   products_ = Frame.AddGroup(UIItem_ProductTemplate.get(), 15, ForgeFrame::Output);  // previews
//
//   UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
//     if (self) self->Frame.ShowPlace(item, [self](const GoodsData& record) { ...checks...;
//                                                 self->Frame.Place(*slot, record); });
//   };
//
// A slot keeps the role's record by its Id and looks it up in RoleData.GoodsDataList at every
// read and redraw, so it shows what the server wrote since, and a record removed or replaced reads
// as the one now holding that Id, or as nothing. The window changes no record. A placed record is
// hidden from the bag grid and shown there again when taken down; the frame redraws its slots on
// every bag change the grid hears of (a reload shows placed records again: they are hidden again),
// then runs the window's change. Previews (products, counts) are records of the window's own,
// shown in a slot without an Id.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/SceneObject.h"

namespace engine {
class Label;
}

namespace game {

class GoodsData;
class UIAnimatedImage;
class UIBag_Grid;
class UIItemBox;
class UIToggleSprite;

class ForgeSlot {
 public:
  UIItemBox* Box() const { return box_.get(); }
  // The role's record the slot holds, as it is now; null when it holds none or the record is gone.
  const GoodsData* Record() const;
  std::optional<std::int32_t> Id() const { return id_; }
  // The window's record shown without an Id, or null.
  const std::shared_ptr<GoodsData>& Preview() const { return preview_; }
  // Holds neither a record that is still there nor a preview.
  bool Empty() const { return !Record() && !preview_; }
  // Shows the window's own record; the slot holds no bag record then.
  void ShowPreview(std::shared_ptr<GoodsData> preview);
  // Empties the slot; nothing is given back to the bag grid.
  void Clear();
  // Draws the record as the role has it now; a record that is gone empties the slot.
  void Redraw();

 private:
  friend class ForgeFrame;
  engine::Handle<UIItemBox> box_;
  std::optional<std::int32_t> id_;
  std::shared_ptr<GoodsData> preview_;
};

class ForgeFrame : public engine::Tracked {
 public:
  static constexpr const char* kPlace = "Đặt lên";
  static constexpr const char* kTakeDown = "Tháo xuống";
  static constexpr const char* kNoMoney = "0";
  static constexpr const char* kNoChance = "0%";

  // Slots cloned from a template slot, in the order of the list's children (the template apart).
  struct Group {
    engine::Handle<engine::SceneObject> list;
    engine::Handle<engine::SceneObject> templateSlot;
    std::vector<ForgeSlot*> slots;
  };
  enum GroupKind { Input, Output };

  ForgeFrame() = default;
  ForgeFrame(const ForgeFrame&) = delete;
  ForgeFrame& operator=(const ForgeFrame&) = delete;

  // The window's bag grid, and what the window does after any change of its slots (its preview).
  void Attach(UIBag_Grid* grid, std::function<void()> changed);
  UIBag_Grid* Grid() const { return grid_.get(); }

  // A named slot of the window; null boxes give a slot that stays empty.
  ForgeSlot& AddSlot(UIItemBox* box);
  // `count` slots cloned from the template slot (made from `slotTemplate`, a full template name)
  // into the template's parent, keeping its local layout, shown; an input slot's click takes its
  // record down, an output slot has no click. None without a template slot.
  Group AddGroup(UIItemBox* templateSlot, int count, GroupKind kind = Input, std::string slotTemplate = {});

  // The item info of a bag record, with one "Đặt lên" whose action runs `place` with the role's
  // record as it is when pressed; nothing when that record is gone or already in a slot.
  void ShowPlace(const GoodsData& item, std::function<void(const GoodsData&)> place,
                 std::string caption = kPlace) const;
  // The item info without buttons.
  static void ShowInfo(const GoodsData& item);
  // Hides the record from the bag grid, puts it into the slot, closes the item info and runs the
  // window's change. A record already in a slot of the window is not placed twice.
  void Place(ForgeSlot& slot, const GoodsData& record);
  // The slot's click: the item info of its record with one button whose action runs `takeDown`
  // (TakeDown of the slot when none), closes the item info and runs the window's change. An empty
  // slot opens nothing; the action does nothing once the slot no longer holds that record.
  void BindTakeDown(ForgeSlot& slot, std::string caption = kTakeDown, std::function<void()> takeDown = {});
  // Gives the record back to the bag grid and empties the slot (the caller runs the change).
  void TakeDown(ForgeSlot& slot);
  void TakeDown(const Group& group);

  // The first empty slot in the list's child order, the template skipped; null when all are filled.
  ForgeSlot* FindEmpty(const Group& group) const;
  // The records the group holds, in the list's child order, the template skipped. The pointers are
  // the role's records: use them before the bag changes.
  std::vector<const GoodsData*> Collect(const Group& group) const;
  static std::vector<GoodsData> Copies(const std::vector<const GoodsData*>& records);
  // Every slot emptied; nothing is given back (after a reply the server has used the records up).
  static void Empty(const Group& group);
  // Whether a slot of the window holds the record of that Id.
  bool Holds(std::int32_t id) const;
  // Every slot drawn from the role's records; those still there are hidden from the grid again.
  void Redraw();

  // "0" and "0%".
  static void ShowNoPreview(engine::Label* money, engine::Label* chance);
  // The whole number of a chance with "%": 130.7 shows "130%".
  static std::string ChanceText(double percent);
  // The money kind of a request: bound silver when the toggle is on.
  static bool BoundMoney(const UIToggleSprite* useBoundMoney);
  // The protocol's MoneyType: 0 bound silver, 1 silver.
  static std::int32_t MoneyType(bool bound) { return bound ? 0 : 1; }
  // Whether the role carries the cost in that kind of silver.
  static bool CanPay(bool bound, std::int64_t cost);
  // The enhancement's cost and chance for these stones on the equipment, into the two texts.
  static void ShowEnhanceRequirement(const std::vector<const GoodsData*>& stones, const GoodsData& equip,
                                     engine::Label* money, engine::Label* chance);
  // The enhancement request's checks on its stones, chance and cost, each refusal told to the
  // player; true when the request may go.
  static bool PassesEnhanceRequest(const std::vector<const GoodsData*>& stones, const GoodsData& equip, bool bound);
  // A success effect hidden until played and hidden again when it ends.
  static void PrepareEffect(UIAnimatedImage* effect);
  static void PlayEffect(UIAnimatedImage* effect);
  // Forces the list's layout after `frames` frames (a timed sequence for the window to start).
  static engine::Sequence RebuildLater(engine::Handle<engine::SceneObject> list, int frames);

 private:
  void Changed() const;
  std::vector<ForgeSlot*> InChildOrder(const Group& group) const;

  engine::Handle<UIBag_Grid> grid_;
  std::function<void()> changed_;
  std::deque<ForgeSlot> slots_;
};

}  // namespace game
