/*
 * Moves bag records between a window's bag grid and its slots, and works out the texts and checks
 * of an enhancement request. A slot stores an Id or a preview, so each read searches the role's
 * list again. Placing and taking down change the grid and the slot first and run the window's
 * callback last, so the callback sees the finished state. A bag change reported by the grid takes
 * the same path: redraw, then callback. Callbacks that outlive a call hold handles and do nothing
 * once the frame is gone.
 */
#include "ui/forge/ForgeFrame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "data/ItemRules.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

namespace {

// The role's record of that Id now, or null.
const GoodsData* RoleRecord(std::int32_t id) {
  // The result points into the role's own list, so it must not be kept across a bag change. If an
  // Id occurs twice, the first record wins.
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return nullptr;
  for (const GoodsData& g : role->goodsdatalist())
    if (g.id() == id) return &g;
  return nullptr;
}

}  // namespace

// A preview slot has no Id and gives null here, even if its preview record carries one.
const GoodsData* ForgeSlot::Record() const { return id_ ? RoleRecord(*id_) : nullptr; }

// Drops a held Id without telling the bag grid. Take a placed record down first, or it stays
// hidden there until the grid reloads.
void ForgeSlot::ShowPreview(std::shared_ptr<GoodsData> preview) {
  id_.reset();
  preview_ = std::move(preview);
  if (UIItemBox* box = Box()) box->SetData(preview_);
}

void ForgeSlot::Clear() {
  id_.reset();
  preview_.reset();
  if (UIItemBox* box = Box()) box->SetData(nullptr);
}

void ForgeSlot::Redraw() {
  if (!id_) {
    if (UIItemBox* box = Box()) box->SetData(preview_);
    return;
  }
  // Clearing also forgets the Id, so a record that later arrives under the same Id does not
  // reappear in this slot.
  const GoodsData* record = Record();
  if (!record) {
    Clear();
    return;
  }
  // The box shows a copy: the role's list may move its records when it changes.
  if (UIItemBox* box = Box()) box->SetData(std::make_shared<GoodsData>(*record));
}

// Takes over the grid's BagChanged, replacing what was set before, so a grid can serve one frame
// at a time. Without a grid the callback is still kept, and placing and taking down still run it.
void ForgeFrame::Attach(UIBag_Grid* grid, std::function<void()> changed) {
  grid_ = grid;
  changed_ = std::move(changed);
  if (!grid) return;
  engine::Handle<ForgeFrame> self(this);
  grid->BagChanged = [self] {
    if (!self) return;
    // Redraw comes first: it drops records that are gone and hides the placed ones again, so the
    // window's preview does not count stale slots.
    self->Redraw();
    self->Changed();
  };
}

void ForgeFrame::Changed() const {
  // Calls a copy, because the callback may attach another one or destroy the frame, and either
  // would destroy the stored function while it runs.
  if (auto changed = changed_) changed();
}

ForgeSlot& ForgeFrame::AddSlot(UIItemBox* box) {
  // Growing a deque at its end leaves references to its elements valid. The windows, the groups
  // and the click actions all keep pointers to slots, which a vector would break when it
  // reallocates.
  ForgeSlot& slot = slots_.emplace_back();
  slot.box_ = box;
  return slot;
}

ForgeFrame::Group ForgeFrame::AddGroup(UIItemBox* templateSlot, int count, GroupKind kind, std::string slotTemplate) {
  Group group;
  engine::Transform* parent = templateSlot ? templateSlot->gameObject().transform().parent() : nullptr;
  // The empty group returned here is usable: its list is null, so searches and collections over it
  // find nothing.
  if (!parent) return group;
  group.list = &parent->gameObject();
  group.templateSlot = &templateSlot->gameObject();
  if (slotTemplate.empty()) slotTemplate = std::string(CanvasManager::kTemplateFolder) + UIItemBox::kTemplate;
  // Clones come from the named template, not from the template slot itself, so the slot's
  // rectangle has to be copied onto each of them.
  const auto* layout = templateSlot->gameObject().GetComponent<engine::RectTransform>();
  for (int k = 0; k < count; ++k) {
    engine::SceneObject* object = engine::Templates::Instantiate(slotTemplate, group.list.get());
    auto* box = object ? object->GetComponent<UIItemBox>() : nullptr;
    // Stops at the first failure, as the same template would fail again: one error is logged
    // instead of `count`. Slots already made stay in the group.
    if (!box) {
      if (object) engine::Destroy(object);
      engine::Log::Error("forge slot template '" + slotTemplate + "' is missing or has no item slot");
      break;
    }
    if (auto* rect = object->GetComponent<engine::RectTransform>(); rect && layout) {
      rect->anchorMin = layout->anchorMin;
      rect->anchorMax = layout->anchorMax;
      rect->pivot = layout->pivot;
      rect->anchoredPosition = layout->anchoredPosition;
      rect->sizeDelta = layout->sizeDelta;
    }
    object->SetActive(true);
    ForgeSlot& slot = AddSlot(box);
    slot.Clear();
    if (kind == Input) {
      BindTakeDown(slot);
    } else {
      // Removes any click the box may have brought from its template, so a preview cannot be taken
      // down.
      box->Click = nullptr;
    }
    group.slots.push_back(&slot);
  }
  return group;
}

