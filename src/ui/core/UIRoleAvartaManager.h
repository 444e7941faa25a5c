#pragma once

#include <cstdint>
#include <memory>

#include "shell/ChainOfResponsibility.h"

namespace game {

class UIRoleAvarta;

// The role portraits on screen; each adds itself when it wakes and leaves when destroyed, so a
// role's new portrait shows wherever that role is shown.
class UIRoleAvartaManager : public ChainOfResponsibility<UIRoleAvarta*> {
 public:
  static UIRoleAvartaManager* Instance() { return instance_.get(); }
  static void NewInstance() { instance_ = std::make_unique<UIRoleAvartaManager>(); }
  static void Reset() { instance_.reset(); }

  void UpdateAvarta(std::int32_t roleID, std::int32_t avartaID);

 private:
  static inline std::unique_ptr<UIRoleAvartaManager> instance_;
};

}  // namespace game
