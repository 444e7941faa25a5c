// The screen chain's window templates and the login scene.

#include <string>

#include "audio/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Templates.h"
#include "engine/Toggle.h"
#include "shell/LoginSceneManager.h"
#include "shell/Super.h"
#include "shell/UIFirstScreen.h"
#include "shell/UILoadingGame.h"
#include "shell/UILoadingMap.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/login/UICreateRole.h"
#include "ui/login/UILoginGame.h"
#include "ui/login/UIRoleManager.h"
#include "ui/login/UISelectRole.h"
#include "ui/login/UISelectRole_RoleInfoToggle.h"
#include "ui/login/UISelectServer.h"

namespace game {

namespace {

using Parts = TemplateParts;

void FillParent(engine::SceneObject& object) { Parts::FillParent(object); }

engine::SceneObject& Child(engine::SceneObject& window, const char* name, float x, float y, float width, float height) {
  return Parts::AtCorner(window, name, x, y, width, height);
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

engine::Button* PushButton(engine::SceneObject& window, const char* name, float x, float y) {
  return Child(window, name, x, y, 180, 50).AddComponent<engine::Button>();
}

// A role slot: a toggle of the panel's group, the preview picture and three texts.
engine::Handle<UISelectRole_RoleInfoToggle> RoleSlot(engine::SceneObject& panel, engine::ToggleGroup& group,
                                                     const char* name, float x) {
  engine::SceneObject& slot = Child(panel, name, x, 160, 260, 460);
  auto* toggle = slot.AddComponent<engine::Toggle>();
  toggle->SetGroup(&group);
  auto* sprite = slot.AddComponent<UIToggleSprite>();
  sprite->UIToggle = toggle;
  auto* info = slot.AddComponent<UISelectRole_RoleInfoToggle>();
  info->UIToggle = sprite;
  engine::SceneObject& picture = Child(slot, "UIImage_RolePreview", 0, 100, 260, 360);
  info->UIImage_RolePreview = picture.AddComponent<engine::Image>();
  picture.SetActive(false);
  info->UIText_RoleName = Text(slot, "UIText_RoleName", 0, 60, 260);
  info->UIText_RoleLevel = Text(slot, "UIText_RoleLevel", 0, 30, 120);
  info->UIText_RoleClass = Text(slot, "UIText_RoleClass", 130, 30, 130);
  return info;
}

void RoleManager(engine::SceneObject& root) {
  auto* screen = Window<UIRoleManager>(root);
  engine::SceneObject* panel = root.scene().CreateObject("UISelectRole", &root);
  FillParent(*panel);
  // One slot on at a time, and none once the one on is tapped again.
  auto* group = panel->AddComponent<engine::ToggleGroup>();
  group->allowSwitchOff = true;
  auto* list = panel->AddComponent<UISelectRole>();
  list->UIToggle_RoleInfo1 = RoleSlot(*panel, *group, "UIToggle_RoleInfo1", 60);
  list->UIToggle_RoleInfo2 = RoleSlot(*panel, *group, "UIToggle_RoleInfo2", 360);
  list->UIToggle_RoleInfo3 = RoleSlot(*panel, *group, "UIToggle_RoleInfo3", 660);
  list->UIToggle_RoleInfo4 = RoleSlot(*panel, *group, "UIToggle_RoleInfo4", 960);
  list->UIButton_Back = PushButton(*panel, "UIButton_Back", 20, 650);
  list->UIButton_ExitGame = PushButton(*panel, "UIButton_ExitGame", 1080, 650);
  list->UIButton_CreateRole = PushButton(*panel, "UIButton_CreateRole", 340, 40);
  list->UIButton_EnterGame = PushButton(*panel, "UIButton_EnterGame", 760, 40);
  screen->UISelectRole = list;
  engine::SceneObject& create = UICreateRole::BuildPanel(root)->gameObject();
  create.SetActive(false);
  screen->createRolePanel = &create;
}

engine::InputField* Field(engine::SceneObject& window, const char* name, float x, float y) {
  return Child(window, name, x, y, 360, 40).AddComponent<engine::InputField>();
}

void LoginGame(engine::SceneObject& root) {
  auto* login = Window<UILoginGame>(root);
  login->Input_LoginUserName = Field(root, "Input_LoginUserName", 460, 420);
  login->Input_LoginPassword = Field(root, "Input_LoginPassword", 460, 360);
  login->UIToggle_SaveAccountInfo = Child(root, "UIToggle_SaveAccountInfo", 460, 320, 40, 30).AddComponent<engine::Toggle>();
  login->UIToggle_SaveAccountInfo->SetIsOn(true);
  login->Button_Login = PushButton(root, "Button_Login", 560, 280);
  login->Input_RegisterUserName = Field(root, "Input_RegisterUserName", 860, 420);
  login->Input_RegisterPassword = Field(root, "Input_RegisterPassword", 860, 360);
  login->Input_RegisterRepassword = Field(root, "Input_RegisterRepassword", 860, 300);
  login->Button_Register = PushButton(root, "Button_Register", 960, 220);
}

void LoginSceneRoot(engine::SceneObject& root) {
  FillParent(root);
  auto* manager = root.AddComponent<LoginSceneManager>();
  manager->AudioPlayer = root.scene().CreateObject("AudioPlayer", &root)->AddComponent<AudioPlayer>();
  manager->MusicBundleDir = "Sound/LoginMusic.rpk";
  manager->MusicName = "login_theme";
}

engine::Button* Press(engine::SceneObject& parent, const char* name, const char* caption, float x, float y, float width) {
  engine::SceneObject& object = Child(parent, name, x, y, width, 48);
  object.AddComponent<engine::Image>()->color = {0.32f, 0.26f, 0.16f, 1};
  Text(object, "Text", 0, 9, width)->SetText(caption);
  return object.AddComponent<engine::Button>();
}

// The server list: the play-now frame, and the list frame with its groups on the left and ten
// entry slots of two columns on the right.
void SelectServer(engine::SceneObject& root) {
  auto* window = Window<UISelectServer>(root);
  engine::SceneObject& playNow = Child(root, "UIFrame_PlayNow", 390, 210, 500, 300);
  playNow.AddComponent<engine::Image>()->color = {0.08f, 0.08f, 0.1f, 0.92f};
  window->UIFrame_PlayNow = &playNow;
  window->UIText_PlayNowServerName = Text(playNow, "UIText_PlayNowServerName", 20, 220, 460, 26);
  window->UIText_PlayNowStatus = Text(playNow, "UIText_PlayNowStatus", 20, 170, 460);
  window->UIButton_PlayNow = Press(playNow, "UIButton_PlayNow", "Vào game", 165, 80, 170);
  window->UIButton_BackToList = Press(playNow, "UIButton_BackToList", "Danh sách máy chủ", 150, 20, 200);

  engine::SceneObject& list = Child(root, "UIFrame_ServerList", 140, 100, 1000, 540);
  list.AddComponent<engine::Image>()->color = {0.08f, 0.08f, 0.1f, 0.92f};
  window->UIFrame_ServerList = &list;
  engine::SceneObject& groups = Child(list, "UIToggleGroup_Groups", 10, 10, 240, 520);
  groups.AddComponent<engine::VerticalLayoutGroup>()->spacing = 6;
  window->UIToggleGroup_Groups = groups.AddComponent<engine::ToggleGroup>();
  engine::SceneObject& slots = Child(list, "ServerSlots", 260, 10, 730, 520);
  auto* grid = slots.AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {360, 96};
  grid->spacing = {10, 8};
  grid->columns = 2;
  for (int i = 0; i < 10; ++i) {
    const std::string name = "ButtonServerDetails" + std::to_string(i);
    engine::SceneObject& slot = Child(slots, name.c_str(), 0, 0, 360, 96);
    slot.AddComponent<engine::Image>()->color = {0.2f, 0.2f, 0.22f, 1};
    auto* details = slot.AddComponent<ButtonServerDetails>();
    details->UIButton_Server = slot.AddComponent<engine::Button>();
    details->UIText_ServerName = Text(slot, "UIText_ServerName", 56, 56, 290, 20);
    details->UIImage_Status = Child(slot, "UIImage_Status", 10, 52, 36, 36).AddComponent<engine::Image>();
    details->UIText_Description = Text(slot, "UIText_Description", 56, 12, 290, 14);
    details->BundleDir = "UI/SelectServer.rpk";
    details->AtlasName = "SelectServer";
    details->SpriteMaintenance = "status_maintenance";
    details->SpriteGood = "status_good";
    details->SpriteBusy = "status_busy";
    details->SpriteFull = "status_full";
    window->ServerSlots.emplace_back(details);
  }
  window->UIButton_Back = Press(root, "UIButton_Back", "Quay lại", 20, 650, 170);
}

void SelectServerGroup(engine::SceneObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta = {240, 48};
  auto* group = root.AddComponent<UISelectServer_ToggleGroupServer>();
  group->UIImage_Background = root.AddComponent<engine::Image>();
  group->UIToggle = root.AddComponent<engine::Toggle>();
  group->UIText_Name = Text(root, "UIText_Name", 10, 9, 220);
  group->NormalSprite = "group_normal";
  group->ActiveSprite = "group_active";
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
  RegisterWindow(UILoginGame::kTemplate, LoginGame);
  RegisterWindow(UISelectServer::kTemplate, SelectServer);
  RegisterWindow(UISelectServer::kGroupTemplate, SelectServerGroup);
  RegisterWindow(UIRoleManager::kTemplate, RoleManager);
  Register(kLoginSceneTemplate, LoginSceneRoot);
}

}  // namespace game
