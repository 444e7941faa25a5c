/*
 * Builds the map window and its smaller pieces in code and registers a builder for each under its
 * template name. The window's builder makes four tabs, stores the objects they need in the fields
 * of their components, and adds the toggles that switch between them last, because those read the
 * tab fields. Markers, nodes, stars and list rows are templates of their own: a tab holds just the
 * template name and an empty root for them. The same constants and tables supply the names to the
 * tabs and to the registration, so the two cannot drift apart.
 */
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
// The window's columns follow from this width: the tabs take x 10 to 710, the quick locations 730
// to 990, which leaves 10 at the right edge.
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
// The order matters: BuildLocalMapTab picks these rows by index, 0 for zones up to 6 for special
// bosses. A row inserted in the middle would shift the later kinds to wrong templates without a
// compile error, so new kinds go at the end.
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
// Main, sub and daily quests share their marks, "!" to receive and "?" to return, so their icons
// differ in template name but look the same. A state without a row gets no entry in the tab's
// list.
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

// The dot is 8 high at y 6 in a root 20 high, so it is centred with 6 above and below. The name
// starts at x 10, just past the dot, and its width of 70 fills the root's 80.
void BuildMarker(engine::SceneObject& root, engine::Color color) {
  P::Root(root, OnPicture(kMarkerSize));
  auto* marker = root.AddComponent<UILocalMap_LocalMapTab_PointInfo>();
  P::Box(root, "Dot", P::Corner(0, 6, 8, 8), color);
  marker->UIText_Name = P::Text(root, "UIText_Name", P::Corner(10, 0, 70, 20), 12);
}

// The tab is 50 higher than the picture's view. That strip at the bottom holds the two position
// fields and the go button (y 8 to 40), and the view starts above it at y 50.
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
  // A root of no size at the picture's corner, so a child's anchored position is a picture
  // position: a marker placed at (120, 80) sits 120 right of and 80 above that corner. A root with
  // a size or an offset would shift its markers.
  local->UI_LocalMapInfoRoot = &P::Child(picture, "UI_LocalMapInfoRoot", OnPicture({0, 0}));
  local->UI_TaskStateRoot = &P::Child(picture, "UI_TaskStateRoot", OnPicture({0, 0}));
  engine::SceneObject& line = P::Box(picture, "UI_PathLine", OnPicture({0, 2}), kLineColor);
  // With the pivot at the middle of the left edge, the line's position is its starting point, and
  // widening or turning it leaves that point where it is. It is built 0 wide and 2 thick, and
  // hidden.
  line.GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
  line.SetActive(false);
  local->UI_PathLine = &line;
  engine::SceneObject& flag = P::Box(picture, "UIImage_DestinationIcon", OnPicture(kIconSize), kFlagColor);
  flag.SetActive(false);
  local->UIImage_DestinationIcon = &flag;
  // Left active, unlike the line and the flag. All three hang from the picture and not from the
  // marker roots, so emptying a root with DestroyMapParts keeps them.
  local->UIImage_LeaderIcon = &P::Box(picture, "UIImage_LeaderIcon", OnPicture(kIconSize), kLeaderColor);

  // The indexes follow the row order of kMapMarkerKinds. Each kind hands over its template name
  // together with its tag.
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

constexpr engine::Vector2 kTabArea{700, 500};
constexpr engine::Vector2 kTabToggleSize{120, 34};
constexpr engine::Vector2 kMapMarkerSize{180, 28};
constexpr engine::Vector2 kMapIconSize{24, 24};
constexpr engine::Vector2 kNodeSize{40, 40};
constexpr engine::Vector2 kStarSize{18, 18};
constexpr engine::Color kCurrentPositionColor{1, 0.85f, 0.2f, 1};
constexpr engine::Color kDisputeColor{1, 0.2f, 0.2f, 0.6f};
constexpr engine::Color kStarColor{1, 0.85f, 0.2f, 1};

