#include "engine/LineRenderer.h"

#include <algorithm>

namespace engine {

LineRenderer::LineRenderer() { Live().push_back(this); }
LineRenderer::~LineRenderer() { std::erase(Live(), this); }

std::vector<LineRenderer*>& LineRenderer::Live() {
  static std::vector<LineRenderer*> live;
  return live;
}

void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const Vector3& point) {
  if (index >= 0 && index < positionCount()) points_[static_cast<std::size_t>(index)] = point;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)] : Vector3{};
}

}  // namespace engine
