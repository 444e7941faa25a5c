#pragma once

// Stand-in windows for the slots whose window has no class yet, so that what only asks whether a
// window is open, and closes it, can be tested now.

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "ui/screen/WindowSlot.h"

namespace game::testing {

class StandInWindow : public engine::Component {};

// Puts a stand-in window into the slot as an opener would; it reads as open until closed.
inline engine::Component* PutStandInWindow(engine::Scene& scene, WindowSlotBase& slot) {
  struct Access : WindowSlotBase {
    static void Put(WindowSlotBase& s, engine::Component* window) { (s.*&Access::Keep)(window); }
  };
  engine::SceneObject* o = scene.CreateObject("StandIn");
  o->AddComponent<engine::RectTransform>();
  engine::Component* window = o->AddComponent<StandInWindow>();
  Access::Put(slot, window);
  return window;
}

}  // namespace game::testing