// Names are relative to the canvas' template folder, which MakeMapPart puts in front. Each is used
// twice, in a tab's field and in RegisterMapTemplates, and must be the same in both for the tab's
// parts to be found.
constexpr const char* kAreaTemplate = "MainGame/UILocalMap_WorldMapTab_Area";
constexpr const char* kPlaceTemplate = "MainGame/UILocalMap_WorldMapTab_Place";
constexpr const char* kWayPortTemplate = "MainGame/UILocalMap_WorldMapTab_WayPort";
constexpr const char* kCrossServerTemplate = "MainGame/UILocalMap_CrossServerMapTab_Map";
constexpr const char* kNodeTemplate = "MainGame/UILocalMap_ColonyMapTab_Node";
constexpr const char* kGuildTemplate = "MainGame/UILocalMap_ColonyMapTab_Guild";
constexpr const char* kStarTemplate = "MainGame/UILocalMap_ColonyMapTab_Star";

// A marker of the world and cross-server tabs: an icon, a label and the tap on the whole.
void BuildMapMarker(engine::SceneObject& root, bool icon) {
  P::Root(root, OnPicture(kMapMarkerSize));
  auto* marker = root.AddComponent<UILocalMap_MapMarker>();
  marker->UIButton = root.AddComponent<engine::Button>();
  // Only with `icon` does the marker get a picture it can change. Otherwise the box is a fixed
  // square in the button colour and the marker's UIImage_Icon stays unset, so code that uses that
  // field must expect it empty.
  if (icon) {
    marker->UIImage_Icon = P::Box(root, "UIImage_Icon", P::Corner(0, 2, kMapIconSize.x, kMapIconSize.y), P::kPlain)
                               .AddComponent<SpriteFromArchive>();
  } else {
    P::Box(root, "UIImage_Icon", P::Corner(0, 2, kMapIconSize.x, kMapIconSize.y), P::kButtonFace);
  }
  // The label starts at 28, after the icon's 24 and a gap of 4, and takes the remaining 152 of the
  // root's 180.
  marker->UIText_Name = P::Text(root, "UIText_Name", P::Corner(28, 0, kMapMarkerSize.x - 28, kMapMarkerSize.y), 14);
}

// The picture is loaded through its SpriteFromArchive, so the box itself starts plain. Markers
// come from three templates but share one root.
void BuildWorldMapTab(engine::SceneObject& parent, UILocalMap& window) {
  engine::SceneObject& tab = P::Child(parent, "UIWorldMapTab", P::Corner(10, 50, kTabArea.x, kTabArea.y));
  auto* world = tab.AddComponent<UILocalMap_WorldMapTab>();
  window.UIWorldMapTab = world;
  engine::SceneObject& picture = P::Box(tab, "UIImage_Map", OnPicture(kTabArea), P::kPlain);
  world->UIImage_Map = picture.AddComponent<SpriteFromArchive>();
  world->UI_MarkerRoot = &P::Child(picture, "UI_MarkerRoot", OnPicture({0, 0}));
  // A sibling of the marker root, so clearing the markers does not take this mark with them.
  // Hidden until a position is shown.
  engine::SceneObject& mark = P::Box(picture, "UIImage_CurrentPosition", OnPicture(kMapIconSize), kCurrentPositionColor);
  mark.SetActive(false);
  world->UIImage_CurrentPosition = &mark;
  world->AreaTemplate = kAreaTemplate;
  world->PlaceTemplate = kPlaceTemplate;
  world->WayPortTemplate = kWayPortTemplate;
}

// Unlike the world map's, this tab's picture is a plain panel with no archive sprite and no field
// in the component; the marker root and one template name are all the tab is given.
void BuildCrossServerMapTab(engine::SceneObject& parent, UILocalMap& window) {
  engine::SceneObject& tab = P::Child(parent, "UICrossServerMapTab", P::Corner(10, 50, kTabArea.x, kTabArea.y));
  auto* cross = tab.AddComponent<UILocalMap_CrossServerMapTab>();
  window.UICrossServerMapTab = cross;
  engine::SceneObject& picture = P::Box(tab, "UIImage_Map", OnPicture(kTabArea), P::kPanel);
  cross->UI_MarkerRoot = &P::Child(picture, "UI_MarkerRoot", OnPicture({0, 0}));
  cross->MapTemplate = kCrossServerTemplate;
}

