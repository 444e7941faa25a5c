#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "ui/core/CanvasManager.h"

namespace game {

// One window place of the game screen: the window made from its template when opened, on its
// layer. It keeps a handle, so the window reads as closed from the moment its object is destroyed,
// whoever destroys it. The screen closes every slot when it ends. A slot is declared without its
// window's class; opening it needs the class.
class WindowSlotBase {
 public:
  using Layer = CanvasManager::Layer;

  // The slots of one screen, closed together.
  class Registry {
   public:
    void CloseAll() {
      for (WindowSlotBase* slot : slots_) slot->Close();
    }

   private:
    friend class WindowSlotBase;
    std::vector<WindowSlotBase*> slots_;
  };

  WindowSlotBase(Registry& registry, std::string templateName, Layer layer)
      : template_(std::move(templateName)), layer_(layer) {
    registry.slots_.push_back(this);
  }
  WindowSlotBase(const WindowSlotBase&) = delete;
  WindowSlotBase& operator=(const WindowSlotBase&) = delete;
  virtual ~WindowSlotBase() = default;

  const std::string& TemplateName() const { return template_; }
  Layer WindowLayer() const { return layer_; }
  bool IsOpen() const { return Live() != nullptr; }
  // Destroys the window now and empties the slot; a closed slot is left alone.
  void Close() {
    if (engine::Component* w = Live()) engine::Destroy(&w->gameObject());
    window_.Reset();
  }

 protected:
  engine::Component* Live() const {
    engine::Component* w = window_.get();
    return w && !w->destroyed() && !w->gameObject().destroyed() ? w : nullptr;
  }
  // Puts the window made from the template on the slot's layer and keeps it.
  void Keep(engine::Component* window);

  engine::Handle<engine::Component> window_;

 private:
  std::string template_;
  Layer layer_;
};

template <class W>
class WindowSlot : public WindowSlotBase {
 public:
  using WindowSlotBase::WindowSlotBase;

  // The open window, or null.
  W* Get() const { return static_cast<W*>(Live()); }
  // A new window for the opener to fill and wire; null when it is already open or could not be
  // made (an error line names the template). Its Close, when it has one, closes the slot.
  W* Open() {
    if (IsOpen()) return nullptr;
    W* window = CanvasManager::LoadUITemplate<W>(TemplateName());
    if (!window) return nullptr;
    Keep(window);
    if constexpr (requires { window->Close = std::function<void()>(); }) {
      window->Close = [this] { Close(); };
    }
    return window;
  }
  // Closes first, then opens a fresh one.
  W* Reopen() {
    Close();
    return Open();
  }
};

}  // namespace game
