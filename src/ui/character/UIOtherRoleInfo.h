#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/character/RoleEquipView.h"

namespace game {

class UIRoleAvarta;

// Another player's worn equipment (main set only) around a live preview, with name, level, sect
// and element.
class UIOtherRoleInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIOtherRoleInfo";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIRoleAvarta> UIImage_Avarta;
  engine::Handle<engine::Label> UIText_Name, UIText_Level, UIText_FactionName, UIText_FactionSeries;
  RoleEquipView equips;

  std::function<void()> Close;

  // The player's record; shown when the window starts.
  RoleData Data;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
};

}  // namespace game