// The frame is moved 90 left of the tab's centre, half of the 180 that the guild list takes at the
// right. In the 700 wide tab it covers x 100 to 420, clear of the list, which starts at 520.
void BuildColonyFrame(engine::SceneObject& tab, UILocalMap_ColonyMapTab& colony) {
  constexpr engine::Vector2 kFrameSize{320, 300};
  engine::SceneObject& frame = P::Box(tab, "UIMapInfoFrame", P::Centre({-90, 0}, kFrameSize), P::kPanel);
  auto* info = frame.AddComponent<UILocalMap_ColonyMapTab_MapInfoFrame>();
  colony.UIMapInfoFrame = info;
  // Pairs each label's object name with the component field that receives it. The rows are laid
  // out from top to bottom in this order, so moving a row here moves it on screen.
  const struct {
    const char* name;
    engine::Handle<engine::Label> UILocalMap_ColonyMapTab_MapInfoFrame::*text;
  } rows[] = {{"UIText_MapName", &UILocalMap_ColonyMapTab_MapInfoFrame::UIText_MapName},
              {"UIText_Type", &UILocalMap_ColonyMapTab_MapInfoFrame::UIText_Type},
              {"UIText_Owner", &UILocalMap_ColonyMapTab_MapInfoFrame::UIText_Owner},
              {"UIText_Tax", &UILocalMap_ColonyMapTab_MapInfoFrame::UIText_Tax},
              {"UIText_ColonyCount", &UILocalMap_ColonyMapTab_MapInfoFrame::UIText_ColonyCount},
              {"UIText_FightMap", &UILocalMap_ColonyMapTab_MapInfoFrame::UIText_FightMap}};
  // The first row sits at 260 and each next one 30 lower: 260, 230, 200, 170, 140, 110.
  float y = kFrameSize.y - 40;
  for (const auto& row : rows) {
    info->*row.text = P::Text(frame, row.name, P::Corner(12, y, kFrameSize.x - 24, 26), kMapFont);
    y -= 30;
  }
  // After the six rows y is 80, so the stars take 80 to 98, above the buttons at 10 to 44. Another
  // text row would push the stars down to 50 and a second one into the buttons, so the frame's
  // height has to grow with the table.
  engine::SceneObject& stars = P::Child(frame, "UI_StarRoot", P::Corner(12, y, kFrameSize.x - 24, kStarSize.y));
  stars.AddComponent<engine::HorizontalLayoutGroup>();
  info->UI_StarRoot = &stars;
  info->StarTemplate = kStarTemplate;
  info->UIButton_GoTo = P::Button(frame, "UIButton_GoTo", P::Corner(12, 10, 140, 34), P::kButtonFace, {"Đi đến", kMapFont});
  info->UIButton_Close =
      P::Button(frame, "UIButton_Close", P::Corner(kFrameSize.x - 152, 10, 140, 34), P::kButtonFace, {"Đóng", kMapFont});
  // Starts hidden; the component and its fields are already set, so showing the frame needs no
  // more building.
  frame.SetActive(false);
}

void BuildColonyMapTab(engine::SceneObject& parent, UILocalMap& window) {
  engine::SceneObject& tab = P::Child(parent, "UIColonyMapTab", P::Corner(10, 50, kTabArea.x, kTabArea.y));
  auto* colony = tab.AddComponent<UILocalMap_ColonyMapTab>();
  window.UIColonyMapTab = colony;
  engine::SceneObject& picture = P::Box(tab, "UIImage_Map", OnPicture(kTabArea), P::kPanel);
  colony->UI_NodeRoot = &P::Child(picture, "UI_NodeRoot", OnPicture({0, 0}));
  colony->NodeTemplate = kNodeTemplate;
  // The list keeps 10 free at the top, bottom and right of the tab. Its width of 170 is also the
  // width of a row in BuildColonyGuild, so change both together.
  engine::SceneObject& legend = P::Child(tab, "UI_GuildListRoot", P::Corner(kTabArea.x - 180, 10, 170, kTabArea.y - 20));
  legend.AddComponent<engine::VerticalLayoutGroup>();
  colony->UI_GuildListRoot = &legend;
  colony->GuildTemplate = kGuildTemplate;
  BuildColonyFrame(tab, *colony);
}

