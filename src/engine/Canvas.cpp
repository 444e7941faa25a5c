/*
 * Turns the graphics below each canvas into draw items and tells whether a point lands on one of
 * them. Both jobs walk the object tree from a canvas, handing each object's rect down as the space
 * its children are placed in. DrawTree and HitTree must choose rects and skip objects alike, or
 * clicks would miss what is drawn. Canvases register themselves in a list shared by all scenes,
 * which the entry points filter by scene.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

Canvas::Canvas() { Live().push_back(this); }
Canvas::~Canvas() { std::erase(Live(), this); }

std::vector<Canvas*>& Canvas::Live() {
  static std::vector<Canvas*> live;
  return live;
}

bool Canvas::IsScreen(const SceneObject& object) {
  if (!object.GetComponent<Canvas>()) return false;
  for (const Transform* p = object.transform().parent(); p; p = p->parent()) {
    if (p->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

namespace {

// Joins the names from the root down, as in "Root/Panel/Label"; DrawTree extends this path for the
// objects below.
std::string ScenePath(const Transform& t) {
  std::string path = t.gameObject().name();
  for (const Transform* p = t.parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
  return path;
}

}  // namespace

void Canvas::DrawTree(const SceneObject& object, const Rect& outer, const std::string& path, bool top,
                      std::vector<DrawItem>& items) const {
  // An inactive object cuts off its whole subtree, while a disabled graphic further down drops
  // only itself.
  if (!object.activeInHierarchy() || object.destroyed()) return;
  // A nested canvas is in Live() too and is walked from there; going on here would draw its
  // graphics twice.
  if (!top && object.GetComponent<Canvas>()) return;
  const auto* own = object.GetComponent<RectTransform>();
  // Only an outermost canvas takes the whole reference screen. A nested one is placed in its
  // parent's rect like any other object, and an object without a RectTransform passes the outer
  // rect on unchanged.
  Rect rect = top && IsScreen(object) ? RectTransform::ReferenceRect() : own ? own->PlaceIn(outer) : outer;
  for (const Graphic* g : object.GetComponents<Graphic>()) {
    if (!g->isActiveAndEnabled()) continue;
    DrawItem item;
    if (!g->Fill(item)) continue;
    item.camera = gameObject().name();
    item.object = path;
    item.position = {rect.x, rect.y};
    // Only the width shrinks and the position stays: a DrawnWidth of 0.25 on a rect 200 wide draws
    // 50 from the same x.
    item.size = {rect.width * g->DrawnWidth(), rect.height};
    item.color = g->color;
    item.sortingOrder = sortingOrder;
    items.push_back(std::move(item));
  }
  for (const Transform* child : object.transform().children())
    DrawTree(child->gameObject(), rect, path + "/" + child->gameObject().name(), false, items);
}

bool Canvas::HitTree(const SceneObject& object, const Rect& outer, bool top, Vector2 point) {
  if (!object.activeInHierarchy() || object.destroyed()) return false;
  if (!top && object.GetComponent<Canvas>()) return false;
  const auto* own = object.GetComponent<RectTransform>();
  Rect rect = top && IsScreen(object) ? RectTransform::ReferenceRect() : own ? own->PlaceIn(outer) : outer;
  // The far edges are excluded, so of two rects that touch, a point on the shared edge belongs to
  // one.
  bool inside = point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
  if (inside) {
    for (const Graphic* g : object.GetComponents<Graphic>()) {
      if (g->isActiveAndEnabled()) return true;
    }
  }
  // Children are tried even when the point is outside this rect, since they may reach beyond it.
  for (const Transform* child : object.transform().children()) {
    if (HitTree(child->gameObject(), rect, false, point)) return true;
  }
  return false;
}

bool Canvas::HitsWidget(const Scene& scene, Vector2 point) {
  for (const Canvas* c : Live()) {
    if (&c->scene() != &scene || !c->isActiveAndEnabled() || c->gameObject().destroyed()) continue;
    const SceneObject& object = c->gameObject();
    const Transform* parent = object.transform().parent();
    // A nested canvas is walked from itself, so the space its ancestors would have handed down is
    // worked out here.
    Rect outer = parent ? RectTransform::ScreenRectOf(parent->gameObject()) : RectTransform::ReferenceRect();
    if (HitTree(object, outer, true, point)) return true;
  }
  return false;
}

void Canvas::AppendDrawItems(const Scene& scene, std::vector<DrawItem>& items) {
  std::vector<const Canvas*> canvases;
  for (const Canvas* c : Live()) {
    if (&c->scene() == &scene && c->isActiveAndEnabled() && !c->gameObject().destroyed()) canvases.push_back(c);
  }
  // The sort must be stable: Live() is in creation order, and that decides between equal
  // sortingOrders.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (const Canvas* c : canvases) {
    const SceneObject& object = c->gameObject();
    const Transform* parent = object.transform().parent();
    Rect outer = parent ? RectTransform::ScreenRectOf(parent->gameObject()) : RectTransform::ReferenceRect();
    c->DrawTree(object, outer, ScenePath(object.transform()), true, items);
  }
}

}  // namespace engine