void ForgeFrame::ShowPlace(const GoodsData& item, std::function<void(const GoodsData&)> place,
                           std::string caption) const {
  engine::Handle<const ForgeFrame> self(this);
  // The Id and a copy of the record are kept, since the caller's reference may be invalid by the
  // time the button is pressed.
  const std::int32_t id = item.id();
  RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(item),
                         {{std::move(caption), [self, id, place = std::move(place)] {
                             // Checked at the press, not at opening: the window may have closed,
                             // or the record may have been placed, while the item info was open.
                             if (!self || self->Holds(id) || !place) return;
                             // Checked and placed as the role has it now.
                             if (const GoodsData* record = RoleRecord(id)) place(*record);
                           }}});
}

void ForgeFrame::ShowInfo(const GoodsData& item) { RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(item)); }

// The slot should be free: an Id it already holds is overwritten and that record is not given back
// to the grid. When the record is already held, the call returns at once, leaving the item info
// open and the window's change not run.
void ForgeFrame::Place(ForgeSlot& slot, const GoodsData& record) {
  if (Holds(record.id())) return;
  if (UIBag_Grid* grid = Grid()) grid->RemoveItem(&record);
  // A slot has either an Id or a preview; a leftover preview would make it count as filled after
  // the record is gone.
  slot.preview_.reset();
  slot.id_ = record.id();
  slot.Redraw();
  RBGlobal::CloseItemInfo();
  Changed();
}

void ForgeFrame::BindTakeDown(ForgeSlot& slot, std::string caption, std::function<void()> takeDown) {
  UIItemBox* box = slot.Box();
  if (!box) return;
  engine::Handle<ForgeFrame> self(this);
  // Points into the frame's slots, so the actions below test `self` before they touch it.
  ForgeSlot* at = &slot;
  box->Click = [self, at, caption = std::move(caption), takeDown = std::move(takeDown)] {
    if (!self) return;
    const GoodsData* record = at->Record();
    if (!record) return;
    const std::int32_t id = record->id();
    RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(*record),
                           {{caption, [self, at, id, takeDown] {
                               // The slot may have changed while the item info was open. If it was
                               // opened on record 7 and the slot now holds 9, the button does
                               // nothing.
                               if (!self || at->Id() != id || !at->Record()) return;
                               // A custom action replaces TakeDown entirely and must empty the
                               // slot itself; closing the info and running the change follow in
                               // both cases.
                               if (takeDown) {
                                 takeDown();
                               } else {
                                 self->TakeDown(*at);
                               }
                               RBGlobal::CloseItemInfo();
                               self->Changed();
                             }}});
  };
}

void ForgeFrame::TakeDown(ForgeSlot& slot) {
  // The record is looked up before Clear, which forgets the Id. A preview or a vanished record
  // gives the grid nothing.
  if (const GoodsData* record = slot.Record())
    if (UIBag_Grid* grid = Grid()) grid->AddItem(record);
  slot.Clear();
}

void ForgeFrame::TakeDown(const Group& group) {
  for (ForgeSlot* slot : InChildOrder(group)) TakeDown(*slot);
}

// Walks the list's children and matches each to its slot by the box's object, so moving a child
// changes the order. With slots showing 1, 2, 6, 4, 5, moving the last one right behind the
// template gives 5, 1, 2, 6, 4. Children that are not slots of the group are passed over.
std::vector<ForgeSlot*> ForgeFrame::InChildOrder(const Group& group) const {
  std::vector<ForgeSlot*> ordered;
  engine::SceneObject* list = group.list.get();
  if (!list) return ordered;
  const engine::SceneObject* skip = group.templateSlot.get();
  for (const engine::Transform* child : list->transform().children()) {
    const engine::SceneObject* object = &child->gameObject();
    if (object == skip) continue;
    for (ForgeSlot* slot : group.slots)
      if (slot->Box() && &slot->Box()->gameObject() == object) {
        ordered.push_back(slot);
        break;
      }
  }
  return ordered;
}

// A slot whose record has vanished counts as free even before it is redrawn.
ForgeSlot* ForgeFrame::FindEmpty(const Group& group) const {
  for (ForgeSlot* slot : InChildOrder(group))
    if (slot->Empty()) return slot;
  return nullptr;
}

// Empty slots leave no gap, so a position in the result is not a slot number: records in the first
// and third slots give two entries.
std::vector<const GoodsData*> ForgeFrame::Collect(const Group& group) const {
  std::vector<const GoodsData*> records;
  for (ForgeSlot* slot : InChildOrder(group))
    if (const GoodsData* record = slot->Record()) records.push_back(record);
  return records;
}