// The five icons lie on the same spot, 32 by 32 with a border of 4 inside the 40 by 40 node. A
// fresh node therefore shows none of them, and what it stands for appears once its icon is
// activated.
void BuildColonyNode(engine::SceneObject& root) {
  P::Root(root, OnPicture(kNodeSize));
  auto* node = root.AddComponent<UILocalMap_ColonyMapTab_NodeInfo>();
  node->UIButton = root.AddComponent<engine::Button>();
  const struct {
    const char* name;
    engine::Handle<engine::Image> UILocalMap_ColonyMapTab_NodeInfo::*icon;
  } icons[] = {{"UIImage_Colony", &UILocalMap_ColonyMapTab_NodeInfo::UIImage_Colony},
               {"UIImage_MainCity", &UILocalMap_ColonyMapTab_NodeInfo::UIImage_MainCity},
               {"UIImage_Village", &UILocalMap_ColonyMapTab_NodeInfo::UIImage_Village},
               {"UIImage_Attack", &UILocalMap_ColonyMapTab_NodeInfo::UIImage_Attack},
               {"UIImage_Nearby", &UILocalMap_ColonyMapTab_NodeInfo::UIImage_Nearby}};
  for (const auto& icon : icons) {
    engine::SceneObject& box = P::Box(root, icon.name, P::Corner(4, 4, kNodeSize.x - 8, kNodeSize.y - 8), P::kPlain);
    // The field holds the Image and not the object, so showing an icon later goes through the
    // image's object, which is what is switched off here.
    node->*icon.icon = box.GetComponent<engine::Image>();
    box.SetActive(false);
  }
  // Covers the whole node, border included, in a half-transparent red, so the icons under it
  // remain visible.
  engine::SceneObject& dispute = P::Box(root, "UI_DisputeAnimation", P::Corner(0, 0, kNodeSize.x, kNodeSize.y), kDisputeColor);
  dispute.SetActive(false);
  node->UI_DisputeAnimation = &dispute;
}

// No component is added and no field is filled, so the two parts are reached by their child names;
// renaming one here means renaming it wherever it is looked up.
void BuildColonyGuild(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 170, 26));
  P::Box(root, "UIImage_Color", P::Corner(0, 4, 18, 18), P::kPlain);
  P::Text(root, "UIText_GuildName", P::Corner(24, 0, 146, 26), 14);
}

// The tabs' switch: one toggle per tab, the local map's on.
void BuildTabToggles(engine::SceneObject& root, UILocalMap& window) {
  // The group is as wide as four toggles with their gaps, 4 * 130 = 520, but the toggles are
  // children of the window and are only tied to it by the pointer passed to each.
  auto* group = P::Child(root, "UIToggleGroup_Tabs", P::Corner(10, 8, 4 * (kTabToggleSize.x + 10), kTabToggleSize.y))
                    .AddComponent<engine::ToggleGroup>();
  // Reads the window's tab fields, so the tabs must be built before this runs. A field still empty
  // gives a null tab here.
  const struct {
    const char* name;
    const char* text;
    engine::SceneObject* tab;
  } tabs[] = {{"UIToggle_LocalMap", "Khu vực", window.UILocalMapTab ? &window.UILocalMapTab->gameObject() : nullptr},
              {"UIToggle_WorldMap", "Thế giới", window.UIWorldMapTab ? &window.UIWorldMapTab->gameObject() : nullptr},
              {"UIToggle_CrossServerMap", "Liên server",
               window.UICrossServerMapTab ? &window.UICrossServerMapTab->gameObject() : nullptr},
              {"UIToggle_ColonyMap", "Lãnh thổ", window.UIColonyMapTab ? &window.UIColonyMapTab->gameObject() : nullptr}};
  // Toggles are 120 wide with gaps of 10, so they start at 10, 140, 270 and 400.
  float x = 10;
  for (const auto& t : tabs) {
    engine::Toggle* toggle = P::Toggle(root, t.name, P::Corner(x, 8, kTabToggleSize.x, kTabToggleSize.y), P::kButtonFace, group);
    P::Text(toggle->gameObject(), "Text", P::Centre({0, 0}, kTabToggleSize), kMapFont)->SetText(t.text);
    x += kTabToggleSize.x + 10;
    // A toggle without a tab is still drawn and keeps its place in the row, but switches nothing.
    if (!t.tab) continue;
    // The handler outlives this function, so it keeps a handle instead of the raw pointer and
    // tests it before each use.
    engine::Handle<engine::SceneObject> tab(t.tab);
    // The start tab is chosen by the toggle's name. If that name changes in the table and not
    // here, the window opens with all four tabs hidden.
    const bool first = std::string(t.name) == "UIToggle_LocalMap";
    tab->SetActive(first);
    // Each handler shows or hides its own tab only. The tab left behind disappears because its own
    // toggle reports off, not because the new one hides it.
    toggle->onValueChanged.Subscribe([tab](bool on) {
      if (tab) tab->SetActive(on);
    });
    // Comes after the subscription, so a change reported by this call already reaches the handler;
    // the tab was shown above in either case.
    if (first) toggle->SetIsOn(true);
  }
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
  BuildWorldMapTab(root, *window);
  BuildCrossServerMapTab(root, *window);
  BuildColonyMapTab(root, *window);
  // Last, because it reads the four tab fields that the calls above fill. Run earlier, it would
  // find them empty and leave its toggles without tabs.
  BuildTabToggles(root, *window);
}

