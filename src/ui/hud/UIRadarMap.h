#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/hud/HudPart.h"

namespace game {

class UIRadarMap_QuickMedicineBox;

// The small map of the head-up display: the map's name, the leader's cell (and world position for
// game masters), a mask where the map has no mini map, the quick medicines; it slides away and back.
class UIRadarMap : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIRadarMap";
  static constexpr const char* kNoLocalMap = "Ở đây không được sử dụng bản đồ khu vực!";

  // Set in the template.
  engine::Handle<engine::Label> UIText_MapName;
  engine::Handle<engine::Label> UIText_Position;
  engine::Handle<engine::Label> UIText_WorldPosition;
  engine::Handle<engine::SceneObject> UIImage_MiniMapMask;
  engine::Handle<engine::Button> UIButton_Show;
  engine::Handle<engine::Button> UIButton_Hide;
  engine::Handle<engine::Button> UIButton_OpenMap;
  engine::Handle<::game::UIRadarMap_QuickMedicineBox> UIRadarMap_QuickMedicineBox;
  // Where the panel stands shown and hidden, and how long a slide takes (seconds).
  engine::Vector2 VisiblePosition;
  engine::Vector2 InvisiblePosition;
  float AnimationDuration = 0.3f;

  const std::string& MapName() const { return mapName_; }
  void SetMapName(std::string name) {
    mapName_ = std::move(name);
    if (UIText_MapName) UIText_MapName->SetText(mapName_);
  }

  // The leader's grid cell; setting it redraws the position labels.
  engine::Vector2 LeaderPosition() const { return leaderPosition_; }
  void SetLeaderPosition(engine::Vector2 cell);

  // The mask shows exactly where the current map has no mini map.
  void Refresh();

  // The player asks for the whole map.
  std::function<void()> GoToLocalMap;
  // The player uses a medicine of the quick slots.
  std::function<void(std::shared_ptr<GoodsData>)> UseMedicine;
  // The quick slots' new life and mana medicines.
  std::function<void(std::shared_ptr<GoodsData>, std::shared_ptr<GoodsData>)> MedicineSelected;

  // What the show and hide buttons do: out when the hide button shows, else back.
  void ToggleSlide();
  // What the open-map button does.
  void OpenLocalMap();

 protected:
  void Start() override;

 private:
  void RedrawPosition();
  std::string mapName_;
  engine::Vector2 leaderPosition_;
};

}  // namespace game
