#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Handle.h"
#include "engine/Image.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class UIItemBox;

// One place of the bag grid: its item slot and a lock drawn over a place not yet opened. It
// remembers the item last shown, so that a stack that shrank plays the slot's use effect.
class UIBag_Item : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIBag/UIBag_Item";

  engine::Handle<::game::UIItemBox> UIItemBox;
  engine::Handle<engine::Image> LockIcon;
  std::int32_t lastItemID = -1;
  std::int32_t lastItemCount = -1;

  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  // The item box's record; none without a box.
  std::shared_ptr<GoodsData> Data() const;
  // Gives the record to the item box; the same template with fewer in the stack, when a medicine
  // or a script item, plays the use effect.
  void SetData(std::shared_ptr<GoodsData> data);
  // The item box's click.
  void SetClick(std::function<void()> click);

 private:
  bool locked_ = false;
};

}  // namespace game
