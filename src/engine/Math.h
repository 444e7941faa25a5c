#pragma once

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  friend bool operator==(const Vector2&, const Vector2&) = default;
};

// An axis-aligned rectangle: x, y of its lower-left corner, y up.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
  Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 Scaled(const Vector3& s) const { return {x * s.x, y * s.y, z * s.z}; }
};

// One frame of critically damped smoothing of `current` toward `target`: a spring that settles in
// about `smoothTime` seconds (at least 0.0001) without overshoot, its speed kept in `velocity`
// between calls. It never passes the target; a frame of no time moves nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
// The same on each axis.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
