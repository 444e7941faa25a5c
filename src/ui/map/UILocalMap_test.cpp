/*
 * Opens the map window through PlayZone in two fixtures and checks what it shows and which
 * commands it sends. LocalMapWalkWorld builds a small map with one NPC, one zone and one training
 * area, so taps, typed cells, markers and travels can be traced to exact coordinates.
 * LocalMapReplay puts the window in a replayed session, where time is stepped and server packets
 * are fed in by hand. Both register the map templates before the window is opened, and the tests
 * also set shared state such as Global::Data and the automatic play's singletons directly.
 */
#include "ui/map/UILocalMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/Asset.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/map/MapTemplates.h"
#include "ui/map/UILocalMap_CrossServerMapTab.h"
#include "ui/map/UILocalMap_WorldMapTab.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "world/InputTestSupport.h"
#include "world/combat/SkillManager.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The map record, the scene and the leader's role data all get this code, so the window finds the
// record, and travel to this code counts as already arrived.
constexpr int kLocalMapCode = 5;

// The markers of one kind under the marker area, by name.
std::vector<std::string> LocalMapMarkers(const UILocalMap_LocalMapTab& tab, const std::string& tag) {
  std::vector<std::string> names;
  for (engine::Transform* child : tab.UI_LocalMapInfoRoot->transform().children()) {
    auto* marker = child->gameObject().GetComponent<UILocalMap_LocalMapTab_PointInfo>();
    // The marker's Tag tells its kind. Objects marked destroyed may still be listed as children,
    // so they are skipped, or a redraw would count old markers beside new ones.
    if (marker && !child->gameObject().destroyed() && marker->Tag == tag) names.push_back(marker->Name());
  }
  return names;
}

std::size_t LocalMapQuestIcons(const UILocalMap_LocalMapTab& tab) {
  // Counts the children of the quest icon root that are not destroyed, whatever icon they show.
  return static_cast<std::size_t>(std::count_if(tab.UI_TaskStateRoot->transform().children().begin(),
                                                tab.UI_TaskStateRoot->transform().children().end(),
                                                [](engine::Transform* t) { return !t->gameObject().destroyed(); }));
}

// The input world's open map, known to the map table, with the map window's templates; the map
// picture is 1/10 of the map.
struct LocalMapWalkWorld : testing::InputWorld {
  std::shared_ptr<engine::Sprite> picture =
      std::make_shared<engine::Sprite>("Minimap", nullptr, engine::PixelRect{0, 0, 128, 64}, 0.f, 0.f);

  // The order matters: the templates, the map record and the point lists must be in place before
  // the window opens, because it draws from them. The picture is handed to the open window
  // afterwards, and the step lets the window settle before a test reads it.
  LocalMapWalkWorld() {
    RegisterMapTemplates();
    Config::Map record;
    record.Name = "Nam Phong";
    record.Width = kMapCellsX * GMapData::kCellSize;
    record.Height = kMapCellsY * GMapData::kCellSize;
    Loader::Maps.Set(kLocalMapCode, record);
    scene->MapCode = kLocalMapCode;
    leader->RoleData->set_mapcode(kLocalMapCode);
    map->NpcList = GMapData::NamedPoints{{"Lão Trương", Point(300, 200)}};
    map->Zone = GMapData::NamedPoints{{"Vùng", Point(50, 50)}};
    // Left empty on purpose: the marker test expects no teleport markers from it.
    map->Teleport = GMapData::NamedPoints{};
    map->MonsterList = GMapData::NamedPoints{{"Bãi sói", Point(600, 400)}};
    zone().ShowWorldNavigationWindow();
    window().SetLocalMapSprite(engine::AssetHandle<engine::Sprite>(picture));
    Step(0.02f);
  }
  ~LocalMapWalkWorld() { picture->Destroy(); }
  PlayZone& zone() const { return *PlayZone::GlobalPlayZone(); }
  UILocalMap& window() const { return *zone().UILocalMap.Get(); }
  UILocalMap_LocalMapTab& tab() const { return *window().UILocalMapTab; }
  // Types a cell, not a world position, and presses the go button. A failed ASSERT here leaves
  // only this helper, and the calling test goes on.
  void Type(const char* x, const char* y) {
    tab().UIInput_PosX->SetText(x);
    tab().UIInput_PosY->SetText(y);
    ASSERT_TRUE(tab().UIButton_GoToPos->Click());
  }
  // The destination flag's place in picture units, a tenth of the world position: a walk to (300,
  // 200) puts it at (30, 20).
  engine::Vector2 Flag() const {
    return tab().UIImage_DestinationIcon->GetComponent<engine::RectTransform>()->anchoredPosition;
  }
};

