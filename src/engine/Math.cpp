#include "engine/Math.h"

#include <algorithm>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * deltaTime;
  // A cubic fit of exp(-x), good over the steps a frame takes.
  float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * k;
  float output = target + (change + temp) * k;
  // Reaching or crossing the target (or starting on it) ends there, at rest.
  if ((current - target) * (output - target) <= 0) {
    velocity = 0;
    return target;
  }
  return output;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace engine
