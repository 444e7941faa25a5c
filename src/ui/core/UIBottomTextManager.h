#pragma once

#include <cstddef>
#include <deque>

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIFlyingText;

// Spaces out the gain texts at the bottom of the screen: one every ShowDelayEach seconds. A scene
// component of the game scene. Texts destroyed before their turn are skipped; a text pushed out of
// a full queue, or cleared, goes back to its pool.
class UIBottomTextManager : public NXBehaviour {
 public:
  static constexpr float ShowDelayEach = 0.75f;
  // Six seconds of gains: a newer one pushes out the oldest waiting.
  static constexpr std::size_t kMaxWaiting = 8;

  static UIBottomTextManager* Instance() { return instance_.get(); }
  static void Reset() { instance_ = {}; }

  std::deque<engine::Handle<UIFlyingText>> elements;

  // Hides the text and queues it; nothing without an instance.
  static void AddText(UIFlyingText* text);
  // Gives every waiting text back.
  static void Clear();

 protected:
  void Awake() override { instance_ = this; }
  void Start() override;

 private:
  engine::Sequence Pace();
  static inline engine::Handle<UIBottomTextManager> instance_;
};

}  // namespace game
