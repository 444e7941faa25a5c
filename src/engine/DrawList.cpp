#include "engine/DrawList.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"

namespace engine {

namespace {

bool Shown(const Component& c, const Scene& scene) {
  return &c.scene() == &scene && c.isActiveAndEnabled() && !c.gameObject().destroyed();
}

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
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    z += (*it)->localPosition.z * scale;
    scale *= (*it)->localScale.z;
  }
  return z;
}

struct Bounds {
  double left, bottom, right, top;
  bool Meets(const Bounds& o) const { return left < o.right && right > o.left && bottom < o.top && top > o.bottom; }
};

Bounds ViewOf(const Camera& camera) {
  Vector3 low = camera.ViewportToWorldPoint({0, 0, 0});
  Vector3 high = camera.ViewportToWorldPoint({1, 1, 0});
  return {low.x, low.y, high.x, high.y};
}

// A flip mirrors the sprite about its pivot.
Bounds BoundsOf(const DrawItem& item, float pivotX, float pivotY) {
  double px = item.flipX ? 1.0 - pivotX : pivotX;
  double py = item.flipY ? 1.0 - pivotY : pivotY;
  double left = item.position.x - px * item.size.x, bottom = item.position.y - py * item.size.y;
  double right = left + item.size.x, top = bottom + item.size.y;
  return {std::min(left, right), std::min(bottom, top), std::max(left, right), std::max(bottom, top)};
}

struct Entry {
  DrawItem item;
  const SpriteRenderer* renderer;
  float pivotX, pivotY;
  int layerIndex;
};

}  // namespace

DrawList DrawList::Capture(const Scene& scene) {
  std::vector<const Camera*> cameras;
  for (const Camera* c : Camera::Live()) {
    if (Shown(*c, scene)) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  // What every renderer would draw, whichever camera sees it; in creation order.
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
    int index = SortingLayers::IndexOf(item.sortingLayer);
    drawable.push_back({std::move(item), r, sprite->pivotX(), sprite->pivotY(), index < 0 ? defaultIndex : index});
  }

  DrawList list;
  for (const Camera* camera : cameras) {
    Bounds view = ViewOf(*camera);
    std::vector<const Entry*> seen;
    for (const Entry& e : drawable) {
      if (camera->SeesLayer(e.renderer->gameObject().layer()) && BoundsOf(e.item, e.pivotX, e.pivotY).Meets(view))
        seen.push_back(&e);
    }
    std::stable_sort(seen.begin(), seen.end(), [](const Entry* a, const Entry* b) {
      return std::tuple(a->layerIndex, a->item.sortingOrder, -a->item.depth) <
             std::tuple(b->layerIndex, b->item.sortingOrder, -b->item.depth);
    });
    for (const Entry* e : seen) {
      list.items_.push_back(e->item);
      list.items_.back().camera = camera->gameObject().name();
    }
  }
  Canvas::AppendDrawItems(scene, list.items_);
  return list;
}

std::string DrawList::ToString() const {
  std::string text;
  for (const DrawItem& item : items_) text += item.ToString() + "\n";
  return text;
}

}  // namespace engine
