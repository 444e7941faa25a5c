#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;
class UIAnimatedImage;

// One button of the skill bar: a skill's icon with its cooldown mask. Held down it runs Hold every
// 0.1 s; released it runs Click. The pointer's press and release on the button reach it through
// PointerDown and PointerUp.
class UISkillBar_SkillButton : public NXBehaviour {
 public:
  static constexpr double kHoldRepeat = 0.1;  // seconds

  // Set in the template.
  engine::Handle<SpriteFromArchive> UIImage_Icon;
  engine::Handle<engine::Image> UIImage_CooldownMask;
  engine::Handle<UIAnimatedImage> UIAnimatedImage_AruaEffect;
  engine::Handle<UIAnimatedImage> UIAnimatedImage_Complete;

  std::int32_t SkillID = -1;  // -1: empty
  std::string IconBundleDir;
  std::string IconAtlasName;
  std::string IconSpriteName;
  // Seconds: the whole cooldown (0: none), and what is left of it.
  double CooldownTick = 0;
  double CurrentCountDownTime = 0;

  std::function<void()> Click;
  std::function<void()> Hold;

  bool ShowIcon() const;
  void SetShowIcon(bool on);
  // Loads the named icon; also forgets a press in progress.
  void ReloadIcon();
  // The aura's effect; switching it on plays it.
  bool ActivateAruaEffect() const;
  void SetActivateAruaEffect(bool on);

  void PointerDown();
  void PointerUp();
  bool Pressed() const { return pressed_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  static void Run(const std::function<void()>& action) {
    auto copy = action;  // the action may rebind the button
    if (copy) copy();
  }
  void UpdateCooldown(double dt);

  bool pressed_ = false;
  double held_ = 0;
  bool countingDown_ = false;
};

}  // namespace game
