#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// The engine's prefabs: a template name maps to a function that fills a new object with its
// components and children. Main thread only; Reset empties it (tests, a restart).
class Templates {
 public:
  // Receives the instance's root, already named and parented, inactive while it is filled.
  using Builder = std::function<void(SceneObject& root)>;

  // False, with an error line, when the name is empty or taken, or the builder is empty.
  static bool Register(std::string name, Builder build);
  static bool Contains(std::string_view name);

  // A new instance under `parent` (at the top of the current application's scene when null),
  // named after the last '/'-separated part of the template name. Its components awake once the
  // whole tree is built, so each sees its children. Null, with an error line, for an unknown name,
  // no scene, or a builder that failed (its partial object is destroyed).
  static SceneObject* Instantiate(std::string_view name, SceneObject* parent);

  static void Reset();
};

}  // namespace engine
