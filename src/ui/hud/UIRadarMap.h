#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/hud/HudPart.h"

namespace game {

// The small map of the head-up display, titled with the current map's name.
class UIRadarMap : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIRadarMap";

  // Set in the template.
  engine::Handle<engine::Label> UIText_MapName;

  const std::string& MapName() const { return mapName_; }
  void SetMapName(std::string name) {
    mapName_ = std::move(name);
    if (UIText_MapName) UIText_MapName->SetText(mapName_);
  }

  // The player asks for the whole map.
  std::function<void()> GoToLocalMap;
  // The player uses a medicine of the quick slots.
  std::function<void(std::shared_ptr<GoodsData>)> UseMedicine;
  // The quick slots' new life and mana medicines.
  std::function<void(std::shared_ptr<GoodsData>, std::shared_ptr<GoodsData>)> MedicineSelected;

 private:
  std::string mapName_;
};

}  // namespace game
