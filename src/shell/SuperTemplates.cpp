// The screen chain's window templates and the login scene.

#include <string>

#include "audio/AudioPlayer.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Templates.h"
#include "shell/LoginSceneManager.h"
#include "shell/Super.h"
#include "shell/UIFirstScreen.h"
#include "shell/UILoadingGame.h"
#include "shell/UILoadingMap.h"
#include "ui/core/CanvasManager.h"
#include "ui/login/UILoginGame.h"
#include "ui/login/UIRoleManager.h"
#include "ui/login/UISelectServer.h"

namespace game {

namespace {

void FillParent(engine::SceneObject& object) {
  auto* rect = object.AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
}

// A child of the window at a fixed place, measured from the window's lower-left corner.
engine::SceneObject& Child(engine::SceneObject& window, const char* name, float x, float y, float width, float height) {
  engine::SceneObject* child = window.scene().CreateObject(name, &window);
  auto* rect = child->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->anchoredPosition = {x, y};
  rect->sizeDelta = {width, height};
  return *child;
}

engine::Label* Text(engine::SceneObject& window, const char* name, float x, float y, float width, int fontSize = 18) {
  auto* label = Child(window, name, x, y, width, 30).AddComponent<engine::Label>();
  label->fontSize = fontSize;
  return label;
}

engine::Slider* Bar(engine::SceneObject& window, const char* name, float y) {
  return Child(window, name, 140, y, 1000, 20).AddComponent<engine::Slider>();
}

template <class T>
T* Window(engine::SceneObject& root) {
  FillParent(root);
  return root.AddComponent<T>();
}

void LoadingGame(engine::SceneObject& root) {
  auto* screen = Window<UILoadingGame>(root);
  screen->UIText_LoadingText = Text(root, "UIText_LoadingText", 140, 90, 800);
  screen->UIText_LoadingPercent = Text(root, "UIText_LoadingPercent", 1060, 90, 80);
  screen->UIText_VersionText = Text(root, "UIText_VersionText", 1140, 10, 130, 14);
  screen->UISlider_LoadingProgressBar = Bar(root, "UISlider_LoadingProgressBar", 60);
}

void LoadingMap(engine::SceneObject& root) {
  auto* screen = Window<UILoadingMap>(root);
  screen->UIText_DecorationText = Text(root, "UIText_DecorationText", 140, 360, 1000, 28);
  screen->UIText_ProgressBarText = Text(root, "UIText_ProgressBarText", 140, 90, 800);
  screen->UIText_ProgresBarPercentText = Text(root, "UIText_ProgresBarPercentText", 1060, 90, 80);
  screen->UISlider_ProgressBar = Bar(root, "UISlider_ProgressBar", 60);
}

void LoginSceneRoot(engine::SceneObject& root) {
  FillParent(root);
  auto* manager = root.AddComponent<LoginSceneManager>();
  manager->AudioPlayer = root.scene().CreateObject("AudioPlayer", &root)->AddComponent<AudioPlayer>();
  manager->MusicBundleDir = "Sound/LoginMusic.rpk";
  manager->MusicName = "login_theme";
}

void Register(const std::string& name, engine::Templates::Builder build) {
  if (!engine::Templates::Contains(name)) engine::Templates::Register(name, std::move(build));
}

void RegisterWindow(const char* name, engine::Templates::Builder build) {
  Register(std::string(CanvasManager::kTemplateFolder) + name, std::move(build));
}

}  // namespace

void Super::RegisterTemplates() {
  RegisterWindow(UIFirstScreen::kTemplate, [](engine::SceneObject& root) { Window<UIFirstScreen>(root); });
  RegisterWindow(UILoadingGame::kTemplate, LoadingGame);
  RegisterWindow(UILoadingMap::kTemplate, LoadingMap);
  RegisterWindow("LoginGame/UILoginGame", [](engine::SceneObject& root) { Window<UILoginGame>(root); });
  RegisterWindow("SelectServer/UISelectServer", [](engine::SceneObject& root) { Window<UISelectServer>(root); });
  RegisterWindow("RoleManager/UIRoleManager", [](engine::SceneObject& root) { Window<UIRoleManager>(root); });
  Register(kLoginSceneTemplate, LoginSceneRoot);
}

}  // namespace game
