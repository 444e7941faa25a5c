#include "world/GGoodsPack.h"

#include "engine/SceneObject.h"
#include "shell/RBObjectsManager.h"
#include "world/Item.h"

namespace game {

engine::SceneObject* GGoodsPack::Role2D() const { return _Role2D.get(); }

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
  _InitStatus = true;
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) {
    registry->AddObject(std::static_pointer_cast<GGoodsPack>(shared_from_this()));
  }
}

void GGoodsPack::Destroy() {
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->RemoveObject(*this);
  if (Item* view = _Item.get()) view->Destroy();
  SetRole2D(nullptr);
}

}  // namespace game
