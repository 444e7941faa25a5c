#pragma once

// The parts window templates are built from.
//
// A window template is a function that fills the root object the template system hands it, and is
// registered under the window's template name. It gives the root its rect, adds the window's own
// component, and fills the component's widget members with parts made under the root:
//
//   using P = TemplateParts;
//
//   void BuildNotice(engine::SceneObject& root) {
//     P::Root(root, P::Centre({0, 0}, {560, 260}), P::kPanel);  // or P::Window<T>(root) for a full screen
//     auto* notice = root.AddComponent<UINotice>();
//     notice->UIText_Message = P::Text(root, "Message", P::Centre({0, 70}, {520, 60}), 20);
//     notice->UIButton_Close = P::Button(root, "ButtonClose", P::Centre({0, -80}, kButtonSize), P::kButtonFace,
//                                        {"Đóng", 20});
//   }
//
//   CanvasManager::RegisterUITemplate(UINotice::kTemplate, BuildNotice);
//
// Each part is named as the window's code and the console's paths find it, and placed by a Place:
// Corner for a layout measured from the parent's lower-left corner, Centre for one measured from
// its centre, Anchored for a root pinned to a point of the screen. The shared colours are here; a
// window's own look (its sizes, font sizes and other colours) stays in its file as named constants,
// and so does what only one window does (a role slot, a tooltip panel), built from these parts.

#include <optional>
#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace engine {
class Button;
class Image;
class InputField;
class Label;
class RectTransform;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace game {

struct TemplateParts {
  // Where a part sits in its parent: the parent's point it hangs from, which is also the part's own
  // pivot (0..1 each way), its offset from there and its size.
  struct Place {
    engine::Vector2 anchor;
    engine::Vector2 at;
    engine::Vector2 size;
  };
  static constexpr Place Corner(float x, float y, float width, float height) {
    return {{0, 0}, {x, y}, {width, height}};
  }
  static constexpr Place Centre(engine::Vector2 at, engine::Vector2 size) { return {{0.5f, 0.5f}, at, size}; }
  static constexpr Place Anchored(engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    return {anchor, at, size};
  }

  // A button's text: a label child named "Text", over the whole button unless placed.
  struct Caption {
    std::string text;
    int fontSize;
    std::optional<Place> place = std::nullopt;
  };

  // A picture drawn in its own colours.
  static constexpr engine::Color kPlain{};
  // The colours the windows share: a frame's backing and a button's face.
  static constexpr engine::Color kPanel{0.08f, 0.08f, 0.1f, 0.92f};
  static constexpr engine::Color kButtonFace{0.32f, 0.26f, 0.16f, 1};

  // ---- roots ----

  // The root of a full-screen window: a rect that fills its parent.
  static void FillParent(engine::SceneObject& root);
  // A full-screen window and its component.
  template <class W>
  static W* Window(engine::SceneObject& root) {
    FillParent(root);
    return root.AddComponent<W>();
  }
  // The root's rect at a place.
  static engine::RectTransform& Root(engine::SceneObject& root, Place place);
  // The same, with a backing picture of that colour.
  static engine::Image& Root(engine::SceneObject& root, Place place, engine::Color backing);
  // A window at a place with its backing, and its component.
  template <class W>
  static W* Window(engine::SceneObject& root, Place place, engine::Color backing) {
    Root(root, place, backing);
    return root.AddComponent<W>();
  }

  // ---- parts under a parent ----

  static engine::SceneObject& Child(engine::SceneObject& parent, std::string name, Place place);
  // A child with one component, as it comes.
  template <class T>
  static T* Add(engine::SceneObject& parent, std::string name, Place place) {
    return Child(parent, std::move(name), place).AddComponent<T>();
  }
  // A child with a picture of that colour behind whatever it holds.
  static engine::SceneObject& Box(engine::SceneObject& parent, std::string name, Place place, engine::Color color);
  static engine::Label* Text(engine::SceneObject& parent, std::string name, Place place, int fontSize);
  // A button with a face of that colour, and its caption when given.
  static engine::Button* Button(engine::SceneObject& parent, std::string name, Place place, engine::Color face);
  static engine::Button* Button(engine::SceneObject& parent, std::string name, Place place, engine::Color face,
                                Caption caption);
  // A toggle with a face of that colour, in the group when given.
  static engine::Toggle* Toggle(engine::SceneObject& parent, std::string name, Place place, engine::Color face,
                                engine::ToggleGroup* group);
  // A text field with a face of that colour whose label child "Text" shows what is typed as it
  // stands, tags included.
  static engine::InputField* Field(engine::SceneObject& parent, std::string name, Place place, engine::Color face,
                                   int fontSize);
};

}  // namespace game
