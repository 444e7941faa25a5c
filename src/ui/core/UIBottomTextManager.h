#pragma once

#include <deque>

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIFlyingText;

// Spaces out the gain texts at the bottom of the screen: one every ShowDelayEach seconds. A scene
// component of the game scene. Texts destroyed before their turn are skipped.
class UIBottomTextManager : public NXBehaviour {
 public:
  static constexpr float ShowDelayEach = 0.75f;

  static UIBottomTextManager* Instance() { return instance_.get(); }
  static void Reset() { instance_ = {}; }

  std::deque<engine::Handle<UIFlyingText>> elements;

  // Hides the text and queues it; nothing without an instance.
  static void AddText(UIFlyingText* text);
  static void Clear();

 protected:
  void Awake() override { instance_ = this; }
  void Start() override;

 private:
  engine::Sequence Pace();
  static inline engine::Handle<UIBottomTextManager> instance_;
};

}  // namespace game
