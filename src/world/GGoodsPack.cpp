/*
 * Ties a dropped pile to its Item view and the object registry from Start until Destroy. Start
 * notes the time, OnFrameRender measures the pile's age against it, and Destroy unregisters the
 * pile and gives the view back.
 */
#include "world/GGoodsPack.h"

#include "engine/SceneObject.h"
#include "shell/Global.h"
#include "shell/RBObjectsManager.h"
#include "world/Item.h"

namespace game {

void GGoodsPack::SetRole2D(engine::SceneObject* object) {
  _Role2D = object;
  _Item = object ? object->GetComponent<Item>() : nullptr;
}

void GGoodsPack::SetCoordinate(Point p) {
  _PosX = p.X;
  _PosY = p.Y;
  if (engine::SceneObject* object = _Role2D.get()) {
    object->transform().localPosition = {static_cast<float>(_PosX), static_cast<float>(_PosY), 0};
  }
}

void GGoodsPack::Start() {
  // The flag is never cleared, so a second call neither restarts the lifetime nor registers the
  // pile twice.
  if (_Started) return;
  _Started = true;
  _InitStatus = true;
  if (engine::SceneObject* object = _Role2D.get()) _Item = object->GetComponent<Item>();
  StartTick = Global::GetMyTimer();
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) {
    // shared_from_this needs the pile to be owned by a shared_ptr already.
    registry->AddObject(std::static_pointer_cast<GGoodsPack>(shared_from_this()));
  }
}

void GGoodsPack::OnFrameRender() {
  // An age of 59990 ms keeps the pile, 60000 removes it.
  if (!_Started || Global::GetMyTimer() - StartTick < AutoRemoveTick) return;
  Destroy();
}

void GGoodsPack::Destroy() {
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->RemoveObject(*this);
  // A view pooled meanwhile may already show another pile.
  if (Item* view = _Item.get(); view && view->RefObject.lock().get() == this) view->Destroy();
  SetRole2D(nullptr);
}

}  // namespace game
