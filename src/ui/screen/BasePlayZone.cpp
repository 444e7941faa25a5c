/*
 * Passes scene requests on to the current scene and drops them while there is none, so callers can
 * load, clear or change maps without checking for a scene first.
 */
#include "ui/screen/BasePlayZone.h"

#include "world/GScene.h"

namespace game {

void BasePlayZone::ClearScene() {
  if (scene) scene->ClearScene();
}

void BasePlayZone::LoadScene(int mapCode, float x, float y, float direction) {
  if (scene) scene->LoadScene(mapCode, x, y, direction);
}

void BasePlayZone::MapConversion(int teleportCode) {
  if (scene) scene->ToMapConversionByTeleportCode(teleportCode);
}

void BasePlayZone::MapConversion(int mapCode, int x, int y, int direction, int relife) {
  if (scene) scene->ToMapConversionByMapCode(mapCode, x, y, direction, relife);
}

}  // namespace game
