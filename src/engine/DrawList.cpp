/*
 * Builds the ordered list of what a scene's cameras and canvases would draw. Capture first gathers
 * the visible sprites and lines once, with their bounds and layer indices, then lets each camera
 * pick, sort and copy the ones it sees, and finally has the canvases append theirs. The order of
 * the list is its meaning, so the stable sorts and the order of gathering are both part of the
 * result.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/LineRenderer.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"

namespace engine {

namespace {

// Scenes are compared by address, so a live component that belongs to another scene is left out.
bool Shown(const Component& c, const Scene& scene) {
  return &c.scene() == &scene && c.isActiveAndEnabled() && !c.gameObject().destroyed();
}

// Climbs to the root and puts each parent's name in front, so a Weapon under Hero under Root gives
// "Root/Hero/Weapon".
std::string ScenePath(const Transform& t) {
  std::string path = t.gameObject().name();
  for (const Transform* p = t.parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
  return path;
}

// World z summed in double from the root down, so that y / 10000 steps are not lost to float.
double WorldZ(const Transform& t) {
  std::vector<const Transform*> chain;
  for (const Transform* p = &t; p; p = p->parent()) chain.push_back(p);
  double z = 0, scale = 1;
  // An object's own z is scaled by its ancestors but not by itself, so the scale is multiplied in
  // after the addition. With a parent at 1000, a child's 0.00001 gives 1000.00001, while floats
  // near 1000 are about 0.00006 apart.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    z += (*it)->localPosition.z * scale;
    scale *= (*it)->localScale.z;
  }
  return z;
}

struct Bounds {
  double left, bottom, right, top;
  // The comparisons are strict, so boxes that merely touch at an edge do not meet.
  bool Meets(const Bounds& o) const { return left < o.right && right > o.left && bottom < o.top && top > o.bottom; }
};

Bounds ViewOf(const Camera& camera) {
  Vector3 low = camera.ViewportToWorldPoint({0, 0, 0});
  Vector3 high = camera.ViewportToWorldPoint({1, 1, 0});
  return {low.x, low.y, high.x, high.y};
}

// A flip mirrors the sprite about its pivot; a turn turns it round the pivot.
Bounds BoundsOf(const DrawItem& item, float pivotX, float pivotY) {
  // With a pivot of 0.25 and a width of 32, a flip makes it 0.75, and the box runs from -24 to 8
  // instead of -8 to 24.
  double px = item.flipX ? 1.0 - pivotX : pivotX;
  double py = item.flipY ? 1.0 - pivotY : pivotY;
  double left = -px * item.size.x, bottom = -py * item.size.y;
  double right = left + item.size.x, top = bottom + item.size.y;
  double radians = item.angle * std::numbers::pi / 180.0;
  double c = item.angle == 0 ? 1 : std::cos(radians), s = item.angle == 0 ? 0 : std::sin(radians);
  // The box starts inside out so that the first corner sets all four sides. Taking the minimum and
  // maximum over the corners also puts the sides in order when a negative scale makes the size
  // negative.
  Bounds b{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (double x : {left, right}) {
    for (double y : {bottom, top}) {
      double wx = item.position.x + x * c - y * s, wy = item.position.y + x * s + y * c;
      b = {std::min(b.left, wx), std::min(b.bottom, wy), std::max(b.right, wx), std::max(b.top, wy)};
    }
  }
  return b;
}

// The points' box grown by half the wider end.
Bounds LineBounds(const DrawItem& item) {
  double half = std::max(std::abs(item.startWidth), std::abs(item.endWidth)) / 2;
  // Without points the box would stay inside out, so Capture skips empty lines before it gets
  // here.
  Bounds b{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const Vector2& p : item.line) {
    b = {std::min<double>(b.left, p.x), std::min<double>(b.bottom, p.y), std::max<double>(b.right, p.x),
         std::max<double>(b.top, p.y)};
  }
  return {b.left - half, b.bottom - half, b.right + half, b.top + half};
}

// The renderer pointer does not own anything and serves only while Capture runs. The item's camera
// stays empty until a camera copies the item.
struct Entry {
  DrawItem item;
  const Component* renderer;
  Bounds bounds;
  int layerIndex;
};

}  // namespace

DrawList DrawList::Capture(const Scene& scene) {
  std::vector<const Camera*> cameras;
  for (const Camera* c : Camera::Live()) {
    if (Shown(*c, scene)) cameras.push_back(c);
  }
  // A stable sort keeps cameras of equal depth in the order they were collected.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  // What every renderer would draw, whichever camera sees it: sprites, then lines, each in creation order.
  std::vector<Entry> drawable;
  int defaultIndex = SortingLayers::IndexOf(SortingLayers::kDefault);
  for (const SpriteRenderer* r : SpriteRenderer::Live()) {
    if (!Shown(*r, scene)) continue;
    const Sprite* sprite = r->sprite.get();
    const Picture* picture = sprite ? sprite->texture() : nullptr;
    if (!picture) continue;
    const Transform& t = r->transform();
    Vector3 at = t.position();
    Vector3 scale = t.lossyScale();
    Vector2 size = r->DrawnSize();
    DrawItem item;
    item.object = ScenePath(t);
    item.picture = {picture->archiveName(), picture->name(), sprite->name(), sprite->rect()};
    item.position = {at.x, at.y};
    item.size = {size.x * scale.x, size.y * scale.y};
    item.color = r->color;
    item.flipX = r->flipX;
    item.flipY = r->flipY;
    item.sortingLayer = r->sortingLayerName();
    item.sortingOrder = r->sortingOrder;
    item.depth = WorldZ(t);
    item.angle = t.viewAngle();
    int index = SortingLayers::IndexOf(item.sortingLayer);
    // The bounds must be worked out before the item is moved into the entry.
    Bounds bounds = BoundsOf(item, sprite->pivotX(), sprite->pivotY());
    // A layer name without an index sorts as the default layer, but the item keeps the name it was
    // given.
    drawable.push_back({std::move(item), r, bounds, index < 0 ? defaultIndex : index});
  }
  for (const LineRenderer* r : LineRenderer::Live()) {
    if (!Shown(*r, scene) || r->points_.empty()) continue;
    const Transform& t = r->transform();
    Vector3 at = t.position();
    DrawItem item;
    item.object = ScenePath(t);
    item.position = {at.x, at.y};
    // The points are taken as they are: neither the object's position nor its turn is applied to
    // them.
    for (const Vector3& p : r->points_) item.line.push_back({p.x, p.y});
    item.startWidth = r->startWidth;
    item.endWidth = r->endWidth;
    item.color = r->color;
    item.sortingLayer = SortingLayers::kDefault;
    item.sortingOrder = r->sortingOrder;
    item.depth = WorldZ(t);
    Bounds bounds = LineBounds(item);
    drawable.push_back({std::move(item), r, bounds, defaultIndex});
  }

  DrawList list;
  for (const Camera* camera : cameras) {
    Bounds view = ViewOf(*camera);
    // These point into drawable, which must not grow or be reordered while they are in use.
    std::vector<const Entry*> seen;
    for (const Entry& e : drawable) {
      if (camera->SeesLayer(e.renderer->gameObject().layer()) && e.bounds.Meets(view))
        seen.push_back(&e);
    }
    // Depth is negated to put the higher z first: -0.055 sorts before -0.045. Full ties keep the
    // gathering order, which places sprites before lines.
    std::stable_sort(seen.begin(), seen.end(), [](const Entry* a, const Entry* b) {
      return std::tuple(a->layerIndex, a->item.sortingOrder, -a->item.depth) <
             std::tuple(b->layerIndex, b->item.sortingOrder, -b->item.depth);
    });
    for (const Entry* e : seen) {
      // The item is copied, not moved, because a later camera may see it too and list it under its
      // own name.
      list.items_.push_back(e->item);
      list.items_.back().camera = camera->gameObject().name();
    }
  }
  // Appending last puts the canvas items over everything the cameras drew, whatever the cameras'
  // depths.
  Canvas::AppendDrawItems(scene, list.items_);
  return list;
}

std::string DrawList::ToString() const {
  std::string text;
  for (const DrawItem& item : items_) text += item.ToString() + "\n";
  return text;
}

}  // namespace engine