void BuildQuickLocationGroup(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kRowSize.x, kRowSize.y));
  auto* group = root.AddComponent<UILocalMap_TabItem>();
  // Given no toggle group, so nothing here closes one location group when another is opened.
  group->UIToggle = P::Toggle(root, "UIToggle", P::Corner(0, 0, kRowSize.x, kRowSize.y), P::kButtonFace, nullptr);
  group->UIText = P::Text(root, "UIText", P::Corner(8, 0, 200, kRowSize.y), kMapFont);
  group->UIImage_Arrow = P::Child(root, "UIImage_Arrow", P::Corner(kRowSize.x - 24, 6, 16, 16))
                             .AddComponent<SpriteFromArchive>();
  // Hangs directly below the row, from y -200 to 0, and so lies outside the row's own height of
  // 28. The row does not grow with its items.
  engine::SceneObject& items = P::Child(root, "UI_ItemRoot", P::Corner(0, -200, kRowSize.x, 200));
  items.AddComponent<engine::VerticalLayoutGroup>();
  group->UI_ItemRoot = &items;
}

// The whole row is the button. As no component keeps the label or the button, they are found
// through the object itself and the child name "Text".
void BuildQuickLocationItem(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kRowSize.x, kRowSize.y), P::kButtonFace);
  root.AddComponent<engine::Button>();
  P::Text(root, "Text", P::Corner(16, 0, kRowSize.x - 16, kRowSize.y), 14);
}

}  // namespace

// Has to run before the first part is made, since MakeMapPart returns null for a template that is
// not registered.
void RegisterMapTemplates() {
  CanvasManager::RegisterUITemplate(UILocalMap::kTemplate, BuildLocalMap);
  CanvasManager::RegisterUITemplate(UILocalMap::kGroupTemplate, BuildQuickLocationGroup);
  CanvasManager::RegisterUITemplate(UILocalMap_TabItem::kItemTemplate, BuildQuickLocationItem);
  // The flag decides whether the marker gets a changeable icon: places and cross-server maps do,
  // areas and way ports have the fixed square.
  CanvasManager::RegisterUITemplate(kAreaTemplate, [](engine::SceneObject& r) { BuildMapMarker(r, false); });
  CanvasManager::RegisterUITemplate(kPlaceTemplate, [](engine::SceneObject& r) { BuildMapMarker(r, true); });
  CanvasManager::RegisterUITemplate(kWayPortTemplate, [](engine::SceneObject& r) { BuildMapMarker(r, false); });
  CanvasManager::RegisterUITemplate(kCrossServerTemplate, [](engine::SceneObject& r) { BuildMapMarker(r, true); });
  CanvasManager::RegisterUITemplate(kNodeTemplate, BuildColonyNode);
  CanvasManager::RegisterUITemplate(kGuildTemplate, BuildColonyGuild);
  CanvasManager::RegisterUITemplate(kStarTemplate, [](engine::SceneObject& r) {
    P::Root(r, P::Corner(0, 0, kStarSize.x, kStarSize.y), kStarColor);
  });
  for (const MapMarkerKind& kind : kMapMarkerKinds) {
    // Captured by value, so each registered builder carries its own colour and does not depend on
    // the loop variable.
    const engine::Color color = kind.color;
    CanvasManager::RegisterUITemplate(kind.name, [color](engine::SceneObject& r) { BuildMarker(r, color); });
  }
  for (const MapTaskIcon& icon : kMapTaskIcons) {
    // A string of its own for each builder, ready for SetText whenever the icon is made.
    const std::string mark = icon.mark;
    CanvasManager::RegisterUITemplate(icon.name, [mark](engine::SceneObject& r) {
      P::Root(r, OnPicture(kIconSize));
      P::Text(r, "Mark", P::Corner(0, 0, kIconSize.x, kIconSize.y), 14)->SetText(mark);
    });
  }
}

}  // namespace game
