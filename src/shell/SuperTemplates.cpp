// The screen chain's window templates and the login scene.

#include <string>

#include "audio/AudioPlayer.h"
#include "engine/AudioSource.h"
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

using P = TemplateParts;

constexpr engine::Color kSlot{0.2f, 0.2f, 0.22f, 1};
constexpr float kLine = 30;  // a text line's height
constexpr int kFont = 18;
constexpr float kBar = 20;  // a progress bar's height
constexpr engine::Vector2 kPush{180, 50};
constexpr engine::Vector2 kField{360, 40};
constexpr float kPress = 48;  // a captioned button's height; its caption sits across its middle
// (48 - 30) / 2 = 9, which leaves 9 free above and below the caption. Captions drawn in a
// kPress-high button use it, so a change to either height keeps them centred.
constexpr float kCaptionY = (kPress - kLine) / 2;

// Creates the widgets and stores each in the screen's field, which is how the screen reaches them.
// Corner takes x, y, width and height: the bar runs from 140 to 1140, and the percent text, 1060 +
// 80, ends at the same edge.
void LoadingGame(engine::SceneObject& root) {
  auto* screen = P::Window<UILoadingGame>(root);
  screen->UIText_LoadingText = P::Text(root, "UIText_LoadingText", P::Corner(140, 90, 800, kLine), kFont);
  screen->UIText_LoadingPercent = P::Text(root, "UIText_LoadingPercent", P::Corner(1060, 90, 80, kLine), kFont);
  screen->UIText_VersionText = P::Text(root, "UIText_VersionText", P::Corner(1140, 10, 130, kLine), 14);
  screen->UISlider_LoadingProgressBar =
      P::Add<engine::Slider>(root, "UISlider_LoadingProgressBar", P::Corner(140, 60, 1000, kBar));
}

// The bar and its two texts sit exactly where LoadingGame puts its own, so they keep their place
// from one loading screen to the other; move them together.
void LoadingMap(engine::SceneObject& root) {
  auto* screen = P::Window<UILoadingMap>(root);
  screen->UIText_DecorationText = P::Text(root, "UIText_DecorationText", P::Corner(140, 360, 1000, kLine), 28);
  screen->UIText_ProgressBarText = P::Text(root, "UIText_ProgressBarText", P::Corner(140, 90, 800, kLine), kFont);
  screen->UIText_ProgresBarPercentText =
      P::Text(root, "UIText_ProgresBarPercentText", P::Corner(1060, 90, 80, kLine), kFont);
  screen->UISlider_ProgressBar = P::Add<engine::Slider>(root, "UISlider_ProgressBar", P::Corner(140, 60, 1000, kBar));
}

// A role slot: a toggle of the panel's group, the preview picture and three texts.
engine::Handle<UISelectRole_RoleInfoToggle> RoleSlot(engine::SceneObject& panel, engine::ToggleGroup& group,
                                                     const char* name, float x) {
  engine::SceneObject& slot = P::Child(panel, name, P::Corner(x, 160, 260, 460));
  auto* toggle = slot.AddComponent<engine::Toggle>();
  toggle->SetGroup(&group);
  auto* sprite = slot.AddComponent<UIToggleSprite>();
  // The parts are chained: the slot's info refers to the sprite component, and that one to the
  // toggle which belongs to the group.
  sprite->UIToggle = toggle;
  auto* info = slot.AddComponent<UISelectRole_RoleInfoToggle>();
  info->UIToggle = sprite;
  // The picture takes 100 to 460, the rest of the slot's height, so the texts have to stay within
  // the lower 100. Level and class share a row: 0 to 120 and 130 to 260.
  info->UIImage_RolePreview = P::Add<engine::Image>(slot, "UIImage_RolePreview", P::Corner(0, 100, 260, 360));
  // Hidden at first, so a slot that is not filled shows no blank picture.
  info->UIImage_RolePreview->gameObject().SetActive(false);
  info->UIText_RoleName = P::Text(slot, "UIText_RoleName", P::Corner(0, 60, 260, kLine), kFont);
  info->UIText_RoleLevel = P::Text(slot, "UIText_RoleLevel", P::Corner(0, 30, 120, kLine), kFont);
  info->UIText_RoleClass = P::Text(slot, "UIText_RoleClass", P::Corner(130, 30, 130, kLine), kFont);
  return info;
}

