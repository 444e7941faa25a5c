#include "engine/Input.h"

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"

namespace engine {

void Input::PointerDown(Vector2 screen) {
  pendingPosition_ = screen;
  pendingDown_ = true;
  pendingHeld_ = true;
}

void Input::PointerMove(Vector2 screen) { pendingPosition_ = screen; }

void Input::PointerUp() {
  // A press and its release between two frames still show the press for one frame.
  if (pendingHeld_ || held_) pendingUp_ = true;
  pendingHeld_ = false;
}

void Input::BeginFrame() {
  down_ = pendingDown_;
  up_ = pendingUp_;
  held_ = pendingHeld_ || pendingDown_;
  position_ = pendingPosition_;
  pendingDown_ = pendingUp_ = false;
}

void Input::Reset() {
  pendingDown_ = pendingUp_ = pendingHeld_ = false;
  down_ = up_ = held_ = false;
  pendingPosition_ = position_ = {};
}

Vector2 Input::ToCanvasPoint(Vector2 screen) {
  const Application* app = Application::Current();
  float width = static_cast<float>(app ? app->screenWidth() : ApplicationConfig{}.screenWidth);
  float height = static_cast<float>(app ? app->screenHeight() : ApplicationConfig{}.screenHeight);
  // Canvases lay out on the reference screen, stretched over the real one.
  return {screen.x * RectTransform::kReferenceWidth / width, screen.y * RectTransform::kReferenceHeight / height};
}

bool Input::IsPointerOverUI(const Scene& scene, Vector2 screen) { return Canvas::HitsWidget(scene, ToCanvasPoint(screen)); }

}  // namespace engine
