#include "world/objects/SpriteView.h"

#include "engine/Scene.h"

namespace game {

void SpriteView::Destroy() { engine::Destroy(&gameObject()); }

}  // namespace game
