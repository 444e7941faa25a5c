#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A polyline through points given in world units, its width going from `startWidth` at the first
// point to `endWidth` at the last. Drawn on the "Default" sorting layer; read through the draw list.
class LineRenderer : public Component {
 public:
  LineRenderer();
  ~LineRenderer() override;

  float startWidth = 1;
  float endWidth = 1;
  Color color;
  int sortingOrder = 0;

  int positionCount() const { return static_cast<int>(points_.size()); }
  // A negative count is taken as 0; new points start at the origin.
  void SetPositionCount(int count);
  // An index outside the count is ignored.
  void SetPosition(int index, const Vector3& point);
  Vector3 GetPosition(int index) const;
  const std::vector<Vector3>& positions() const { return points_; }

 private:
  friend class DrawList;
  // Every renderer in creation order, for the draw list.
  static std::vector<LineRenderer*>& Live();

  std::vector<Vector3> points_;
};

}  // namespace engine
