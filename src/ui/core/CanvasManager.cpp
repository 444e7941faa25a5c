/*
 * Puts windows on the canvas's layers and takes them off again. The public add methods all end in
 * Add, which checks its input, parents the window and then announces it, so listeners find it
 * already in place. Removal goes through engine::Destroy, for one window or for all the children
 * of a root.
 */
#include "ui/core/CanvasManager.h"

#include <stdexcept>
#include <vector>

namespace game {

void CanvasManager::Add(engine::Component* window, const engine::Handle<engine::SceneObject>& root,
                        const char* rootName, Layer layer) {
  // Both checks come before any change, so a throw leaves the window where it was and announces
  // nothing.
  if (!window) throw std::invalid_argument(std::string("CanvasManager: no window to add to ") + rootName);
  if (!root) throw std::logic_error(std::string("CanvasManager: the canvas has no ") + rootName);
  window->transform().SetParent(&root->transform());
  if (!WindowAdded.HasSubscribers()) return;
  // The template name keeps its folder, as in "LoginGame/UILoginGame", where the object is called
  // just "UILoginGame".
  const UITemplateName* made = window->gameObject().GetComponent<UITemplateName>();
  WindowAdded.Invoke(made ? made->Name : window->gameObject().name(), layer);
}

void CanvasManager::AddUI(engine::Component* window) { Add(window, DynamicUIRoot, "DynamicUIRoot", Layer::Dynamic); }

void CanvasManager::AddUI(engine::RectTransform& screen) { Add(&screen, DynamicUIRoot, "DynamicUIRoot", Layer::Dynamic); }

void CanvasManager::AddUI(engine::Component* window, bool onTop) {
  if (onTop) {
    Add(window, OnTopUIRoot, "OnTopUIRoot", Layer::OnTop);
  } else {
    AddUI(window);
  }
}

void CanvasManager::AddMainUI(engine::Component* window) { Add(window, MainUIRoot, "MainUIRoot", Layer::Main); }

void CanvasManager::AddUnderLayerUI(engine::Component* window) { Add(window, UnderLayUIRoot, "UnderLayUIRoot", Layer::UnderLayer); }

void CanvasManager::RemoveUI(engine::Handle<engine::Component> window) {
  // The handle covers a window already gone; destroyed() covers one whose destruction was asked
  // for earlier in the same frame.
  if (!window || window->gameObject().destroyed()) return;
  engine::Destroy(&window->gameObject());
}

void CanvasManager::DestroyChildren(const engine::Handle<engine::SceneObject>& root, const engine::SceneObject* keep) {
  if (!root) return;
  // Copied: a destroyed child may leave the list while it is walked.
  std::vector<engine::Transform*> children = root->transform().children();
  for (engine::Transform* child : children) {
    if (&child->gameObject() != keep) engine::Destroy(&child->gameObject());
  }
}

void CanvasManager::DestroyMainUI() { DestroyChildren(MainUIRoot, nullptr); }

void CanvasManager::DestroyOnTopUI() { DestroyChildren(OnTopUIRoot, nullptr); }

void CanvasManager::DestroyUnderLayerUI() { DestroyChildren(UnderLayUIRoot, nullptr); }

void CanvasManager::DestroyDynamicUI() {
  // Emptied separately, since the pass below skips the main root and with it everything inside.
  DestroyMainUI();
  DestroyChildren(DynamicUIRoot, MainUIRoot.get());
}

void CanvasManager::RegisterUITemplate(std::string_view name, engine::Templates::Builder build) {
  std::string path = std::string(kTemplateFolder) + std::string(name);
  if (!engine::Templates::Contains(path)) engine::Templates::Register(std::move(path), std::move(build));
}

}  // namespace game
