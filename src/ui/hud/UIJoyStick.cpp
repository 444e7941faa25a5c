/*
 * Polls the joystick control and switches its two images between low and high alpha when it is
 * pressed or released.
 */
#include "ui/hud/UIJoyStick.h"

namespace game {

void UIJoyStick::Start() {
  pressed_ = false;
  SetAlpha(_MinAlpha);
}

void UIJoyStick::PointerDown() {
  pressed_ = true;
  SetAlpha(_MaxAlpha);
}

void UIJoyStick::PointerUp() {
  if (!pressed_) return;
  pressed_ = false;
  SetAlpha(_MinAlpha);
}

void UIJoyStick::Update() {
  if (!UIJoyStick_Control) return;
  const bool held = UIJoyStick_Control->held();
  // Comparing with the stored state makes each press or release act once.
  if (held && !pressed_) PointerDown();
  if (!held && pressed_) PointerUp();
}

void UIJoyStick::SetAlpha(float alpha) {
  for (engine::Image* image : {UIImage_Background.get(), UIImage_Thumb.get()}) {
    if (image) image->color.a = alpha;
  }
}

}  // namespace game
