/*
 * Hands a new window to the canvas layer its slot names, and logs an error when that cannot be
 * done.
 */
#include "ui/screen/WindowSlot.h"

#include "engine/Log.h"

namespace game {

void WindowSlotBase::Keep(engine::Component* window) {
  // Stored before the early returns, so a window that reached no layer still reads as open and
  // Close can destroy it.
  window_ = window;
  CanvasManager* canvas = CanvasManager::Instance();
  if (!canvas) {
    engine::Log::Error("window " + template_ + ": no main canvas to put it on");
    return;
  }
  switch (layer_) {
    case Layer::Static:
      engine::Log::Error("window " + template_ + ": windows do not go on the static layer");
      return;
    case Layer::Dynamic:
      canvas->AddUI(window);
      return;
    case Layer::UnderLayer:
      canvas->AddUnderLayerUI(window);
      return;
    case Layer::Main:
      canvas->AddMainUI(window);
      return;
    case Layer::OnTop:
      canvas->AddUI(window, true);
      return;
  }
}

}  // namespace game
