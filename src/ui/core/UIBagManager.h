#pragma once

#include <cstdint>
#include <memory>

#include "shell/ChainOfResponsibility.h"

namespace game {

class GoodsData;
class UIBag_Grid;

// The bag grids on screen; each grid adds itself when it wakes and leaves when destroyed, so the
// bag's changes reach every window that shows it.
class UIBagManager : public ChainOfResponsibility<UIBag_Grid*> {
 public:
  static UIBagManager* Instance() { return instance_.get(); }
  static void NewInstance() { instance_ = std::make_unique<UIBagManager>(); }
  static void Reset() { instance_.reset(); }

  void Reload();
  void RefreshItem(const GoodsData& item);
  void AddItem(const GoodsData& item);
  void OpenSlot(std::int32_t count);

 private:
  static inline std::unique_ptr<UIBagManager> instance_;
};

}  // namespace game
