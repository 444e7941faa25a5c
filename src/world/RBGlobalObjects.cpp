#include "shell/RBGlobal.h"
#include "shell/RBObjectsManager.h"
#include "world/objects/GSprite.h"

namespace game {

void RBGlobal::RemoveObject(const std::shared_ptr<IObject>& object, bool unregister) {
  if (!object) return;
  // The caller's reference may be the registry's own entry.
  std::shared_ptr<IObject> keep = object;
  if (auto* sprite = dynamic_cast<GSprite*>(keep.get())) sprite->StopMove(true);
  if (unregister) {
    if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->RemoveObject(*keep);
  }
  keep->Destroy();
}

}  // namespace game
