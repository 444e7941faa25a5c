#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class UIItemBox;
class UISlotSimulation;

// The item-reward roll: one item slot per item on a slot-machine strip, stopped on a chosen item.
class UIItemSlotBox : public NXBehaviour {
 public:
  static constexpr const char* kListDescription = "Danh sách vật phẩm ngẫu nhiên nhận được.";

  engine::Handle<UISlotSimulation> Slot;
  engine::Handle<engine::Button> UIButton;
  // The slot template (full template name).
  std::string ItemTemplate;
  std::function<void()> Click;

  const std::vector<std::shared_ptr<GoodsData>>& Items() const { return items_; }
  void SetItems(std::vector<std::shared_ptr<GoodsData>> items);
  // Spins to the slot holding this very record; the order of the items first when asked.
  void Play(const std::shared_ptr<GoodsData>& stopItem, bool rearrange);
  void Stop();

 protected:
  void Start() override;

 private:
  std::vector<std::shared_ptr<GoodsData>> items_;
  std::vector<engine::Handle<UIItemBox>> slots_;
};

}  // namespace game
