#include "ui/map/MapTemplates.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/map/UILocalMap.h"
#include "ui/map/UILocalMap_LocalMapTab.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kMapFont = 16;
constexpr engine::Vector2 kMapWindowSize{1000, 620};
constexpr engine::Vector2 kMapViewSize{700, 500};
constexpr engine::Vector2 kMarkerSize{80, 20};
constexpr engine::Vector2 kIconSize{16, 16};
constexpr engine::Vector2 kRowSize{240, 28};
constexpr engine::Color kLeaderColor{0.2f, 0.9f, 0.2f, 1};
constexpr engine::Color kFlagColor{0.95f, 0.3f, 0.2f, 1};
constexpr engine::Color kLineColor{1, 1, 0.3f, 0.8f};

// The marker kinds: template name, tag, dot colour.
struct MapMarkerKind {
  const char* name;
  const char* tag;
  engine::Color color;
};
constexpr MapMarkerKind kMapMarkerKinds[] = {
    {"MainGame/UILocalMap_Zone", "Zone", {0.6f, 0.6f, 1, 1}},
    {"MainGame/UILocalMap_TrainArea", "TrainArea", {1, 0.6f, 0.2f, 1}},
    {"MainGame/UILocalMap_NPC", "NPC", {1, 1, 0.2f, 1}},
    {"MainGame/UILocalMap_Teleport", "Teleport", {0.3f, 0.8f, 1, 1}},
    {"MainGame/UILocalMap_Teammate", "Teammate", {0.2f, 1, 0.4f, 1}},
    {"MainGame/UILocalMap_SpecialMonster", "SpecialMonster", {1, 0.3f, 0.3f, 1}},
    {"MainGame/UILocalMap_SpecialBoss", "SpecialBoss", {0.8f, 0.1f, 0.8f, 1}},
};

// One quest-state icon per state but None: its template and the mark it draws.
struct MapTaskIcon {
  NPCTaskStates state;
  const char* name;
  const char* mark;
};
constexpr MapTaskIcon kMapTaskIcons[] = {
    {NPCTaskStates::ToReceive_MainQuest, "MainGame/UILocalMap_Task_ToReceive_MainQuest", "!"},
    {NPCTaskStates::ToReturn_MainQuest, "MainGame/UILocalMap_Task_ToReturn_MainQuest", "?"},
    {NPCTaskStates::ToReceive_SubQuest, "MainGame/UILocalMap_Task_ToReceive_SubQuest", "!"},
    {NPCTaskStates::ToReturn_SubQuest, "MainGame/UILocalMap_Task_ToReturn_SubQuest", "?"},
    {NPCTaskStates::ToReceive_DailyQuest, "MainGame/UILocalMap_Task_ToReceive_DailyQuest", "!"},
    {NPCTaskStates::ToReturn_DailyQuest, "MainGame/UILocalMap_Task_ToReturn_DailyQuest", "?"},
};

// Markers and icons hang from the picture's lower-left corner, at picture pixels.
P::Place OnPicture(engine::Vector2 size) { return P::Anchored({0, 0}, {0, 0}, size); }

void BuildMarker(engine::SceneObject& root, engine::Color color) {
  P::Root(root, OnPicture(kMarkerSize));
  auto* marker = root.AddComponent<UILocalMap_LocalMapTab_PointInfo>();
  P::Box(root, "Dot", P::Corner(0, 6, 8, 8), color);
  marker->UIText_Name = P::Text(root, "UIText_Name", P::Corner(10, 0, 70, 20), 12);
}

