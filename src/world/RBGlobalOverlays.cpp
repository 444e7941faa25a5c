#include "shell/Global.h"
#include "shell/Object2DFactory.h"
#include "shell/RBGlobal.h"
#include "world/DebugObject.h"
#include "world/GMapData.h"

namespace game {

void RBGlobal::ShowDebugObjectAtPos(int x, int y, int size, float lifeTime) {
  DebugObject* marker = Object2DFactory::MakeDebugObject();
  if (!marker) return;
  marker->SetPos({static_cast<float>(x), static_cast<float>(y)});
  marker->SetSize(size);
  marker->SetLifeTime(lifeTime);
}

namespace {

bool HasArea(const engine::Vector2& size) { return size.x != 0 && size.y != 0; }

// The pixel size of the current map view's minimap picture. The map view does not keep that
// picture yet, so there is none and the conversions give the zero point.
engine::Vector2 LocalMapPictureSize() { return {}; }

engine::Vector2 CurrentRealMapSize() {
  const GMapData* map = Global::CurrentMapData.get();
  return map ? map->RealMapSize : engine::Vector2{};
}

}  // namespace

engine::Vector2 RBGlobal::WorldPositionToWorldNavigationMapPosition(const engine::Vector2& world,
                                                                    const engine::Vector2& realMapSize,
                                                                    const engine::Vector2& pictureSize) {
  if (!HasArea(realMapSize) || !HasArea(pictureSize)) return {};
  return {world.x * pictureSize.x / realMapSize.x, world.y * pictureSize.y / realMapSize.y};
}

engine::Vector2 RBGlobal::WorldNavigationMapPositionToWorldPosition(const engine::Vector2& onMap,
                                                                    const engine::Vector2& realMapSize,
                                                                    const engine::Vector2& pictureSize) {
  if (!HasArea(realMapSize) || !HasArea(pictureSize)) return {};
  return {onMap.x * realMapSize.x / pictureSize.x, onMap.y * realMapSize.y / pictureSize.y};
}

engine::Vector2 RBGlobal::WorldPositionToWorldNavigationMapPosition(const engine::Vector2& world) {
  return WorldPositionToWorldNavigationMapPosition(world, CurrentRealMapSize(), LocalMapPictureSize());
}

engine::Vector2 RBGlobal::WorldNavigationMapPositionToWorldPosition(const engine::Vector2& onMap) {
  return WorldNavigationMapPositionToWorldPosition(onMap, CurrentRealMapSize(), LocalMapPictureSize());
}

}  // namespace game
