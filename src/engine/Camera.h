#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An orthographic camera centred on its object's world position, looking along +z onto the x-y
// plane (y up). Screen points are pixels of its target from the bottom-left corner; viewport
// points are 0..1 over the same area. In both, z is the distance along +z from the camera.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  // Half the view height in world units; by default a 720-pixel screen shows one map pixel a pixel.
  float orthographicSize = 360;
  // Cameras draw in ascending depth, so a higher one draws over a lower one.
  float depth = 0;
  // Bit n set: objects on layer n are drawn.
  std::uint32_t cullingMask = 0xFFFFFFFFu;

  // Draw to a texture of that size (a preview's 512 x 512) instead of the application's screen.
  // Refused, with an error line, below one pixel.
  bool SetTargetSize(int width, int height);
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;

 private:
  friend class DrawList;
  // Every camera in creation order, for the draw list.
  static std::vector<Camera*>& Live();

  int targetWidth_ = 0;  // 0: the screen
  int targetHeight_ = 0;
};

}  // namespace engine