void BuildLocalMapTab(engine::SceneObject& parent, UILocalMap& window) {
  engine::SceneObject& tab = P::Child(parent, "UILocalMapTab", P::Corner(10, 50, kMapViewSize.x, kMapViewSize.y + 50));
  auto* local = tab.AddComponent<UILocalMap_LocalMapTab>();
  window.UILocalMapTab = local;
  engine::SceneObject& view = P::Child(tab, "UIScroll_LocalMap", P::Corner(0, 50, kMapViewSize.x, kMapViewSize.y));
  local->UIScroll_LocalMap = &view;
  local->UIScroll_ViewSize = kMapViewSize;
  engine::SceneObject& picture = P::Child(view, "UIImage_LocalMapImage", OnPicture(kMapViewSize));
  local->UIImage_LocalMapImage = picture.AddComponent<engine::Image>();
  local->UIButton_LocalMapImage = picture.AddComponent<engine::Button>();
  local->UI_LocalMapInfoRoot = &P::Child(picture, "UI_LocalMapInfoRoot", OnPicture({0, 0}));
  local->UI_TaskStateRoot = &P::Child(picture, "UI_TaskStateRoot", OnPicture({0, 0}));
  engine::SceneObject& line = P::Box(picture, "UI_PathLine", OnPicture({0, 2}), kLineColor);
  line.GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
  line.SetActive(false);
  local->UI_PathLine = &line;
  engine::SceneObject& flag = P::Box(picture, "UIImage_DestinationIcon", OnPicture(kIconSize), kFlagColor);
  flag.SetActive(false);
  local->UIImage_DestinationIcon = &flag;
  local->UIImage_LeaderIcon = &P::Box(picture, "UIImage_LeaderIcon", OnPicture(kIconSize), kLeaderColor);

  local->ZoneTemplate = {kMapMarkerKinds[0].name, kMapMarkerKinds[0].tag};
  local->TrainAreaTemplate = {kMapMarkerKinds[1].name, kMapMarkerKinds[1].tag};
  local->NPCTemplate = {kMapMarkerKinds[2].name, kMapMarkerKinds[2].tag};
  local->TeleportTemplate = {kMapMarkerKinds[3].name, kMapMarkerKinds[3].tag};
  local->TeammateTemplate = {kMapMarkerKinds[4].name, kMapMarkerKinds[4].tag};
  local->SpecialMonsterTemplate = {kMapMarkerKinds[5].name, kMapMarkerKinds[5].tag};
  local->SpecialBossTemplate = {kMapMarkerKinds[6].name, kMapMarkerKinds[6].tag};
  for (const MapTaskIcon& icon : kMapTaskIcons) local->TaskStateTemplates.emplace_back(icon.state, icon.name);

  local->UIInput_PosX = P::Field(tab, "UIInput_PosX", P::Corner(0, 8, 120, 32), P::kButtonFace, kMapFont);
  local->UIInput_PosY = P::Field(tab, "UIInput_PosY", P::Corner(130, 8, 120, 32), P::kButtonFace, kMapFont);
  local->UIButton_GoToPos =
      P::Button(tab, "UIButton_GoToPos", P::Corner(260, 8, 100, 32), P::kButtonFace, {"Đi", kMapFont});
}

void BuildLocalMap(engine::SceneObject& root) {
  auto* window = P::Window<UILocalMap>(root, P::Centre({0, 0}, kMapWindowSize), P::kPanel);
  window->UIText_CurrentLocation =
      P::Text(root, "UIText_CurrentLocation", P::Corner(10, kMapWindowSize.y - 40, 600, 30), 18);
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(kMapWindowSize.x - 50, kMapWindowSize.y - 50, 40, 40),
                                     P::kButtonFace, {"X", 18});
  BuildLocalMapTab(root, *window);
  engine::SceneObject& quick = P::Child(root, "UI_QuickLocationRoot", P::Corner(730, 50, 260, 500));
  quick.AddComponent<engine::VerticalLayoutGroup>();
  window->UI_QuickLocationRoot = &quick;
  // The world, cross-server and colony tabs join the window as they are built.
}

void BuildQuickLocationGroup(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kRowSize.x, kRowSize.y));
  auto* group = root.AddComponent<UILocalMap_TabItem>();
  group->UIToggle = P::Toggle(root, "UIToggle", P::Corner(0, 0, kRowSize.x, kRowSize.y), P::kButtonFace, nullptr);
  group->UIText = P::Text(root, "UIText", P::Corner(8, 0, 200, kRowSize.y), kMapFont);
  group->UIImage_Arrow = P::Child(root, "UIImage_Arrow", P::Corner(kRowSize.x - 24, 6, 16, 16))
                             .AddComponent<SpriteFromArchive>();
  engine::SceneObject& items = P::Child(root, "UI_ItemRoot", P::Corner(0, -200, kRowSize.x, 200));
  items.AddComponent<engine::VerticalLayoutGroup>();
  group->UI_ItemRoot = &items;
}

void BuildQuickLocationItem(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kRowSize.x, kRowSize.y), P::kButtonFace);
  root.AddComponent<engine::Button>();
  P::Text(root, "Text", P::Corner(16, 0, kRowSize.x - 16, kRowSize.y), 14);
}

}  // namespace

void RegisterMapTemplates() {
  CanvasManager::RegisterUITemplate(UILocalMap::kTemplate, BuildLocalMap);
  CanvasManager::RegisterUITemplate(UILocalMap::kGroupTemplate, BuildQuickLocationGroup);
  CanvasManager::RegisterUITemplate(UILocalMap_TabItem::kItemTemplate, BuildQuickLocationItem);
  for (const MapMarkerKind& kind : kMapMarkerKinds) {
    const engine::Color color = kind.color;
    CanvasManager::RegisterUITemplate(kind.name, [color](engine::SceneObject& r) { BuildMarker(r, color); });
  }
  for (const MapTaskIcon& icon : kMapTaskIcons) {
    const std::string mark = icon.mark;
    CanvasManager::RegisterUITemplate(icon.name, [mark](engine::SceneObject& r) {
      P::Root(r, OnPicture(kIconSize));
      P::Text(r, "Mark", P::Corner(0, 0, kIconSize.x, kIconSize.y), 14)->SetText(mark);
    });
  }
}

}  // namespace game
