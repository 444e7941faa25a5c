/*
 * Places timed debug markers and converts points between the world and the minimap picture. The
 * conversions scale each axis by the ratio of the two sizes; the short overloads take the real
 * size from the current map data and the picture size from the current map view. Either source may
 * be absent, which yields the zero point.
 */
#include "shell/Global.h"
#include "shell/Object2DFactory.h"
#include "shell/RBGlobal.h"
#include "world/DebugObject.h"
#include "world/GMapData.h"
#include "world/Map.h"

namespace game {

void RBGlobal::ShowDebugObjectAtPos(int x, int y, int size, float lifeTime) {
  DebugObject* marker = Object2DFactory::MakeDebugObject();
  // The factory may give no marker, and then nothing is shown.
  if (!marker) return;
  marker->SetPos({static_cast<float>(x), static_cast<float>(y)});
  marker->SetSize(size);
  marker->SetLifeTime(lifeTime);
}

namespace {

// Both sides must be nonzero, since each conversion divides by one of the sizes.
bool HasArea(const engine::Vector2& size) { return size.x != 0 && size.y != 0; }

// The pixel size of the current map view's minimap picture; none without a view or a picture.
engine::Vector2 LocalMapPictureSize() {
  const Map* map = Global::CurrentMap.get();
  // The view and its picture can each be missing, so both are tested before the rect is read.
  const engine::Sprite* picture = map ? map->LocalMapSprite.get() : nullptr;
  if (!picture) return {};
  return {static_cast<float>(picture->rect().width), static_cast<float>(picture->rect().height)};
}

engine::Vector2 CurrentRealMapSize() {
  const GMapData* map = Global::CurrentMapData.get();
  return map ? map->RealMapSize : engine::Vector2{};
}

}  // namespace

engine::Vector2 RBGlobal::WorldPositionToWorldNavigationMapPosition(const engine::Vector2& world,
                                                                    const engine::Vector2& realMapSize,
                                                                    const engine::Vector2& pictureSize) {
  if (!HasArea(realMapSize) || !HasArea(pictureSize)) return {};
  // Multiplied before dividing: y = 600 on a 3000-high map with a 250-high picture gives 50.
  return {world.x * pictureSize.x / realMapSize.x, world.y * pictureSize.y / realMapSize.y};
}

engine::Vector2 RBGlobal::WorldNavigationMapPositionToWorldPosition(const engine::Vector2& onMap,
                                                                    const engine::Vector2& realMapSize,
                                                                    const engine::Vector2& pictureSize) {
  if (!HasArea(realMapSize) || !HasArea(pictureSize)) return {};
  // The exact inverse scaling: x = 123.4 at 4000 to 400 returns to 1234.
  return {onMap.x * realMapSize.x / pictureSize.x, onMap.y * realMapSize.y / pictureSize.y};
}

engine::Vector2 RBGlobal::WorldPositionToWorldNavigationMapPosition(const engine::Vector2& world) {
  // Both sizes are read anew on each call, so a map change takes effect at once.
  return WorldPositionToWorldNavigationMapPosition(world, CurrentRealMapSize(), LocalMapPictureSize());
}

engine::Vector2 RBGlobal::WorldNavigationMapPositionToWorldPosition(const engine::Vector2& onMap) {
  return WorldNavigationMapPositionToWorldPosition(onMap, CurrentRealMapSize(), LocalMapPictureSize());
}

}  // namespace game
