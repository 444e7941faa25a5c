#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class SceneObject;

// Place of a scene object in its tree. Positions are local to the parent; the world position
// adds the parents' positions scaled by their scales. A rotation is kept whole as Euler angles in
// degrees, but only its angle about the view axis (z) is drawn, and it turns the object's own
// picture, not where its children stand.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  // Reparents and keeps the local position and scale. A transform cannot become its own
  // descendant; such a call does nothing and returns false.
  bool SetParent(Transform* parent);
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // A direct child by name, or a path of names joined by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();

  Vector3 localPosition;
  Vector3 localScale{1, 1, 1};
  Vector3 localEulerAngles;  // degrees
  Vector3 position() const;
  void SetPosition(const Vector3& world);
  Vector3 lossyScale() const;
  // Degrees about the view axis, counter-clockwise: the z angles summed from the root.
  float viewAngle() const;

 private:
  friend class SceneObject;
  friend class Scene;
  void Detach();

  SceneObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
