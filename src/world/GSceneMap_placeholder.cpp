// Stand-ins for the map loading and path finding members of the scene, until they arrive.

#include "world/GScene.h"
#include "world/GSceneMap_placeholder.h"

namespace game {

bool GScene::LoadMapData() {
  CurrentMapData = std::make_shared<GMapData>();
  return true;
}
std::vector<engine::Vector2> GScene::FindPath(GSprite*, engine::Vector2&, engine::Vector2& target) { return {target}; }

}  // namespace game
