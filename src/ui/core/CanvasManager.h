#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "shell/NXBehaviour.h"
#include "shell/ResourceLoader.h"
#include "ui/core/UITemplateName.h"

namespace game {

namespace UI::MessageBox {
class UIMessageBox;
}
class UINotificationTip;
class UISystemNotification;
class UILoadingProgress;

// The main canvas's windows: made from window templates, parented to one of the canvas's roots and
// destroyed with them. The roots are set in the scene; back to front: static, under-layer, dynamic
// (with the main root first inside it), on-top, then the residents' own root.
class CanvasManager : public NXBehaviour {
 public:
  static constexpr const char* kTemplateFolder = "Talvor/Templates/UINew/";

  static CanvasManager* Instance() { return instance_.get(); }

  // The layers a window goes on: back to front static, under-layer, dynamic (with the main layer
  // first inside it), on-top; the residents are above them all.
  enum class Layer { Static, UnderLayer, Dynamic, Main, OnTop };

  engine::Handle<engine::SceneObject> StaticUIRoot;
  engine::Handle<engine::SceneObject> DynamicUIRoot;
  engine::Handle<engine::SceneObject> UnderLayUIRoot;
  engine::Handle<engine::SceneObject> MainUIRoot;
  engine::Handle<engine::SceneObject> OnTopUIRoot;
  // Above every window; the resident widgets live here and no Destroy…UI reaches it.
  engine::Handle<engine::SceneObject> ResidentUIRoot;

  // The resident widgets, built with the canvas under its residents' root; shown and hidden, never
  // destroyed.
  engine::Handle<UI::MessageBox::UIMessageBox> UIMessageBox;  // the pre-game box
  engine::Handle<game::UINotificationTip> UINotificationTip;
  engine::Handle<game::UISystemNotification> UISystemNotification;
  engine::Handle<game::UILoadingProgress> UILoadingProgress;

  // Registers the built-in template "Talvor/Templates/UINew/<name>", unless one is there already.
  static void RegisterUITemplate(std::string_view name, engine::Templates::Builder build);

  // A new, unparented window from the built-in template "Talvor/Templates/UINew/<name>"; null,
  // with an error line naming the path, when there is no such template or it has no T on its root
  // (the half-made instance is destroyed).
  template <class T>
  static T* LoadUITemplate(std::string_view name) {
    std::string path = std::string(kTemplateFolder) + std::string(name);
    engine::SceneObject* root = ResourceLoader::LoadTemplateFromResources(path, nullptr);
    if (!root) return nullptr;
    if (T* window = root->GetComponent<T>()) {
      root->AddComponent<UITemplateName>()->Name = std::string(name);
      return window;
    }
    engine::Log::Error("window template " + path + " has no window of the requested kind");
    engine::Destroy(root);
    return nullptr;
  }

  // Each parents the window's object under its root keeping its local layout; a missing window or
  // root is a programming error and throws.
  void AddUI(engine::Component* window);
  void AddUI(engine::Component* window, bool onTop);
  // The whole-screen form (the login scene's root), on the dynamic layer as well.
  void AddUI(engine::RectTransform& screen);
  void AddMainUI(engine::Component* window);
  void AddUnderLayerUI(engine::Component* window);

  // Raised once a window is on its layer, with its template name (the name given to
  // LoadUITemplate; the object's name for a window made otherwise).
  engine::Event<std::string_view, Layer> WindowAdded;

  // Destroys the window's object; a window already gone (or going) is left alone.
  void RemoveUI(engine::Handle<engine::Component> window);

  void DestroyMainUI();
  void DestroyOnTopUI();
  void DestroyUnderLayerUI();
  // The main root stays, emptied.
  void DestroyDynamicUI();
  // Destroys every child of root but keep (none: all); a list emptied before it is filled again.
  static void DestroyChildren(const engine::Handle<engine::SceneObject>& root,
                              const engine::SceneObject* keep = nullptr);

 protected:
  void Awake() override { instance_ = this; }

 private:
  void Add(engine::Component* window, const engine::Handle<engine::SceneObject>& root, const char* rootName, Layer layer);

  static inline engine::Handle<CanvasManager> instance_;
};

}  // namespace game
