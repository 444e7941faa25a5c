/*
 * Turns a press on the button into repeated Hold calls and a release into Click, and draws the
 * cooldown from CooldownTick and CurrentCountDownTime, which the owner writes. Update advances the
 * press first and the countdown second. PointerDown starts a press; PointerUp, ReloadIcon and
 * OnDisable end it, and only PointerUp clicks.
 */
#include "ui/hud/UISkillBar_SkillButton.h"

#include <algorithm>

#include "engine/Clock.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIAnimatedImage.h"

namespace game {

bool UISkillBar_SkillButton::ShowIcon() const { return UIImage_Icon && UIImage_Icon->gameObject().activeSelf(); }

void UISkillBar_SkillButton::SetShowIcon(bool on) {
  if (UIImage_Icon) UIImage_Icon->gameObject().SetActive(on);
}

void UISkillBar_SkillButton::ReloadIcon() {
  pressed_ = false;
  held_ = 0;
  if (!UIImage_Icon) return;
  UIImage_Icon->Load(IconBundleDir, IconAtlasName, IconSpriteName);
}

bool UISkillBar_SkillButton::ActivateAruaEffect() const {
  return UIAnimatedImage_AruaEffect && UIAnimatedImage_AruaEffect->gameObject().activeSelf();
}

void UISkillBar_SkillButton::SetActivateAruaEffect(bool on) {
  if (!UIAnimatedImage_AruaEffect) return;
  UIAnimatedImage_AruaEffect->gameObject().SetActive(on);
  if (on) UIAnimatedImage_AruaEffect->Play();
}

void UISkillBar_SkillButton::Awake() {
  if (!UIAnimatedImage_Complete) return;
  // The effect shows while it plays.
  engine::Handle<engine::SceneObject> effect(&UIAnimatedImage_Complete->gameObject());
  UIAnimatedImage_Complete->Finish = [effect] {
    if (effect) effect->SetActive(false);
  };
}

void UISkillBar_SkillButton::PointerDown() {
  pressed_ = true;
  held_ = 0;
}

void UISkillBar_SkillButton::PointerUp() {
  if (!pressed_) return;
  pressed_ = false;
  held_ = 0;
  // The press is already cleared when Click runs, so a callback that looks at Pressed sees false.
  Run(Click);
}

void UISkillBar_SkillButton::OnDisable() {
  // A release cannot reach a hidden button: the press ends without a click.
  pressed_ = false;
  held_ = 0;
}

void UISkillBar_SkillButton::Update() {
  const double dt = engine::Time::deltaTime();
  if (pressed_) {
    held_ += dt;
    if (held_ >= kHoldRepeat) {
      // Restarts from zero and drops the overshoot: one long frame of 0.25 s gives a single Hold,
      // not two.
      held_ = 0;
      Run(Hold);
    }
  } else {
    held_ = 0;
  }
  // Runs after Hold, so a cooldown that Hold sets is drawn in the same frame.
  UpdateCooldown(dt);
}

void UISkillBar_SkillButton::UpdateCooldown(double dt) {
  if (CooldownTick <= 0) {
    CooldownTick = 0;
    CurrentCountDownTime = 0;
    if (UIImage_CooldownMask) UIImage_CooldownMask->fillAmount = 0;
    return;
  }
  if (!UIImage_CooldownMask) return;
  if (CurrentCountDownTime > 0) {
    CurrentCountDownTime -= dt;
    // With 2.45 s left of 5 the mask fills 0.49. The last step may take the remainder below zero;
    // the clamp draws that as 0 and the next frame ends the countdown.
    UIImage_CooldownMask->fillAmount = static_cast<float>(std::clamp(CurrentCountDownTime / CooldownTick, 0.0, 1.0));
    countingDown_ = true;
    return;
  }
  // Only a countdown this button watched run out plays the effect: a cooldown already over does not.
  if (countingDown_ && UIAnimatedImage_Complete) {
    UIAnimatedImage_Complete->gameObject().SetActive(true);
    UIAnimatedImage_Complete->Play();
  }
  countingDown_ = false;
  CooldownTick = 0;
  CurrentCountDownTime = 0;
  UIImage_CooldownMask->fillAmount = 0;
}

}  // namespace game
