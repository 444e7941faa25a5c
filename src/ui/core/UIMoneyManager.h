#pragma once

#include <memory>

#include "data/Enum.h"
#include "shell/ChainOfResponsibility.h"

namespace game {

class UIMoneyBox;

// The money boxes on screen; each box adds itself when it wakes and leaves when destroyed.
class UIMoneyManager : public ChainOfResponsibility<UIMoneyBox*> {
 public:
  static UIMoneyManager* Instance() { return instance_.get(); }
  static void NewInstance() { instance_ = std::make_unique<UIMoneyManager>(); }
  static void Reset() { instance_.reset(); }

  // Redraws the boxes of that kind only.
  void UpdateValue(Enum::MoneyType type);

 private:
  static inline std::unique_ptr<UIMoneyManager> instance_;
};

}  // namespace game
