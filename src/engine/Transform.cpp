/*
 * Keeps the tree of scene transforms and converts between local and world placement. SetParent and
 * Detach keep each parent's child list and the child's parent pointer in step; world values are
 * worked out on each call by walking up the parents, so nothing cached can go stale.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

bool Transform::IsChildOf(const Transform* ancestor) const {
  // Starts at this transform itself, so SetParent also refuses a transform as its own parent.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

bool Transform::SetParent(Transform* parent) {
  if (parent == parent_) return true;
  // A parent from this transform's own subtree would close a loop, and the walks up the parents
  // would never end.
  if (parent && parent->IsChildOf(this)) return false;
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  owner_.RefreshActivation();
  return true;
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      // The first child with the name wins; a later one of the same name is not tried, even if the
      // rest of the path fails.
      if (c->owner_.name() == name) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path finds nothing, not this transform.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

std::size_t Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index is clamped after the removal: of three children, index 3 becomes 2, the end.
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->children_.size());
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition;
  // A parent at x 10 with scale 2 puts a child at local x 3 at world x 16.
  return parent_->position() + localPosition.Scaled(parent_->lossyScale());
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale;
  return localScale.Scaled(parent_->lossyScale());
}

float Transform::viewAngle() const {
  float angle = 0;
  for (const Transform* t = this; t; t = t->parent_) angle += t->localEulerAngles.z;
  return angle;
}

void Transform::SetPosition(const Vector3& world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vector3 origin = parent_->position();
  Vector3 s = parent_->lossyScale();
  Vector3 d = world - origin;
  // Undoes position(): world x 16 gives (16 - 10) / 2 = 3. An axis with scale 0 cannot be undone
  // and gets 0.
  localPosition = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

}  // namespace engine
