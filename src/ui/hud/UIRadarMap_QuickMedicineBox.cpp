/*
 * Two quick slots, one for life and one for mana, each hold a chosen item template and show how
 * many of it the role carries. The choice lives in the automatic-play configuration and the boxes
 * follow it: CountRoutine copies it into them each second, then recounts. So whatever changes a
 * box for good must change the stored choice too, or the next pass undoes it. Changes are
 * announced through MedicineSelected after a delay that restarts with each new change.
 */
#include "ui/hud/UIRadarMap_QuickMedicineBox.h"

#include <cstdint>
#include <limits>
#include <unordered_set>
#include <vector>

#include "autoplay/RBAutoAttackSetting.h"
#include "data/Loader.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIHoverableObject.h"
#include "ui/core/UIItemBox.h"
#include "ui/hud/UISelectItem.h"

namespace game {

namespace {

// An absent part holds two empty slots.
int StoredChoice(UIRadarMap_QuickMedicineBox::Slot slot) {
  if (!RBAutoAttackSetting::AutoConfig.has_qickitemconfig()) return -1;
  const QickItemConfig& config = RBAutoAttackSetting::AutoConfig.qickitemconfig();
  return slot == UIRadarMap_QuickMedicineBox::Slot::HP ? config.quickkeyslot1() : config.quickkeyslot2();
}

void StoreChoice(UIRadarMap_QuickMedicineBox::Slot slot, int goodsID) {
  // Asked before mutable_qickitemconfig, which creates the part and would make the answer useless.
  const bool made = !RBAutoAttackSetting::AutoConfig.has_qickitemconfig();
  QickItemConfig& config = *RBAutoAttackSetting::AutoConfig.mutable_qickitemconfig();
  if (made) {
    // A new part starts with both slots empty, so storing one choice does not leave the other slot
    // with a value nobody chose.
    config.set_quickkeyslot1(-1);
    config.set_quickkeyslot2(-1);
  }
  if (slot == UIRadarMap_QuickMedicineBox::Slot::HP) {
    config.set_quickkeyslot1(goodsID);
  } else {
    config.set_quickkeyslot2(goodsID);
  }
}

// What the role carries of a template, in 64 bits: many stacks must not wrap.
std::int64_t TotalOf(const RoleData& role, int goodsID) {
  std::int64_t total = 0;
  for (const GoodsData& item : role.goodsdatalist()) {
    if (item.goodsid() == goodsID) total += item.gcount();
  }
  return total;
}

// The slot's record holds a 32-bit count; a larger total shows as the largest one.
std::int32_t ShownCount(std::int64_t total) {
  // A total of 3,000,000,000 shows as 2,147,483,647.
  return total > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                          : static_cast<std::int32_t>(total);
}

// Carries only the template id; the count is filled in by ChooseItem or the next CountSlot.
std::shared_ptr<GoodsData> Preview(int goodsID) {
  auto preview = std::make_shared<GoodsData>();
  preview->set_goodsid(goodsID);
  return preview;
}

}  // namespace

UIItemBox* UIRadarMap_QuickMedicineBox::SlotBox(Slot slot) const {
  return slot == Slot::HP ? UIItemBox_HPMedicine.get() : UIItemBox_MPMedicine.get();
}

void UIRadarMap_QuickMedicineBox::Start() {
  engine::Handle<UIRadarMap_QuickMedicineBox> self(this);
  for (Slot slot : {Slot::HP, Slot::MP}) {
    UIItemBox* box = SlotBox(slot);
    if (!box) continue;
    // The slot's own click (the tooltip) would come on top of the tap.
    box->Click = nullptr;
    auto* hold = box->gameObject().GetComponent<UIHoverableObject>();
    if (!hold) continue;
    // Hover opens the chooser even for a filled slot; a tap does so only for an empty one.
    hold->Hover = [self, slot] {
      if (self) self->OpenChooser(slot);
    };
    hold->Click = [self, slot] {
      if (self) self->TapSlot(slot);
    };
  }
  StartSequence(CountRoutine());
}

void UIRadarMap_QuickMedicineBox::OnDestroy() {
  // A choice made just before the box goes is saved now rather than lost.
  if (!pendingSave_) return;
  // Cleared first, so that no save counts as pending while the handler runs.
  pendingSave_.reset();
  RaiseSave();
}

void UIRadarMap_QuickMedicineBox::TapSlot(Slot slot) {
  UIItemBox* box = SlotBox(slot);
  if (!box) return;
  if (!box->Data()) {
    OpenChooser(slot);
    return;
  }
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  const int goodsID = box->Data()->goodsid();
  for (const GoodsData& item : role->goodsdatalist()) {
    // The box holds only a preview, so the first carried item of that template is looked up and a
    // copy of it is handed on.
    if (item.goodsid() != goodsID) continue;
    if (std::function<void(std::shared_ptr<GoodsData>)> use = UseMedicine) use(std::make_shared<GoodsData>(item));
    return;
  }
  RBGlobal::AddNotification("Không tìm thấy vật phẩm.");
}

void UIRadarMap_QuickMedicineBox::OpenChooser(Slot slot) {
  ::game::UISelectItem* chooser = UISelectItem.get();
  if (!chooser) return;
  // One entry per usable template: its first item, in the order the templates first appear.
  std::vector<std::shared_ptr<GoodsData>> items;
  if (std::shared_ptr<RoleData> role = GData::RoleData()) {
    std::unordered_set<int> seen;
    for (const GoodsData& item : role->goodsdatalist()) {
      // The insert fails for a template already seen: items of templates 5, 7, 5 give two entries,
      // the first 5 and the 7.
      if (!RBGlobal::IsItemCanUse(item.goodsid()) || !seen.insert(item.goodsid()).second) continue;
      items.push_back(std::make_shared<GoodsData>(item));
    }
  }
  chooser->Items = std::move(items);
  chooser->SetTitle(kChooserTitle);
  engine::Handle<UIRadarMap_QuickMedicineBox> self(this);
  // Set at each opening, since the chooser serves both slots and has to report to the one that
  // opened it.
  chooser->ItemSelected = [self, slot](std::shared_ptr<GoodsData> item) {
    if (self) self->ChooseItem(slot, item);
  };
  chooser->Show();
}

void UIRadarMap_QuickMedicineBox::ChooseItem(Slot slot, const std::shared_ptr<GoodsData>& item) {
  UIItemBox* box = SlotBox(slot);
  // An item the table lacks is refused, and the slot keeps its earlier choice.
  if (!box || !item || !Loader::Items.Find(item->goodsid())) return;
  std::shared_ptr<GoodsData> preview = Preview(item->goodsid());
  std::shared_ptr<RoleData> role = GData::RoleData();
  preview->set_gcount(ShownCount(role ? TotalOf(*role, item->goodsid()) : 0));
  preview->set_binding(item->binding());
  box->SetData(preview);
  // Stored along with the box; otherwise CountRoutine would put the old template back within a
  // second.
  StoreChoice(slot, item->goodsid());
  ScheduleSave();
}

void UIRadarMap_QuickMedicineBox::CountSlot(Slot slot) {
  UIItemBox* box = SlotBox(slot);
  std::shared_ptr<RoleData> role = GData::RoleData();
  // Without a role nothing can be counted, so the slot is left alone rather than emptied as if the
  // item had run out.
  if (!box || !box->Data() || !role) return;
  const int goodsID = box->Data()->goodsid();
  const std::int64_t total = TotalOf(*role, goodsID);
  if (total > 0) {
    box->Data()->set_gcount(ShownCount(total));
    box->RefreshQuantity();
  } else {
    box->SetData(nullptr);
    // The stored choice is cleared with the box, or the next pass would bring the used-up item
    // back.
    StoreChoice(slot, -1);
    ScheduleSave();
  }
  const int index = slot == Slot::HP ? 0 : 1;
  // A drop in the count of the same template is taken as a use: 12 then 11 plays the effect. Going
  // from 1 to 0 does not, as the box is empty by then, and neither does a switch to a template
  // with fewer items.
  if (box->Data() && goodsID == lastTemplate_[index] && lastCount_[index] > total) box->PlayUseItemSuccessfullyEffect();
  lastTemplate_[index] = box->Data() ? goodsID : -1;
  lastCount_[index] = total;
}

engine::Sequence UIRadarMap_QuickMedicineBox::CountRoutine() {
  while (true) {
    // The stored choice leads: a slot showing another template (or none) takes the stored one.
    for (Slot slot : {Slot::HP, Slot::MP}) {
      UIItemBox* box = SlotBox(slot);
      const int stored = StoredChoice(slot);
      // This preview has no count yet, so it must come before the CountSlot calls, which fill it
      // in or empty the slot within the same pass.
      if (box && stored != -1 && (!box->Data() || box->Data()->goodsid() != stored)) box->SetData(Preview(stored));
    }
    CountSlot(Slot::HP);
    CountSlot(Slot::MP);
    co_await engine::WaitForSeconds{1};
  }
}

void UIRadarMap_QuickMedicineBox::ScheduleSave() {
  // Restarts the wait, so several quick choices end in one save with the last state of both slots.
  if (pendingSave_) StopSequence(*pendingSave_);
  pendingSave_ = StartSequence(SaveLater());
}

engine::Sequence UIRadarMap_QuickMedicineBox::SaveLater() {
  co_await engine::WaitForSeconds{kSaveDelay};
  // Cleared before the handler runs: if that leads to a new ScheduleSave, it must not stop the
  // very sequence it is running in.
  pendingSave_.reset();
  RaiseSave();
}

void UIRadarMap_QuickMedicineBox::RaiseSave() {
  const UIItemBox* hp = UIItemBox_HPMedicine.get();
  const UIItemBox* mp = UIItemBox_MPMedicine.get();
  // Both slots are sent whichever one changed; an empty or absent one goes as null.
  if (std::function<void(std::shared_ptr<GoodsData>, std::shared_ptr<GoodsData>)> save = MedicineSelected)
    save(hp ? hp->Data() : nullptr, mp ? mp->Data() : nullptr);
}

}  // namespace game
