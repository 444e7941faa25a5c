#pragma once

#include "engine/Math.h"

namespace engine {

class Scene;

// The primary pointer: the mouse's first button on a desktop, the first touch on a phone. The
// platform, the console and tests feed it between frames; each frame's start (Application::Tick)
// makes what was fed the state the frame reads, so a press is "down" for exactly one frame.
// Positions are screen pixels from the bottom-left corner, as the cameras take them. Main thread.
class Input {
 public:
  static void PointerDown(Vector2 screen);
  static void PointerMove(Vector2 screen);
  static void PointerUp();

  // As of the current frame.
  static bool GetPointerDown() { return down_; }
  static bool GetPointer() { return held_; }
  static bool GetPointerUp() { return up_; }
  static Vector2 pointerPosition() { return position_; }

  // A screen point on the reference canvas that screen canvases lay out on.
  static Vector2 ToCanvasPoint(Vector2 screen);
  // Whether a screen point lies on a visible widget of a screen canvas of the scene.
  static bool IsPointerOverUI(const Scene& scene, Vector2 screen);

  static void BeginFrame();
  static void Reset();

 private:
  static inline bool pendingDown_ = false, pendingUp_ = false, pendingHeld_ = false;
  static inline Vector2 pendingPosition_;
  static inline bool down_ = false, up_ = false, held_ = false;
  static inline Vector2 position_;
};

}  // namespace engine
