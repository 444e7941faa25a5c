#pragma once

#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/JoyStick.h"
#include "ui/hud/HudPart.h"

namespace game {

// The joystick control; its object carries the engine's stick, which the scene samples. The relay
// shows the stick faint, and full while it is held.
class UIJoyStick : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIJoyStick";

  // Set in the template.
  engine::Handle<engine::JoyStick> UIJoyStick_Control;
  engine::Handle<engine::Image> UIImage_Background;
  engine::Handle<engine::Image> UIImage_Thumb;
  float _MinAlpha = 0.3f;
  float _MaxAlpha = 1.0f;

  void PointerDown();
  void PointerUp();

 protected:
  void Start() override;
  // Follows the stick's hold.
  void Update() override;

 private:
  void SetAlpha(float alpha);
  bool pressed_ = false;
};

}  // namespace game
