#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/core/CanvasManager.h"

namespace game {

// The minimap canvas's markers: parented to the canvas's own object, destroyed on request.
class MinimapCanvasManager : public engine::Component {
 public:
  static MinimapCanvasManager* Instance() { return instance_.get(); }

  template <class T>
  static T* LoadUITemplate(std::string_view name) {
    return CanvasManager::LoadUITemplate<T>(name);
  }

  // Keeps the marker's local layout; a missing marker throws.
  void AddUI(engine::Component* marker);
  // A marker already gone (or going) is left alone.
  void RemoveUI(engine::Handle<engine::Component> marker);

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline engine::Handle<MinimapCanvasManager> instance_;
};

}  // namespace game
