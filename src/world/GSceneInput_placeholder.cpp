// Stand-ins for the world input members of the scene, until they arrive.

#include "world/GScene.h"

namespace game {

void GScene::UpdateJoyStickDirection() {}
void GScene::UpdateSelectedObject() {}
void GScene::RemoveSelectTarget() {}
void GScene::RemoveClickMovePos() {}
bool GScene::IsSpriteSelected(const GSprite*) const { return false; }

}  // namespace game