// Holds two panels in one window: the role list, visible from the start, and the role creation
// panel, built along with it but inactive.
void RoleManager(engine::SceneObject& root) {
  auto* screen = P::Window<UIRoleManager>(root);
  engine::SceneObject* panel = root.scene().CreateObject("UISelectRole", &root);
  P::FillParent(*panel);
  // One slot on at a time, and none once the one on is tapped again.
  auto* group = panel->AddComponent<engine::ToggleGroup>();
  group->allowSwitchOff = true;
  auto* list = panel->AddComponent<UISelectRole>();
  // Slots are 260 wide and start 300 apart, which leaves gaps of 40; the fourth ends at 1220.
  list->UIToggle_RoleInfo1 = RoleSlot(*panel, *group, "UIToggle_RoleInfo1", 60);
  list->UIToggle_RoleInfo2 = RoleSlot(*panel, *group, "UIToggle_RoleInfo2", 360);
  list->UIToggle_RoleInfo3 = RoleSlot(*panel, *group, "UIToggle_RoleInfo3", 660);
  list->UIToggle_RoleInfo4 = RoleSlot(*panel, *group, "UIToggle_RoleInfo4", 960);
  list->UIButton_Back = P::Add<engine::Button>(*panel, "UIButton_Back", P::Corner(20, 650, kPush.x, kPush.y));
  list->UIButton_ExitGame = P::Add<engine::Button>(*panel, "UIButton_ExitGame", P::Corner(1080, 650, kPush.x, kPush.y));
  list->UIButton_CreateRole =
      P::Add<engine::Button>(*panel, "UIButton_CreateRole", P::Corner(340, 40, kPush.x, kPush.y));
  list->UIButton_EnterGame = P::Add<engine::Button>(*panel, "UIButton_EnterGame", P::Corner(760, 40, kPush.x, kPush.y));
  screen->UISelectRole = list;
  // Built now rather than on demand, so the screen has its reference from the start and only needs
  // to switch the panel on.
  engine::SceneObject& create = UICreateRole::BuildPanel(root)->gameObject();
  create.SetActive(false);
  screen->createRolePanel = &create;
}

// Login fields stand in a column at 460 and registration fields in one at 860. A field is 360
// wide, so the first column ends at 820, with 40 between them.
void LoginGame(engine::SceneObject& root) {
  auto* login = P::Window<UILoginGame>(root);
  login->Input_LoginUserName =
      P::Add<engine::InputField>(root, "Input_LoginUserName", P::Corner(460, 420, kField.x, kField.y));
  login->Input_LoginPassword =
      P::Add<engine::InputField>(root, "Input_LoginPassword", P::Corner(460, 360, kField.x, kField.y));
  login->UIToggle_SaveAccountInfo =
      P::Add<engine::Toggle>(root, "UIToggle_SaveAccountInfo", P::Corner(460, 320, 40, 30));
  // Saving the account is on unless something turns it off later.
  login->UIToggle_SaveAccountInfo->SetIsOn(true);
  login->Button_Login = P::Add<engine::Button>(root, "Button_Login", P::Corner(560, 280, kPush.x, kPush.y));
  login->Input_RegisterUserName =
      P::Add<engine::InputField>(root, "Input_RegisterUserName", P::Corner(860, 420, kField.x, kField.y));
  login->Input_RegisterPassword =
      P::Add<engine::InputField>(root, "Input_RegisterPassword", P::Corner(860, 360, kField.x, kField.y));
  login->Input_RegisterRepassword =
      P::Add<engine::InputField>(root, "Input_RegisterRepassword", P::Corner(860, 300, kField.x, kField.y));
  login->Button_Register = P::Add<engine::Button>(root, "Button_Register", P::Corner(960, 220, kPush.x, kPush.y));
}

// The music player is a child of the scene's root, so it goes when DestroyLoginScene destroys the
// scene.
void LoginSceneRoot(engine::SceneObject& root) {
  auto* manager = P::Window<LoginSceneManager>(root);
  engine::SceneObject* music = root.scene().CreateObject("AudioPlayer", &root);
  music->AddComponent<engine::AudioSource>();
  manager->AudioPlayer = music->AddComponent<AudioPlayer>();
  // Relative to the resources folder: a missing archive is logged as
  // Resources/Sound/LoginMusic.rpk.
  manager->MusicBundleDir = "Sound/LoginMusic.rpk";
  manager->MusicName = "login_theme";
}

