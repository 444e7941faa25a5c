#pragma once

#include <string>
#include <string_view>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/RBDebug.h"

namespace game {

class CharacterPreview;
class DebugObject;
class Effect;
class MonsterPreview;
class SelectTargetDeco;

// Builds the few world objects that are not pooled (window previews, map decorations, debug
// markers) from the object templates among the built-in resources.
class Object2DFactory {
 public:
  static constexpr const char* kTemplateFolder = "Talvor/Templates/Object/";
  // Where the next window preview goes: previews stand apart in world space, each framed by its
  // window's own camera.
  static inline float FakeRolePosX = 0;

  // A new instance of the object template of that name at the top of the scene; null, with an
  // error line, when there is none.
  static engine::SceneObject* MakeFromTemplate(std::string_view templateName);
  // The T component of a new instance; null, with an error line, when there is no such template
  // or its instance has no T (that instance is destroyed).
  template <class T>
  static T* Make(std::string_view templateName) {
    engine::SceneObject* o = MakeFromTemplate(templateName);
    if (!o) return nullptr;
    if (T* component = o->GetComponent<T>()) return component;
    RBDebug::LogError("Template {0}{1} lacks the component asked of it", kTemplateFolder, templateName);
    engine::Destroy(o);
    return nullptr;
  }
  // Places a new preview at (FakeRolePosX, 0, 0) and moves the counter 200 on, back to 200 once
  // it would reach 2,000,000.
  static void PlacePreview(engine::SceneObject& preview);
  // A character preview of the "RolePreview" template, placed apart from the others.
  static CharacterPreview* MakeRolePreview();
  // A monster preview of the "MonsterPreview" template, placed the same way.
  static MonsterPreview* MakeMonsterPreview();
  // The map's target ring and its click-move mark, from "SelectTargetDeco" and "Effect".
  static SelectTargetDeco* MakeSelectTargetDeco();
  static Effect* MakeEffect();
  // A debug marker from "DebugObject".
  static DebugObject* MakeDebugObject();
  // The object templates the factory makes without game data.
  static void RegisterTemplates();

  static void Reset() { FakeRolePosX = 0; }
};

}  // namespace game
