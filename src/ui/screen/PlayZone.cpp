#include "ui/screen/PlayZone.h"

#include <fmt/format.h>

#include "autoplay/RBAutoPetManager.h"
#include "engine/Log.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "world/GScene.h"

namespace game {

void PlayZone::Awake() {
  instance_ = this;
  RBAutoPetManager::NewInstance();
  scene = std::make_shared<GScene>();
  if (Global::Data) Global::Data->GameScene = scene;
}

void PlayZone::Update() {
  if (scene) scene->OnRenderScene();
}

void PlayZone::CloseSocket() { RBDebug::Log("PlayZone.CloseSocket"); }

void PlayZone::LoadScene(int mapCode, float x, float y, float direction) {
  engine::Log::Info(fmt::format("PlayZone.LoadScene: map {0} at ({1}, {2}), direction {3}", mapCode,
                                static_cast<int>(x), static_cast<int>(y), static_cast<int>(direction)));
  if (scene) scene->LoadScene(mapCode, x, y, direction);
}

}  // namespace game