// For records that must survive a bag change, which the pointers from Collect do not. No pointer
// may be null.
std::vector<GoodsData> ForgeFrame::Copies(const std::vector<const GoodsData*>& records) {
  std::vector<GoodsData> copies;
  copies.reserve(records.size());
  for (const GoodsData* record : records) copies.push_back(*record);
  return copies;
}

// Goes over the slots directly, so it also resets those whose box is gone. It does not run the
// window's change.
void ForgeFrame::Empty(const Group& group) {
  for (ForgeSlot* slot : group.slots) slot->Clear();
}

// The record must still exist, so an Id left over from a removed record does not block placing.
bool ForgeFrame::Holds(std::int32_t id) const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [id](const ForgeSlot& slot) { return slot.id_ == id && slot.Record(); });
}

// Each slot is redrawn before its record is hidden, so an Id that is gone is already dropped. The
// window's change is left to the caller.
void ForgeFrame::Redraw() {
  UIBag_Grid* grid = Grid();
  for (ForgeSlot& slot : slots_) {
    slot.Redraw();
    if (grid)
      if (const GoodsData* record = slot.Record()) grid->RemoveItem(record);
  }
}

void ForgeFrame::ShowNoPreview(engine::Label* money, engine::Label* chance) {
  if (money) money->SetText(kNoMoney);
  if (chance) chance->SetText(kNoChance);
}

// Rounds down before formatting, because the format alone would round to nearest: 130.9 would read
// 131% and 9.99 would read 10%, a chance the request check refuses. There is no upper cap.
std::string ForgeFrame::ChanceText(double percent) {
  // Adding 0 turns a -0 into 0.
  return fmt::format("{:.0f}%", std::floor(percent) + 0.0);
}

bool ForgeFrame::BoundMoney(const UIToggleSprite* useBoundMoney) { return useBoundMoney && useBoundMoney->Active(); }

// Without a role the purse counts as 0, so only a cost of 0 or less passes. The 64-bit comparison
// keeps a cost of 2147483648 above a purse of 2147483647 instead of wrapping.
bool ForgeFrame::CanPay(bool bound, std::int64_t cost) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  const std::int64_t carried = !role ? 0 : bound ? role->boundmoney() : role->money();
  return carried >= cost;
}

// Uses the same calculation as PassesEnhanceRequest, so the player sees the cost and chance the
// request will be judged by. Either text may be null.
void ForgeFrame::ShowEnhanceRequirement(const std::vector<const GoodsData*>& stones, const GoodsData& equip,
                                        engine::Label* money, engine::Label* chance) {
  const CalcProb prob = RBGlobal::GetEquipEnhanceRequirement(stones, equip);
  if (money) money->SetText(RBGlobal::GetDisplayMoney(prob.nMoney));
  if (chance) chance->SetText(ChanceText(prob.nTrueProb));
}

// Checks stones, then chance, then cost, and stops at the first refusal, so the player gets one
// message. The chance must be at least 10 and below 120: 10 passes, 120 is refused.
bool ForgeFrame::PassesEnhanceRequest(const std::vector<const GoodsData*>& stones, const GoodsData& equip,
                                      bool bound) {
  if (stones.empty()) {
    RBGlobal::AddNotification("Hãy đặt vào Huyền Tinh!");
    return false;
  }
  const CalcProb prob = RBGlobal::GetEquipEnhanceRequirement(stones, equip);
  if (prob.nTrueProb < 10) {
    RBGlobal::AddNotification("Tỷ lệ cường hóa quá thấp!");
    return false;
  }
  if (prob.nTrueProb >= 120) {
    RBGlobal::AddNotification("Tỷ lệ cường hóa quá cao, xin đừng lãng phí Huyền Tinh!");
    return false;
  }
  if (!CanPay(bound, prob.nMoney)) {
    RBGlobal::AddNotification(bound ? "Số bạc khóa mang theo không đủ để cường hóa!"
                                    : "Số bạc mang theo không đủ để cường hóa!");
    return false;
  }
  return true;
}

// Call before the first PlayEffect: it sets the Finish action that hides the burst again,
// replacing any earlier one.
void ForgeFrame::PrepareEffect(UIAnimatedImage* effect) {
  if (!effect) return;
  effect->gameObject().SetActive(false);
  engine::Handle<UIAnimatedImage> hide(effect);
  effect->Finish = [hide] {
    if (hide) hide->gameObject().SetActive(false);
  };
}

void ForgeFrame::PlayEffect(UIAnimatedImage* effect) {
  if (!effect) return;
  // Shown before Play, since PrepareEffect and each finished run leave the object inactive.
  effect->gameObject().SetActive(true);
  effect->Play();
}

// The handle is taken by value because the list may be destroyed during the wait; the rebuild is
// then skipped. With 0 frames it rebuilds without waiting.
engine::Sequence ForgeFrame::RebuildLater(engine::Handle<engine::SceneObject> list, int frames) {
  for (int k = 0; k < frames; ++k) co_await engine::NextFrame{};
  if (list)
    if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
