#pragma once

#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "ui/hud/HudPart.h"

namespace game {

// The panel of the leader's own companion, refreshed five times a second; its inner panel shows
// only while the summoned companion is in the scene.
class UIPetPart : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIPetPart";
  static constexpr float kRefreshInterval = 0.2f;

  // Set in the template.
  engine::Handle<engine::SceneObject> UIPanel;
  engine::Handle<engine::Label> UIText_Level;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Image> UIImage_HP;
  engine::Handle<engine::Label> UIText_HP;

 protected:
  void OnEnable() override;

 private:
  engine::Sequence RefreshLoop();
  void Refresh();
};

}  // namespace game