TEST(UILocalMapTest, ConversionsFollowThePictureAndAnEmptyPictureNeitherWalksNorScrolls) {
  LocalMapWalkWorld world;
  UILocalMap_LocalMapTab& tab = world.tab();
  // The map is 1280 by 640 and the picture 128 by 64, so each axis scales by 10 and the two
  // conversions undo each other.
  EXPECT_EQ(tab.WorldToPicture({640, 320}), (engine::Vector2{64, 32}));
  EXPECT_EQ(tab.PictureToWorld({64, 32}), (engine::Vector2{640, 320}));
  EXPECT_EQ(tab.UIImage_LocalMapImage->gameObject().GetComponent<engine::RectTransform>()->sizeDelta, (engine::Vector2{128, 64}));
  // The leader at (100, 100) is at (10, 10) on the picture.
  EXPECT_EQ(tab.UIImage_LeaderIcon->GetComponent<engine::RectTransform>()->anchoredPosition, (engine::Vector2{10, 10}));

  // A tap at picture (30, 10) walks to world (300, 100).
  tab.TapPicture({30, 10});
  ASSERT_EQ(world.sentMoves.size(), 1u);
  // Finding the text at position 0 with rfind is a prefix check. Only the target is compared; what
  // follows the space in the sent move is left open.
  EXPECT_EQ(world.sentMoves[0].rfind("300,100 ", 0), 0u) << world.sentMoves[0];
  // 500 lies beyond the picture's width of 128, so the count stays at the one move sent before.
  tab.TapPicture({500, 10});  // outside
  EXPECT_EQ(world.sentMoves.size(), 1u);

  const struct {
    const char* what;
    engine::Vector2 realSize;
    bool picture;
  } cases[] = {{"no picture", {1280, 640}, false}, {"zero map", {0, 0}, true}, {"zero width", {0, 640}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tab.RealMapSize = c.realSize;
    tab.SetLocalMapSprite(c.picture ? engine::AssetHandle<engine::Sprite>(world.picture)
                                    : engine::AssetHandle<engine::Sprite>());
    EXPECT_EQ(tab.WorldToPicture({640, 320}), (engine::Vector2{}));
    EXPECT_EQ(tab.PictureToWorld({64, 32}), (engine::Vector2{}));
    // Scrolling to the leader relies on the same conversion, so without a usable scale the scroll
    // must stay at the origin.
    tab.PointToLeaderPosition();
    EXPECT_EQ(tab.ScrollPosition(), (engine::Vector2{}));
    if (!c.picture) {
      tab.TapPicture({0, 0});
      EXPECT_EQ(world.sentMoves.size(), 1u) << "an empty picture walks nowhere";
    }
  }
  EXPECT_TRUE(world.Notifications().empty());
}

// The rows fall into three groups: text that is no number is refused for its format, a number that
// names no reachable cell is refused as unreachable, and a good cell walks. 2147483647 still fits
// an int, so it belongs to the second group and must be refused without overflowing when cells
// become world units. A leading space and a plus sign are accepted.
TEST(UILocalMapTest, TypedCellsWalkOnlyToAWalkableCellOfTheGrid) {
  const struct {
    const char* x;
    const char* y;
    std::size_t moves;
    const char* told;
  } cases[] = {
      {"12a", "3", 0, "Hãy nhập vào đúng định dạng tọa độ X và Y nơi cần đến."},
      {"", "3", 0, "Hãy nhập vào đúng định dạng tọa độ X và Y nơi cần đến."},
      {"20", "5", 0, "Vị trí này không đến được!"},
      {"2147483647", "5", 0, "Vị trí này không đến được!"},
      {"-3", "5", 0, "Vị trí này không đến được!"},
      {" 15", "+5", 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + "," + c.y);
    // A new world for each row, so moves and notices are counted from zero and the flag of an
    // earlier row can't show through.
    LocalMapWalkWorld world;
    // Makes (20, 5) the unreachable cell. The accepted row aims at (15, 5), which stays walkable.
    world.SetCell(20, 5, 0, 2);
    world.Type(c.x, c.y);
    EXPECT_EQ(world.sentMoves.size(), c.moves);
    EXPECT_EQ(world.Notifications(), c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
    // The flag moves to a blocked cell before it is refused: cell (20, 5) is world (400, 100).
    if (std::string(c.x) == "20") {
      EXPECT_EQ(world.Flag(), (engine::Vector2{40, 10}));
    }
  }
}

// The first half puts the leader in one blocking state at a time and expects no move. Trading and
// being held tell the player why; casting and death refuse silently, hence their empty notice
// lists.
TEST(UILocalMapTest, TheWalkIsRefusedByTheLeaderStateAndMountsAWornHorseFirst) {
  LocalMapWalkWorld world;
  std::shared_ptr<GSprite> leader = world.leader;
  struct Case {
    const char* what;
    std::function<void()> make;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {"stall", [] { Global::Data->StallDataItem.emplace(); }, {"Trong trạng thái bán hàng không thể di chuyển!"}},
      {"held", [leader] { leader->AddSeriesState(Enum::KE_STATE::emSTATE_STUN, 5); },
       {"Đang trong trạng thái bị khống chế, không thể di chuyển!"}},
      {"casting", [] { SkillManager::IsWaitingToUseSkill = true; }, {}},
      {"dead", [leader] { leader->IsDeath = true; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    // Notices pile up over the loop, as all cases share one world. Only those after this count
    // belong to the current case.
    const std::size_t before = world.Notifications().size();
    world.zone().LocalMapWalkTo({300, 100});
    std::vector<std::string> all = world.Notifications();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.notices);
    EXPECT_TRUE(world.sentMoves.empty());
    // Every state is undone after each case, whichever was set, so that a refusal can only come
    // from the case under test.
    Global::Data->StallDataItem.reset();
    leader->RemoveSeriesState(Enum::KE_STATE::emSTATE_STUN);
    SkillManager::IsWaitingToUseSkill = false;
    leader->IsDeath = false;
  }

  // A worn horse not ridden is mounted before the walk; a ridden one is left alone.
  GoodsData& horse = *leader->RoleData->add_goodsdatalist();
  // The equip position is what makes this item a worn horse; the role data is then changed only in
  // whether the leader rides.
  horse.set_using_(static_cast<int>(Enum::KE_EQUIP_POSITION::emEQUIPPOS_HORSE));
  for (bool riding : {false, true}) {
    SCOPED_TRACE(riding);
    leader->RoleData->set_isriding(riding);
    world.sent.clear();
    // The second round aims 20 units further, at (320, 100), so it isn't a repeat of the walk the
    // first round started.
    world.zone().LocalMapWalkTo({300 + (riding ? 20.f : 0.f), 100});
    const int toggle = static_cast<int>(TCPGameServerCmds::CMD_RB_TOGGLE_HORSE_STATE);
    const int move = static_cast<int>(TCPGameServerCmds::CMD_SPR_MOVE);
    // Looks up the first toggle and the first move among the sent commands. While riding, the
    // toggle search ends at end(), so the order is compared only when a toggle is expected.
    auto t = std::find(world.sent.begin(), world.sent.end(), toggle);
    auto m = std::find(world.sent.begin(), world.sent.end(), move);
    ASSERT_NE(m, world.sent.end());
    EXPECT_EQ(t != world.sent.end(), !riding);
    if (!riding) {
      EXPECT_LT(t, m);
    }
  }
}

TEST(UILocalMapTest, TheTabsTravelsEndTheAutomaticPlayOrTalkToTheNPCOnArrival) {
  LocalMapWalkWorld world;
  // Added after the window has opened: GoToNPC looks the NPC up by id, apart from the named list
  // that draws the markers.
  world.map->NpcListByID = GMapData::PointsByID{{7, Point(300, 200)}};
  // The current map needs no travel: the finish at once stops the quest and any travel.
  AutoQuest::Instance()->TaskDbID = 1;
  // The quest and the travel are set running by hand, so the checks after GoToMap can only pass if
  // it ended both.
  AutoPathManager::Instance()->currentPaths = std::vector<std::int32_t>{kLocalMapCode};
  world.window().UIWorldMapTab->GoToMap(kLocalMapCode);
  EXPECT_FALSE(world.window().Visible());
  EXPECT_FALSE(AutoQuest::Instance()->IsAutoQuesting());
  EXPECT_FALSE(AutoPathManager::Instance()->IsAutoPathing());

  // The NPC of this map is walked to, then talked to: none of that id in view says so.
  world.window().UICrossServerMapTab->GoToNPC(kLocalMapCode, 7);
  ASSERT_EQ(world.sentMoves.size(), 1u);
  EXPECT_EQ(world.sentMoves[0].rfind("300,200 ", 0), 0u) << world.sentMoves[0];
  // Set again because the first part stopped the quest. This time it must end on arrival, not when
  // the walk starts.
  AutoQuest::Instance()->TaskDbID = 1;
  // Steps until the leader stands still, at most 40 times 0.1 s, so a walk that never ends fails
  // the checks instead of hanging the test.
  for (int i = 0; i < 40 && world.leader->IsMoving; ++i) world.Step(0.1f);
  EXPECT_FALSE(AutoQuest::Instance()->IsAutoQuesting());
  EXPECT_EQ(world.Notifications().back(), "Không tìm thấy NPC tương ứng!");
}

TEST(UILocalMapTest, MarkersQuickLocationsTeammatesAndTheLocation) {
  LocalMapWalkWorld world;
  UILocalMap_LocalMapTab& tab = world.tab();
  UILocalMap& window = world.window();
  // The expected names come from the fixture's lists, and MonsterList appears under the tag
  // TrainArea.
  EXPECT_EQ(LocalMapMarkers(tab, "NPC"), (std::vector<std::string>{"Lão Trương"}));
  EXPECT_EQ(LocalMapMarkers(tab, "TrainArea"), (std::vector<std::string>{"Bãi sói"}));
  EXPECT_EQ(LocalMapMarkers(tab, "Zone"), (std::vector<std::string>{"Vùng"}));
  EXPECT_TRUE(LocalMapMarkers(tab, "Teleport").empty());
  // The location shows the leader's cell, not the world position: (100, 100) with cells of 20
  // units is (5,5).
  EXPECT_EQ(window.UIText_CurrentLocation->text(),
            "<color=#00ff00>Nam Phong</color> <color=#fcff2e>(5,5)</color>");

  // Groups for NPCs and training areas only: none for an empty list, never one for zones.
  std::vector<UILocalMap_TabItem*> groups;
  for (engine::Transform* child : window.UI_QuickLocationRoot->transform().children()) {
    if (auto* g = child->gameObject().GetComponent<UILocalMap_TabItem>(); g && !child->gameObject().destroyed())
      groups.push_back(g);
  }
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->Text(), "NPC");
  EXPECT_EQ(groups[1]->Text(), "Bãi train");
  // A group starts folded with the down arrow; its toggle both opens the list and turns the arrow
  // up.
  EXPECT_FALSE(groups[0]->UI_ItemRoot->activeSelf());
  EXPECT_EQ(groups[0]->UIImage_Arrow->SpriteName, "Right_Icon_Xuong");
  groups[0]->UIToggle->SetIsOn(true);
  EXPECT_TRUE(groups[0]->UI_ItemRoot->activeSelf());
  EXPECT_EQ(groups[0]->UIImage_Arrow->SpriteName, "Right_Icon_Len");
  // Choosing the NPC goes to its place.
  auto* entry = groups[0]->UI_ItemRoot->transform().children().at(0)->gameObject().GetComponent<engine::Button>();
  ASSERT_TRUE(entry && entry->Click());
  ASSERT_EQ(world.sentMoves.size(), 1u);
  EXPECT_EQ(world.sentMoves[0].rfind("300,200 ", 0), 0u) << world.sentMoves[0];
  EXPECT_EQ(world.Flag(), (engine::Vector2{30, 20}));

  // Teammates: only others on the leader's map.
  const struct {
    std::int64_t id;
    int map;
    // Id 1 is the leader's own and map 9 is another map, so only the second row may get a marker.
    // All three share one position, which therefore can't be the reason a mate is left out.
    const char* name;
  } mates[] = {{1, kLocalMapCode, "Tôi"}, {2, kLocalMapCode, "Bạn"}, {3, 9, "Xa"}};
  for (const auto& m : mates) {
    RoleDataMini& mate = Global::Data->Teammates.emplace_back();
    mate.set_roleid(m.id);
    mate.set_mapcode(m.map);
    mate.set_rolename(m.name);
    mate.set_posx(200);
    mate.set_posy(100);
  }
  window.RefreshTeamMembers();
  EXPECT_EQ(LocalMapMarkers(tab, "Teammate"), (std::vector<std::string>{"Bạn"}));
}

// The game screen of a replayed session with the map window open.
struct LocalMapReplay : testing::HudReplay {
  // The step after opening gives the window the frame in which its first monster query is sent;
  // the query test counts that one from the start.
  LocalMapReplay() {
    RegisterMapTemplates();
    zone().ShowWorldNavigationWindow();
    w.Step();
  }
  UILocalMap* window() const { return zone().UILocalMap.Get(); }
  // Counts over the whole session, so the tests compare running totals.
  std::size_t Queries() const { return w.SentOf(TCPGameServerCmds::CMD_RB_UPDATE_LOCALMAP_MONSTER).size(); }
};

TEST(UILocalMapTest, TheMonsterQueryRunsAtOnceAndEveryTwoSecondsWhileShown) {
  LocalMapReplay r;
  ASSERT_TRUE(r.window());
  UILocalMap& window = *r.window();
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(r.Queries(), 1u);
  // Stops just short of the two-second interval; the four steps after it bring the time to 2.1 s,
  // past it.
  r.w.loop.Steps(38, 0.05f);  // 1.9 s
  EXPECT_EQ(r.Queries(), 1u);
  r.w.loop.Steps(4, 0.05f);
  EXPECT_EQ(r.Queries(), 2u);

  // The answer draws bosses and monsters; an empty one leaves them.
  LocalMapMonsterData wolf, king;
  wolf.set_name("Sói");
  wolf.set_posx(100);
  king.set_name("Vua");
  king.set_isboss(true);
  std::vector<LocalMapMonsterData> monsters{wolf, king};
  window.UpdateSpecialMonsterList(monsters);
  EXPECT_EQ(LocalMapMarkers(*window.UILocalMapTab, "SpecialMonster"), (std::vector<std::string>{"Sói"}));
  EXPECT_EQ(LocalMapMarkers(*window.UILocalMapTab, "SpecialBoss"), (std::vector<std::string>{"Vua"}));
  // An empty payload carries no list, so it must not be taken as a list with no monsters.
  r.Receive(CMD_RB_UPDATE_LOCALMAP_MONSTER, "");
  EXPECT_EQ(LocalMapMarkers(*window.UILocalMapTab, "SpecialBoss"), (std::vector<std::string>{"Vua"}));

  // Closed: hidden, not destroyed, and no more queries.
  ASSERT_TRUE(window.UIButton_Close->Click());
  EXPECT_EQ(r.window(), &window);
  EXPECT_FALSE(window.Visible());
  // Three seconds, longer than the interval, so a timer still running behind the hidden window
  // would show up as a third query.
  r.w.loop.Steps(60, 0.05f);
  EXPECT_EQ(r.Queries(), 2u);
  // Closing a window that is already hidden must also keep the object, because the zone shows the
  // same one again.
  r.zone().CloseWorldNavigationWindow();
  EXPECT_EQ(r.window(), &window);

  // Shown again: the same window, the special markers cleared, a query at once.
  r.zone().ShowWorldNavigationWindow();
  r.w.Step();
  EXPECT_EQ(r.window(), &window);
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(r.Queries(), 3u);
  EXPECT_TRUE(LocalMapMarkers(*window.UILocalMapTab, "SpecialBoss").empty());

  // Entering a place hides it too.
  r.Receive(CMD_PLAY_GAME, "1");
  EXPECT_EQ(r.window(), &window);
  EXPECT_FALSE(window.Visible());
}

TEST(UILocalMapTest, AQuestStateChangeRedrawsTheMarksOfAShownMap) {
  LocalMapReplay r;
  ASSERT_TRUE(r.window());
  UILocalMap_LocalMapTab& tab = *r.window()->UILocalMapTab;
  GMapData& map = *r.w.scene().CurrentMapData;
  map.NpcListByID = GMapData::PointsByID{{77, Point(300, 200)}};
  // The role has to hold a state entry for the NPC and the map has to know its place: the packet
  // then changes the entry, and the icon is drawn at that place.
  NPCTaskState& entry = *r.w.role->add_npctaskstatelist();
  entry.set_npcid(77);
  entry.set_taskstate(0);
  // The payload is the NPC id and its new state. State 1 draws an icon, and state 0 afterwards
  // must remove it.
  r.Receive(CMD_SPR_UPDATENPCSTATE, "77:1");
  r.w.Step();
  EXPECT_EQ(LocalMapQuestIcons(tab), 1u);
  r.Receive(CMD_SPR_UPDATENPCSTATE, "77:0");
  r.w.Step();
  EXPECT_EQ(LocalMapQuestIcons(tab), 0u) << "None has no icon";

  // The leader's move reaches the location text as its cell.
  r.Receive(CMD_SPR_CHANGEPOS, "1:700:300:2");
  // The expected cell is worked out from the session map's own grid size with whole-number
  // division, since this map isn't the fixture map with its 20-unit cells.
  const std::string cell = std::to_string(700 / map.GridSizeX) + "," + std::to_string(300 / map.GridSizeY);
  EXPECT_NE(r.window()->UIText_CurrentLocation->text().find("(" + cell + ")"), std::string::npos)
      << r.window()->UIText_CurrentLocation->text();
}

}  // namespace
}  // namespace game
