// RBGlobal's calls on the main canvas's resident widgets.
#include <string>

#include "engine/Log.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UILoadingProgress.h"
#include "ui/core/UINotificationTip.h"
#include "ui/core/UISystemNotification.h"

namespace game {

namespace {

CanvasManager* MainCanvas(const char* opener) {
  CanvasManager* canvas = CanvasManager::Instance();
  if (!canvas) engine::Log::Error(std::string("RBGlobal.") + opener + ": there is no main canvas");
  return canvas;
}

// A resident of the main canvas; null, with an error line, when there is none.
template <class T>
T* Resident(engine::Handle<T> CanvasManager::*field, const char* opener) {
  CanvasManager* canvas = MainCanvas(opener);
  if (!canvas) return nullptr;
  T* resident = (canvas->*field).get();
  if (!resident) engine::Log::Error(std::string("RBGlobal.") + opener + ": the main canvas lacks the widget");
  return resident;
}

}  // namespace

void RBGlobal::ShowLoadingFrame(std::string_view hint) {
  if (auto* frame = Resident(&CanvasManager::UILoadingProgress, "ShowLoadingFrame")) {
    frame->SetHint(std::string(hint));
    frame->Show();
  }
}

void RBGlobal::HideLoadingFrame() {
  if (auto* frame = Resident(&CanvasManager::UILoadingProgress, "HideLoadingFrame")) frame->Hide();
}

void RBGlobal::AddSystemMessage(std::string_view text) {
  if (auto* queue = Resident(&CanvasManager::UISystemNotification, "AddSystemMessage")) {
    queue->AddMessage(std::string(text));
  }
}

void RBGlobal::AddNotification(std::string_view text) {
  if (auto* tip = Resident(&CanvasManager::UINotificationTip, "AddNotification")) tip->AddText(std::string(text));
}

}  // namespace game
