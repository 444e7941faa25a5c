/*
 * Drives the world, cross-server and colony tabs of the map window in a replayed game screen. Each
 * test fills the Loader tables first, then opens a tab through its toggle and reads back what was
 * drawn, sent or travelled to. The marker helpers walk a tab's marker area and pass over destroyed
 * children, so they see what the player would see. Tests that check journeys install the recorders
 * before they tap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/RectTransform.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/TeamRecords.pb.h"
#include "ui/core/UILoadingProgress.h"
#include "ui/map/MapTemplates.h"
#include "ui/map/UILocalMap.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

// The map the player is on in these tests. The scene and the role record both have to carry it, as
// the replay's constructor sees to.
constexpr int kMapTabsHere = 5;

// Holds copies, so it stays valid after the tab has dropped the marker it was read from.
struct MapTabsMarker {
  std::string name;
  engine::Vector2 at;
  engine::Color color;
  int size = 0;
};

// The live markers under a tab's marker area, in order.
std::vector<MapTabsMarker> MapTabsMarkers(engine::SceneObject* root) {
  std::vector<MapTabsMarker> found;
  for (engine::Transform* child : root->transform().children()) {
    // A destroyed object may still be listed among the children, so it has to be passed over here.
    if (child->gameObject().destroyed()) continue;
    auto* marker = child->gameObject().GetComponent<UILocalMap_MapMarker>();
    if (!marker) continue;
    // Colour and size are those of the name label, not of the icon.
    found.push_back({marker->UIText_Name->text(), child->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition,
                     marker->UIText_Name->color, marker->UIText_Name->fontSize});
  }
  return found;
}

std::vector<std::string> MapTabsNames(engine::SceneObject* root) {
  std::vector<std::string> names;
  for (const MapTabsMarker& m : MapTabsMarkers(root)) names.push_back(m.name);
  return names;
}

// Returns null when no live marker bears exactly this name. Callers click the result straight
// away, so the name has to be on screen.
engine::Button* MapTabsButton(engine::SceneObject* root, const std::string& name) {
  for (engine::Transform* child : root->transform().children()) {
    auto* marker = child->gameObject().GetComponent<UILocalMap_MapMarker>();
    if (marker && !child->gameObject().destroyed() && marker->UIText_Name->text() == name) return marker->UIButton.get();
  }
  return nullptr;
}

// Fills in only the name; the other fields of the record keep their defaults.
void MapTabsSetMap(int code, const char* name) {
  Config::Map record;
  record.Name = name;
  Loader::Maps.Set(code, record);
}

// A replayed game screen on map 5 with its map window open on the local map.
struct MapTabsReplay : testing::HudReplay {
  std::vector<int> wentToMap;
  std::vector<std::pair<int, int>> wentToNPC;

  MapTabsReplay() {
    // The templates come first, because the window shown below is made from them.
    RegisterMapTemplates();
    MapTabsSetMap(kMapTabsHere, "Nam Phong");
    w.scene().MapCode = kMapTabsHere;
    w.role->set_mapcode(kMapTabsHere);
    zone().ShowWorldNavigationWindow();
    w.Step();
  }
  UILocalMap& window() const { return *zone().UILocalMap.Get(); }
  // A tap on the tab's switch.
  void Open(const char* toggle) {
    auto* t = window().gameObject().Find(toggle)->GetComponent<engine::Toggle>();
    // ASSERT_TRUE returns from this helper only: a refused tap is recorded as a failure, but the
    // calling test goes on.
    ASSERT_TRUE(t->Click());
    w.Step();
  }
  // The window's travels are recorded.
  void RecordTravel() {
    // These replace the callbacks the tabs held, so a tap leaves its map code, or its map and NPC
    // pair, in the vectors. They capture this, so the replay must not be moved afterwards.
    window().SetGoToMap([this](int code) { wentToMap.push_back(code); });
    window().SetGoToNPC([this](int map, int npc) { wentToNPC.emplace_back(map, npc); });
  }
};

// Doubles as the marker template's own colour and as the fallback for an owner colour that cannot
// be read.
const engine::Color kMapTabsWhite{1, 1, 1, 1};

TEST(UILocalMapTabsTest, TheWorldTabMarksTheCurrentMapAndItsAreasListPlacesAndWayPorts) {
  MapTabsReplay r;
  // Map 21 gets a record while 404 and 999 get none; those two produce the "Chưa rõ" names below.
  MapTabsSetMap(21, "Tương Dương");
  auto world = std::make_shared<WorldMapXML>();
  // Area 1 receives a view further down and area 9 does not, which is the case LoadArea(9) needs.
  world->WorldMap.Areas = {{1, "Miền Bắc", 320, 180}, {9, "Hư không", 10, 10}};
  world->WorldMap.Places = {{kMapTabsHere, "icon_city", 300, 160, WorldMapXML::PlaceType::City},
                            {404, "icon_village", 40, 50, static_cast<WorldMapXML::PlaceType>(7)}};
  WorldMapXML::Area north;
  north.ID = 1;
  north.Places = {{21, "icon_faction", 120, 300, WorldMapXML::PlaceType::Faction}};
  north.WayPorts = {{21, 250, 460}, {999, 30, 40}};
  world->Areas = {north};
  Loader::WorldMap = world;
  r.RecordTravel();
  r.Open("UIToggle_WorldMap");
  UILocalMap_WorldMapTab& tab = *r.window().UIWorldMapTab;
  // The tabs exclude one another: opening the world tab has to switch the local map off.
  EXPECT_FALSE(r.window().UILocalMapTab->gameObject().activeSelf());
  std::vector<MapTabsMarker> shown = MapTabsMarkers(tab.UI_MarkerRoot.get());
  // Two areas and two places, areas first: indexes 0 and 1 are areas, 2 and 3 are places.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].name, "Miền Bắc");
  EXPECT_EQ(shown[0].at, (engine::Vector2{320, 180}));
  // A city is blue at 24; a kind beyond the table keeps the template's look; an unknown map is "Chưa rõ".
  EXPECT_EQ(shown[2].name, "Nam Phong");
  // 0x33 / 255 is 0.2 and 0xbe / 255 about 0.745; green and blue would show up swapped if the
  // channels were read in another order.
  EXPECT_EQ(shown[2].color, (engine::Color{0x33 / 255.f, 0xbe / 255.f, 1, 1}));
  EXPECT_EQ(shown[2].size, 24);
  EXPECT_EQ(shown[3].name, "Chưa rõ");
  EXPECT_EQ(shown[3].color, kMapTabsWhite);
  EXPECT_EQ(shown[3].size, 14);
  // The place of the map the player is on carries the mark.
  ASSERT_TRUE(tab.UIImage_CurrentPosition->activeSelf());
  EXPECT_EQ(tab.UIImage_CurrentPosition->GetComponent<engine::RectTransform>()->anchoredPosition,
            (engine::Vector2{300, 160}));

  // Taps: a known map is travelled to with the notice; one the table lacks does nothing.
  ASSERT_TRUE(MapTabsButton(tab.UI_MarkerRoot.get(), "Nam Phong")->Click());
  ASSERT_TRUE(MapTabsButton(tab.UI_MarkerRoot.get(), "Chưa rõ")->Click());
  EXPECT_EQ(r.wentToMap, (std::vector<int>{kMapTabsHere}));
  EXPECT_EQ(r.Notifications().back(), "Dịch chuyển đến Nam Phong!");

  // An area: its places and way ports; the mark goes, no place being on this map.
  ASSERT_TRUE(MapTabsButton(tab.UI_MarkerRoot.get(), "Miền Bắc")->Click());
  r.w.Step();
  // The place comes first, then the two way ports with "Đến " in front of the map name. Comparing
  // the whole list also shows that the world's markers are gone.
  EXPECT_EQ(MapTabsNames(tab.UI_MarkerRoot.get()),
            (std::vector<std::string>{"Tương Dương", "Đến Tương Dương", "Đến Chưa rõ"}));
  EXPECT_FALSE(tab.UIImage_CurrentPosition->activeSelf());
  // An area without a view leaves the tab empty.
  tab.LoadArea(9);
  r.w.Step();
  EXPECT_TRUE(MapTabsNames(tab.UI_MarkerRoot.get()).empty());

  // Shown again it starts from the world; hidden, it keeps nothing.
  r.Open("UIToggle_CrossServerMap");
  EXPECT_TRUE(MapTabsNames(tab.UI_MarkerRoot.get()).empty());
  EXPECT_FALSE(tab.UIImage_CurrentPosition->activeSelf());
  r.Open("UIToggle_WorldMap");
  // Four markers again, not the empty view of area 9 that was loaded last: opening the tab resets
  // it to the world.
  EXPECT_EQ(MapTabsNames(tab.UI_MarkerRoot.get()).size(), 4u);
  EXPECT_TRUE(tab.UIImage_CurrentPosition->activeSelf());
}

TEST(UILocalMapTabsTest, CrossServerMapsAreColouredByKindAndLeadToTheirNPC) {
  MapTabsReplay r;
  auto cross = std::make_shared<CrossServerMapXML>();
  // The last two values of an entry are the map and the NPC to go to: 21 and 3003 come back as the
  // pair {21, 3003} after the tap.
  cross->Maps = {{"Chiến trường", "icon_battle", 240, 180, WorldMapXML::PlaceType::OutMap, 1, 3002},
                 {"Đảo lạ", "icon_village", 460, 390, static_cast<WorldMapXML::PlaceType>(7), 21, 3003}};
  Loader::CrossServerMap = cross;
  r.RecordTravel();
  r.Open("UIToggle_CrossServerMap");
  UILocalMap_CrossServerMapTab& tab = *r.window().UICrossServerMapTab;
  std::vector<MapTabsMarker> shown = MapTabsMarkers(tab.UI_MarkerRoot.get());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].color, kMapTabsWhite);
  // White is also the template's colour, so it is the size, 34 against 14, that shows the kind was
  // applied.
  EXPECT_EQ(shown[0].size, 34);
  EXPECT_EQ(shown[0].at, (engine::Vector2{240, 180}));
  EXPECT_EQ(shown[1].size, 14) << "kind 7 keeps the template's size";
  ASSERT_TRUE(MapTabsButton(tab.UI_MarkerRoot.get(), "Đảo lạ")->Click());
  EXPECT_EQ(r.wentToNPC, (std::vector<std::pair<int, int>>{{21, 3003}}));
  r.Open("UIToggle_LocalMap");
  // Leaving the tab drops its markers, as the world tab does.
  EXPECT_TRUE(MapTabsNames(tab.UI_MarkerRoot.get()).empty());
}

// Builds one entry of the owner list. The type selects the node's icon, and the tax is shown as a
// percentage, 5 as "5%".
GuildWarMiniMap MapTabsOwner(int guild, const char* name, int map, const char* color, int type, int tax) {
  GuildWarMiniMap owner;
  owner.set_guildid(guild);
  owner.set_guildname(name);
  owner.set_mapid(map);
  owner.set_hexcolor(color);
  owner.set_maptype(type);
  owner.set_tax(tax);
  return owner;
}

// The position follows from the map number, so it can be checked without a table: map 105 sits at
// {105, 210}. A fight value of -1 means that no fight map is open.
void MapTabsColony(int map, const char* type, int fight, int star) {
  ColonyMapXML colony;
  colony.MapID = map;
  colony.Type = type;
  colony.MapFightID = fight;
  colony.Star = star;
  colony.PosX = map;
  colony.PosY = 2 * map;
  Loader::ColonyMaps.Set(map, colony);
}

TEST(UILocalMapTabsTest, TheColonyTabAsksEachTimeAndDrawsOwnersLegendAndFrames) {
  MapTabsReplay r;
  // The fight map is map + 1000 and the stars are map - 101, so 101 has fight map 1101 and no
  // stars, while 104 has three. Only 104 is a village.
  for (int map : {101, 102, 103, 104}) MapTabsColony(map, map == 104 ? "village" : "field", map + 1000, map - 101);
  MapTabsColony(105, "field", -1, 2);
  // 1104, the fight map of 104, gets no record, and the frame of 104 is expected to leave that
  // text empty.
  for (int map : {101, 102, 103, 104, 105, 1101, 1102, 1103}) MapTabsSetMap(map, ("Bản đồ " + std::to_string(map)).c_str());
  r.Open("UIToggle_ColonyMap");
  UILocalMap_ColonyMapTab& tab = *r.window().UIColonyMapTab;
  UILocalMap_ColonyMapTab_MapInfoFrame& frame = *tab.UIMapInfoFrame;
  ASSERT_EQ(r.w.SentOf(TCPGameServerCmds::CMD_RB_GETTERRORY_DATA).size(), 1u);
  EXPECT_EQ(r.w.SentOf(TCPGameServerCmds::CMD_RB_GETTERRORY_DATA)[0].payload, "");
  // The progress display stays up until the answer arrives; it is checked again after Receive.
  EXPECT_TRUE(r.canvas->UILoadingProgress->Visible());
  // The nodes exist before any answer, since they come from the colony table and not from the
  // owner list.
  ASSERT_NE(tab.FindNode(105), nullptr);
  EXPECT_EQ(tab.FindNode(105)->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition,
            (engine::Vector2{105, 210}));

  // Unowned: the frame says what the tables know.
  tab.FindNode(104)->Click();
  EXPECT_TRUE(frame.gameObject().activeSelf());
  EXPECT_EQ(frame.UIText_MapName->text(), "Bản đồ 104");
  // With no owner entry, the text follows the table's "village".
  EXPECT_EQ(frame.UIText_Type->text(), "Tân thủ thôn");
  EXPECT_EQ(frame.UIText_FightMap->text(), "");
  EXPECT_EQ(frame.UI_StarRoot->transform().children().size(), 3u);

  // One guild owns three territories, another one; an entry without a node is skipped.
  const std::vector<GuildWarMiniMap> owners = {
      MapTabsOwner(7, "Thiên Long", 101, "#ff0000", 1, 5), MapTabsOwner(8, "Hắc Phong", 102, "xanh", 3, 10),
      MapTabsOwner(7, "Thiên Long", 103, "#00ff00", 0, 5), MapTabsOwner(7, "Thiên Long", 999, "#0000ff", 2, 5),
      MapTabsOwner(7, "Thiên Long", 105, "#ff0000", 5, 5)};
  r.Receive(TCPGameServerCmds::CMD_RB_GETTERRORY_DATA, testing::ListPayload(owners));
  EXPECT_FALSE(r.canvas->UILoadingProgress->Visible());
  std::vector<std::string> legend;
  for (engine::Transform* row : tab.UI_GuildListRoot->transform().children()) {
    if (!row->gameObject().destroyed()) legend.push_back(row->gameObject().GetComponentInChildren<engine::Label>()->text());
  }
  // One row per guild, in order of first appearance: Thiên Long has four entries but a single row.
  EXPECT_EQ(legend, (std::vector<std::string>{"Thiên Long", "Hắc Phong"}));
  // Kept until the end of the test, where its address shows whether reopening reuses the node.
  UILocalMap_ColonyMapTab_NodeInfo& main = *tab.FindNode(101);
  EXPECT_EQ(main.Color(), (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(main.UIImage_MainCity->gameObject().activeSelf());
  EXPECT_FALSE(main.UIImage_Colony->gameObject().activeSelf());
  UILocalMap_ColonyMapTab_NodeInfo& attacked = *tab.FindNode(102);
  EXPECT_EQ(attacked.Color(), kMapTabsWhite) << "an unreadable colour is white";
  EXPECT_TRUE(attacked.UIImage_Attack->gameObject().activeSelf());
  EXPECT_TRUE(attacked.UI_DisputeAnimation->activeSelf());
  UILocalMap_ColonyMapTab_NodeInfo& near = *tab.FindNode(105);
  EXPECT_TRUE(near.UIImage_Nearby->gameObject().activeSelf());
  EXPECT_FALSE(near.UI_DisputeAnimation->activeSelf());
  // The owner's colour is "#ff0000", so a tinted icon would be red here.
  EXPECT_EQ(near.UIImage_Nearby->color, kMapTabsWhite) << "the nearby icon is not tinted";

  // Each of the guild's territories counts them all (the skipped one too).
  for (int map : {101, 103}) {
    SCOPED_TRACE(map);
    tab.FindNode(map)->Click();
    EXPECT_EQ(frame.UIText_Owner->text(), "Thiên Long");
    // Guild 7 has entries for 101, 103, 999 and 105, hence 4, although 999 has no node.
    EXPECT_EQ(frame.UIText_ColonyCount->text(), "4");
    EXPECT_EQ(frame.UIText_Tax->text(), "5%");
    EXPECT_EQ(frame.UIText_FightMap->text(), "Bản đồ " + std::to_string(map + 1000));
    // Both maps are "field" in the table; the owner entry's type 1 is what makes 101 a main city.
    EXPECT_EQ(frame.UIText_Type->text(), map == 101 ? "Thành chính" : "Dã ngoại");
    // The count below takes in every child, destroyed or not, so the previous frame's stars need a
    // step to leave the list.
    r.w.Step();
    EXPECT_EQ(frame.UI_StarRoot->transform().children().size(), map == 101 ? 0u : 2u) << "its stars";
  }

  // A territory without a fight map: "Chưa mở", no owner lines, and the go-to button refuses.
  tab.FindNode(105)->Click();
  EXPECT_EQ(frame.UIText_FightMap->text(), "Chưa mở");
  // The list does name an owner for 105, yet the lines stay empty: the missing fight map decides.
  EXPECT_EQ(frame.UIText_Owner->text(), "");
  EXPECT_EQ(frame.UIText_ColonyCount->text(), "");
  ASSERT_TRUE(frame.UIButton_GoTo->Click());
  EXPECT_EQ(r.Notifications().back(), "Bản đồ này chưa mở tranh đoạt!");
  EXPECT_TRUE(r.window().Visible());
  // With a fight map: the frame and the window close for the journey.
  tab.FindNode(101)->Click();
  ASSERT_TRUE(frame.UIButton_GoTo->Click());
  EXPECT_FALSE(frame.gameObject().activeSelf());
  EXPECT_FALSE(r.window().Visible());

  // Shown again: the same nodes, a new query; the last list stays until answered.
  r.zone().ShowWorldNavigationWindow();
  r.w.Step();
  // No toggle is tapped this time. The colony tab is still the chosen one, so showing the window
  // is enough to send the second query.
  EXPECT_EQ(r.w.SentOf(TCPGameServerCmds::CMD_RB_GETTERRORY_DATA).size(), 2u);
  EXPECT_EQ(&*tab.FindNode(101), &main);
  // All five entries are kept, including the one for map 999.
  EXPECT_EQ(tab.Data.size(), owners.size());
}

TEST(UILocalMapTabsTest, AColonyNodeShowsOneIconPerKind) {
  MapTabsReplay r;
  // No owner list is needed, as the kind is set on the node directly.
  MapTabsColony(101, "field", 1101, 0);
  r.Open("UIToggle_ColonyMap");
  UILocalMap_ColonyMapTab_NodeInfo& node = *r.window().UIColonyMapTab->FindNode(101);
  const struct {
    int type;
    int icon;  // index into the icons below; -1 none
    // Types 4 and 5 share icon 4 and differ only in the dispute animation. Type 6 has icon -1,
    // which no index equals, so all five icons must be off.
    bool dispute;
  } cases[] = {{0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 3, true}, {4, 4, true}, {5, 4, false}, {6, -1, false}};
  const engine::Handle<engine::Image>* icons[] = {&node.UIImage_Colony, &node.UIImage_MainCity, &node.UIImage_Village,
                                                  &node.UIImage_Attack, &node.UIImage_Nearby};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The same node goes through all the cases, so each one also checks that the icon of the case
    // before was switched off.
    node.SetMapType(c.type);
    for (int i = 0; i < 5; ++i) EXPECT_EQ((*icons[i])->gameObject().activeSelf(), i == c.icon) << i;
    EXPECT_EQ(node.UI_DisputeAnimation->activeSelf(), c.dispute);
  }
}

TEST(UILocalMapTabsTest, TheColonyGoToTravelsToTheFightMapAndEndsTheAutomaticPlayThere) {
  MapTabsReplay r;
  MapTabsColony(101, "field", kMapTabsHere, 0);  // the fight is on the current map: no travel
  r.Open("UIToggle_ColonyMap");
  UILocalMap_ColonyMapTab& tab = *r.window().UIColonyMapTab;
  // Sets up a quest and a path in progress; the checks after the tap expect the go-to button to
  // have ended both.
  AutoQuest::Instance()->TaskDbID = 1;
  AutoPathManager::Instance()->currentPaths = std::vector<std::int32_t>{kMapTabsHere};
  tab.FindNode(101)->Click();
  ASSERT_TRUE(tab.UIMapInfoFrame->UIButton_GoTo->Click());
  EXPECT_FALSE(AutoQuest::Instance()->IsAutoQuesting());
  EXPECT_FALSE(AutoPathManager::Instance()->IsAutoPathing());
  // The window closes even though the player is already on the fight map.
  EXPECT_FALSE(r.window().Visible());
}

}  // namespace
}  // namespace game
