/*
 * Builds the scene objects that window templates are made of. Every part under a parent goes
 * through Child, which creates the object and gives it a placed rect. Box adds an image to that,
 * and the button, toggle and field builders put their control on a Box. No state is kept between
 * calls.
 */
#include "ui/core/TemplateParts.h"

#include <utility>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"

namespace game {

namespace {

void Set(engine::RectTransform& rect, TemplateParts::Place place) {
  // One point serves as both anchors and pivot, so the rect does not stretch with its parent and
  // sizeDelta is its real size. With anchor {0.5, 0.5} and offset {0, 70}, the part's centre sits
  // 70 above the parent's centre.
  rect.anchorMin = rect.anchorMax = rect.pivot = place.anchor;
  rect.anchoredPosition = place.at;
  rect.sizeDelta = place.size;
}

}  // namespace

void TemplateParts::FillParent(engine::SceneObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  // With the anchors at opposite corners, sizeDelta is what the rect adds to its parent's size, so
  // zero makes the two equal.
  rect->sizeDelta = {0, 0};
}

engine::RectTransform& TemplateParts::Root(engine::SceneObject& root, Place place) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  Set(*rect, place);
  return *rect;
}

engine::Image& TemplateParts::Root(engine::SceneObject& root, Place place, engine::Color backing) {
  Root(root, place);
  auto* image = root.AddComponent<engine::Image>();
  image->color = backing;
  return *image;
}

engine::SceneObject& TemplateParts::Child(engine::SceneObject& parent, std::string name, Place place) {
  engine::SceneObject* child = parent.scene().CreateObject(std::move(name), &parent);
  // The child already has its rect when it is returned, so callers add only their further
  // components.
  Root(*child, place);
  return *child;
}

engine::SceneObject& TemplateParts::Box(engine::SceneObject& parent, std::string name, Place place,
                                        engine::Color color) {
  engine::SceneObject& box = Child(parent, std::move(name), place);
  box.AddComponent<engine::Image>()->color = color;
  return box;
}

engine::Label* TemplateParts::Text(engine::SceneObject& parent, std::string name, Place place, int fontSize) {
  auto* label = Add<engine::Label>(parent, std::move(name), place);
  label->fontSize = fontSize;
  return label;
}

engine::Button* TemplateParts::Button(engine::SceneObject& parent, std::string name, Place place, engine::Color face) {
  return Box(parent, std::move(name), place, face).AddComponent<engine::Button>();
}

engine::Button* TemplateParts::Button(engine::SceneObject& parent, std::string name, Place place, engine::Color face,
                                      Caption caption) {
  engine::Button* button = Button(parent, std::move(name), place, face);
  // A caption without its own place takes the button's size, centred: a 120 by 40 button gets a
  // 120 by 40 label.
  const Place over = caption.place.value_or(Centre({0, 0}, place.size));
  Text(button->gameObject(), "Text", over, caption.fontSize)->SetText(std::move(caption.text));
  return button;
}

engine::Toggle* TemplateParts::Toggle(engine::SceneObject& parent, std::string name, Place place, engine::Color face,
                                      engine::ToggleGroup* group) {
  auto* toggle = Box(parent, std::move(name), place, face).AddComponent<engine::Toggle>();
  toggle->SetGroup(group);
  return toggle;
}

engine::InputField* TemplateParts::Field(engine::SceneObject& parent, std::string name, Place place, engine::Color face,
                                         int fontSize) {
  engine::SceneObject& box = Box(parent, std::move(name), place, face);
  auto* field = box.AddComponent<engine::InputField>();
  // The handler keeps a handle rather than a pointer, so a change that arrives after the label is
  // destroyed does nothing.
  engine::Handle<engine::Label> shown(Text(box, "Text", Centre({0, 0}, place.size), fontSize));
  field->onValueChanged.Subscribe([shown](const std::string& text) {
    // Only the label gets the wrapped text; the field's own value stays as typed. Without the
    // wrapper, a typed bold tag would style the label instead of showing as characters.
    if (shown) shown->SetText("<noparse>" + text + "</noparse>");
  });
  return field;
}

}  // namespace game
