/*
 * Converts points between world, viewport and screen for an orthographic camera. Every conversion
 * first takes a View, a snapshot of the camera's position, view size and pixel size, so changes to
 * the transform, orthographicSize or target show in the next call. Cameras also keep themselves in
 * a shared list from construction to destruction.
 */
#include "engine/Camera.h"

#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

Camera::Camera() { Live().push_back(this); }
Camera::~Camera() { std::erase(Live(), this); }

std::vector<Camera*>& Camera::Live() {
  static std::vector<Camera*> live;
  return live;
}

bool Camera::SetTargetSize(int width, int height) {
  // Both sides are checked before either is stored, so a refused call leaves the earlier target as
  // it was.
  if (width < 1 || height < 1) {
    Log::Error("Camera '" + gameObject().name() + "': target size " + std::to_string(width) + "x" +
               std::to_string(height) + " refused");
    return false;
  }
  targetWidth_ = width;
  targetHeight_ = height;
  return true;
}

int Camera::pixelWidth() const {
  if (targetWidth_ > 0) return targetWidth_;
  const Application* app = Application::Current();
  // With no application running, the default configuration's size stands in, so the conversions
  // still have pixels to divide by.
  return app ? app->screenWidth() : ApplicationConfig{}.screenWidth;
}

int Camera::pixelHeight() const {
  if (targetHeight_ > 0) return targetHeight_;
  const Application* app = Application::Current();
  return app ? app->screenHeight() : ApplicationConfig{}.screenHeight;
}

namespace {
// Worked in double, so that a round trip comes back to the float it started from.
struct View {
  double x, y, z, width, height, pixelWidth, pixelHeight;
};

View ViewOf(const Camera& camera) {
  Vector3 eye = camera.transform().position();
  double w = camera.pixelWidth(), h = camera.pixelHeight();
  double height = 2.0 * camera.orthographicSize;
  // The height is fixed by orthographicSize and the width follows the target's shape: size 360 on
  // 1280 x 720 gives 720 high and 720 * 1280 / 720 = 1280 wide.
  return {eye.x, eye.y, eye.z, height * w / h, height, w, h};
}

// The scales are 1 for viewport points and the pixel size for screen points. A point a quarter of
// the view right of centre gives 0.25 + 0.5 = 0.75, or 960 of 1280 pixels.
Vector3 ToViewport(const View& v, const Vector3& world, double scaleX, double scaleY) {
  return {static_cast<float>(((world.x - v.x) / v.width + 0.5) * scaleX),
          static_cast<float>(((world.y - v.y) / v.height + 0.5) * scaleY), static_cast<float>(world.z - v.z)};
}

Vector3 FromViewport(const View& v, double x, double y, double z) {
  return {static_cast<float>(v.x + (x - 0.5) * v.width), static_cast<float>(v.y + (y - 0.5) * v.height),
          static_cast<float>(v.z + z)};
}
}  // namespace

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const { return ToViewport(ViewOf(*this), world, 1, 1); }

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  return FromViewport(ViewOf(*this), viewport.x, viewport.y, viewport.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  View v = ViewOf(*this);
  return ToViewport(v, world, v.pixelWidth, v.pixelHeight);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  View v = ViewOf(*this);
  return FromViewport(v, screen.x / v.pixelWidth, screen.y / v.pixelHeight, screen.z);
}

}  // namespace engine
