#pragma once

#include <vector>

#include "engine/SceneObject.h"
#include "shell/RBObjectsManager.h"
#include "shell/RBPoolManager.h"

namespace game {

class CanvasManager;
class MinimapCanvasManager;

// The first scene, as a template: MainGame with the scene's cameras, canvases and rendering set-up, and
// PreloadObjects, held inactive until StartGame, with the pools, the item cache and the hosts the
// world objects need. The scene's configuration (pool models, per-kind budgets) is here too.
class FirstScene {
 public:
  static constexpr const char* kTemplate = "Talvor/Scenes/MainGame";

  // The scene-object registry's budget for each kind of world object; every kind that registers
  // has one.
  static const std::vector<ObjectRender>& Renders();
  // One model per pooled object's template.
  static std::vector<RBPoolManager::Model> ObjectPoolModels();

  // The scene's two canvases under `parent`, as the scene template builds them: the main one with
  // its roots (static, under-layer, dynamic holding the main root, on-top, residents; each filling
  // the screen), its manager and the resident widgets, and the minimap one with its manager, drawn above it.
  static CanvasManager* BuildMainCanvas(engine::SceneObject& parent);
  static MinimapCanvasManager* BuildMinimapCanvas(engine::SceneObject& parent);

  // The scene's template, those of the pooled objects and the popups'; what is registered already stays.
  static void RegisterTemplates();
  // Builds the scene at the top of the current application's scene; null, with an error line,
  // when it cannot.
  static engine::SceneObject* Load();
};

}  // namespace game
