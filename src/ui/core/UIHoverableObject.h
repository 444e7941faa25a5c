#pragma once

#include <functional>

#include "shell/NXBehaviour.h"

namespace game {

// Press and hold: Hover once the hold lasted _HoverDuration seconds (then every frame, with Tick
// every _HoverTick seconds, when continuous); on release HoverEnd after a Hover, else Click. The
// pointer's press and release on the object reach it through PointerDown and PointerUp.
class UIHoverableObject : public NXBehaviour {
 public:
  float _HoverDuration = 0.5f;
  bool _Continuously = false;
  float _HoverTick = 0.1f;
  bool _Interactable = true;

  std::function<void()> Hover;
  std::function<void()> Tick;
  std::function<void()> HoverEnd;
  std::function<void()> Click;

  void PointerDown();
  void PointerUp();

 protected:
  void Update() override;

 private:
  static void Run(const std::function<void()>& action) {
    auto copy = action;
    if (copy) copy();
  }
  bool pressed_ = false;
  bool hovered_ = false;
  float held_ = 0;
  float sinceTick_ = 0;
};

}  // namespace game
