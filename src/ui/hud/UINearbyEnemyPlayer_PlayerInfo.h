#pragma once

#include <functional>
#include <memory>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/character/UIRoleAvarta.h"

namespace game {

// One row of the nearby enemies: portrait and name; a tap on the portrait runs the row's Click.
class UINearbyEnemyPlayer_PlayerInfo : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<UIRoleAvarta> UI_Avarta;
  engine::Handle<engine::Label> UIText_Name;

  // Handed to the portrait when a record is set.
  std::function<void()> Click;

  const std::shared_ptr<RoleData>& Data() const { return _Data; }
  void SetData(std::shared_ptr<RoleData> data);

 private:
  std::shared_ptr<RoleData> _Data;
};

}  // namespace game
