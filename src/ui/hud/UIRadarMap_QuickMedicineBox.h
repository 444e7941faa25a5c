#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Handle.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIItemBox;
class UISelectItem;

// The two quick-use slots under the radar map: the life medicine's on the left, the mana
// medicine's on the right. A tap uses one item of the slot's template, a long press changes it.
// The choice is the automatic-play settings' quick-item part; a routine keeps the counts.
class UIRadarMap_QuickMedicineBox : public NXBehaviour {
 public:
  static constexpr const char* kChooserTitle = "Chọn vật phẩm sử dụng nhanh";
  static constexpr float kSaveDelay = 5;

  // Set in the template; each slot carries a press-and-hold detector.
  engine::Handle<UIItemBox> UIItemBox_HPMedicine;
  engine::Handle<UIItemBox> UIItemBox_MPMedicine;
  engine::Handle<::game::UISelectItem> UISelectItem;

  std::function<void(std::shared_ptr<GoodsData>)> UseMedicine;
  std::function<void(std::shared_ptr<GoodsData>, std::shared_ptr<GoodsData>)> MedicineSelected;

  enum class Slot { HP, MP };
  // What a tap and a long press on a slot do.
  void TapSlot(Slot slot);
  void OpenChooser(Slot slot);
  // The slot takes the item's template, with the count of all the role's items of it.
  void ChooseItem(Slot slot, const std::shared_ptr<GoodsData>& item);
  bool SavePending() const { return pendingSave_.has_value(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  UIItemBox* SlotBox(Slot slot) const;
  void ScheduleSave();
  void RaiseSave();
  // One pass of the count routine over one slot.
  void CountSlot(Slot slot);
  engine::Sequence CountRoutine();
  engine::Sequence SaveLater();

  std::optional<engine::SequenceId> pendingSave_;
  // The template and total each slot showed at the routine's last pass; -1 for none.
  int lastTemplate_[2] = {-1, -1};
  std::int64_t lastCount_[2] = {-1, -1};
};

}  // namespace game