// The server list: the play-now frame, and the list frame with its groups on the left and ten
// entry slots of two columns on the right.
void SelectServer(engine::SceneObject& root) {
  // Both frames are built active and overlap around the same middle, x = 640 (390 + 250 and 140 +
  // 500). Nothing here hides either of them.
  auto* window = P::Window<UISelectServer>(root);
  engine::SceneObject& playNow = P::Box(root, "UIFrame_PlayNow", P::Corner(390, 210, 500, 300), P::kPanel);
  window->UIFrame_PlayNow = &playNow;
  window->UIText_PlayNowServerName = P::Text(playNow, "UIText_PlayNowServerName", P::Corner(20, 220, 460, kLine), 26);
  window->UIText_PlayNowStatus = P::Text(playNow, "UIText_PlayNowStatus", P::Corner(20, 170, 460, kLine), kFont);
  window->UIButton_PlayNow = P::Button(playNow, "UIButton_PlayNow", P::Corner(165, 80, 170, kPress), P::kButtonFace,
                                       {"Vào game", kFont, P::Corner(0, kCaptionY, 170, kLine)});
  window->UIButton_BackToList =
      P::Button(playNow, "UIButton_BackToList", P::Corner(150, 20, 200, kPress), P::kButtonFace,
                {"Danh sách máy chủ", kFont, P::Corner(0, kCaptionY, 200, kLine)});

  engine::SceneObject& list = P::Box(root, "UIFrame_ServerList", P::Corner(140, 100, 1000, 540), P::kPanel);
  window->UIFrame_ServerList = &list;
  // Left empty: its rows have a template of their own, SelectServerGroup, whose width of 240
  // matches this column. With 48 a row and 6 between, nine rows take 9 * 48 + 8 * 6 = 480 of the
  // 520; a tenth would not fit.
  engine::SceneObject& groups = P::Child(list, "UIToggleGroup_Groups", P::Corner(10, 10, 240, 520));
  groups.AddComponent<engine::VerticalLayoutGroup>()->spacing = 6;
  window->UIToggleGroup_Groups = groups.AddComponent<engine::ToggleGroup>();
  engine::SceneObject& slots = P::Child(list, "ServerSlots", P::Corner(260, 10, 730, 520));
  auto* grid = slots.AddComponent<engine::GridLayoutGroup>();
  // Two columns need 2 * 360 + 10 = 730, the exact width of the parent. Ten slots make five rows,
  // 5 * 96 + 4 * 8 = 512 of the 520 available, so an eleventh slot would start a row that runs out
  // of the frame.
  grid->cellSize = {360, 96};
  grid->spacing = {10, 8};
  grid->columns = 2;
  for (int i = 0; i < 10; ++i) {
    // The zero position is only a start value, as the grid places its children; the size repeats
    // the grid's cell size and should change with it.
    engine::SceneObject& slot =
        P::Box(slots, "ButtonServerDetails" + std::to_string(i), P::Corner(0, 0, 360, 96), kSlot);
    auto* details = slot.AddComponent<ButtonServerDetails>();
    // The button sits on the slot's own object, so the whole box is the target and not just a part
    // of it.
    details->UIButton_Server = slot.AddComponent<engine::Button>();
    details->UIText_ServerName = P::Text(slot, "UIText_ServerName", P::Corner(56, 56, 290, kLine), 20);
    details->UIImage_Status = P::Add<engine::Image>(slot, "UIImage_Status", P::Corner(10, 52, 36, 36));
    details->UIText_Description = P::Text(slot, "UIText_Description", P::Corner(56, 12, 290, kLine), 14);
    // One sprite name per server state, all from the same atlas; the strings must match the names
    // in that archive.
    details->BundleDir = "UI/SelectServer.rpk";
    details->AtlasName = "SelectServer";
    details->SpriteMaintenance = "status_maintenance";
    details->SpriteGood = "status_good";
    details->SpriteBusy = "status_busy";
    details->SpriteFull = "status_full";
    // Added in creation order, so index i in ServerSlots is also the i-th cell of the grid.
    window->ServerSlots.emplace_back(details);
  }
  window->UIButton_Back = P::Button(root, "UIButton_Back", P::Corner(20, 650, 170, kPress), P::kButtonFace,
                                    {"Quay lại", kFont, P::Corner(0, kCaptionY, 170, kLine)});
}

// One row of the group column. It is a part and not a screen, so it gets a plain root of fixed
// size instead of a window. The name is 30 high at 9, centred in the 48.
void SelectServerGroup(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, {240, 48}));
  auto* group = root.AddComponent<UISelectServer_ToggleGroupServer>();
  group->UIImage_Background = root.AddComponent<engine::Image>();
  group->UIToggle = root.AddComponent<engine::Toggle>();
  group->UIText_Name = P::Text(root, "UIText_Name", P::Corner(10, 9, 220, kLine), kFont);
  group->NormalSprite = "group_normal";
  group->ActiveSprite = "group_active";
}

// A name already taken keeps its builder, so RegisterTemplates can run repeatedly, and a builder
// registered earlier under the same name wins. After Templates::Reset the names are free again.
void Register(const std::string& name, engine::Templates::Builder build) {
  if (!engine::Templates::Contains(name)) engine::Templates::Register(name, std::move(build));
}

// Adds the folder the canvas's windows are looked up in; the openers pass the short name. For the
// server list the full name is Talvor/Templates/UINew/SelectServer/UISelectServer.
void RegisterWindow(const char* name, engine::Templates::Builder build) {
  Register(std::string(CanvasManager::kTemplateFolder) + name, std::move(build));
}

}  // namespace

// Has to run before the first opener. It only stores builders under their names.
void Super::RegisterTemplates() {
  RegisterWindow(UIFirstScreen::kTemplate, [](engine::SceneObject& root) { P::Window<UIFirstScreen>(root); });
  RegisterWindow(UILoadingGame::kTemplate, LoadingGame);
  RegisterWindow(UILoadingMap::kTemplate, LoadingMap);
  RegisterWindow(UILoginGame::kTemplate, LoginGame);
  RegisterWindow(UISelectServer::kTemplate, SelectServer);
  RegisterWindow(UISelectServer::kGroupTemplate, SelectServerGroup);
  RegisterWindow(UIRoleManager::kTemplate, RoleManager);
  // Registered without the window folder: the constant is already a full name, and LoadLoginScene
  // passes it to ResourceLoader unchanged.
  Register(kLoginSceneTemplate, LoginSceneRoot);
}

}  // namespace game
