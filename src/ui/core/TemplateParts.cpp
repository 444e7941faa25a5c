#include "ui/core/TemplateParts.h"

#include <utility>

#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace game {

void TemplateParts::FillParent(engine::SceneObject& object) {
  auto* rect = object.AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
}

engine::SceneObject& TemplateParts::AtCorner(engine::SceneObject& parent, std::string name, float x, float y,
                                             float width, float height) {
  engine::SceneObject* child = parent.scene().CreateObject(std::move(name), &parent);
  auto* rect = child->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->anchoredPosition = {x, y};
  rect->sizeDelta = {width, height};
  return *child;
}

engine::SceneObject& TemplateParts::AtCentre(engine::SceneObject& parent, std::string name, engine::Vector2 at,
                                             engine::Vector2 size) {
  engine::SceneObject* child = parent.scene().CreateObject(std::move(name), &parent);
  auto* rect = child->AddComponent<engine::RectTransform>();
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return *child;
}

}  // namespace game
