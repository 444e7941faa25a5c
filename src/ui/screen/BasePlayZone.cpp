#include "ui/screen/BasePlayZone.h"

#include "world/GScene.h"

namespace game {

void BasePlayZone::ClearScene() {
  if (scene) scene->ClearScene();
}

void BasePlayZone::LoadScene(int mapCode, float x, float y, float direction) {
  if (scene) scene->LoadScene(mapCode, x, y, direction);
}

}  // namespace game
