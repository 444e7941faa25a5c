// The scene's map: loading the data and grids of a map archive, and the path finding's tests
// before any search.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GridMap.h"
#include "Pack.h"
#include "data/Loader.h"
#include "engine/AtomicFile.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectsManager.h"
#include "shell/RBResourceCrypto.h"
#include "shell/ResetGameState.h"
#include "shell/SampleDataTestSupport.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/GTeleport.h"
#include "world/objects/GSprite.h"
#include "world/testdata/GridTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using V = engine::Vector2;

// ---- FindPath's tests before the search.

struct FindPathCase {
  const char* what;
  V s, t;
  Point mover;  // the mover's cell; (-1, -1): no mover
  std::vector<V> path;
  // FindPath may move both ends, so their values after the call are expected results too.
  V sAfter, tAfter;
  // Whether the case should get as far as creating the path finder, which tells an early refusal
  // from a search that found nothing.
  bool searched;
};

TEST(GSceneFindPathTest, CheapTestsComeFirstAndCorrectTheEnds) {
  // 32 x 32 cells, open; region 2 left of column 20, region 8 from it, a wall between. Labels 6
  // and 7 make one region. (5, 5) and (10, 10) are blocked.
  auto map = testsupport::RandomMap(32, 32, 0, 1);
  // The labels change at column 20, and the wall set next blocks that same column over its full
  // height, so labels and bytes agree that the halves are apart.
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) map->BlurPositions.Set(x, y, x < 20 ? 2 : 8);
  for (int y = 0; y < 32; ++y) map->Obstructions.Set(20, y, 0);
  // Two single cells with labels of their own inside the ground labelled 2; the case between them
  // passes only if 6 and 7 are treated as equal.
  map->BlurPositions.Set(3, 20, 6);
  map->BlurPositions.Set(8, 20, 7);
  map->Obstructions.Set(5, 5, 0);
  map->Obstructions.Set(10, 10, 0);

  // Positions are in world units, the mover in cells of 20 units. In the blocked start row, (105,
  // 105) is cell (5, 5), and the walk starts from the corner of cell (6, 6), which is (120, 120).
  const FindPathCase cases[] = {
      {"apart regions: nothing, no search", {45, 45}, {500, 45}, {2, 2}, {}, {45, 45}, {500, 45}, false},
      {"off the grid: no region", {45, 45}, {-30, 45}, {2, 2}, {}, {45, 45}, {-30, 45}, false},
      {"one cell: both ends, no search", {45, 45}, {50, 55}, {2, 2}, {{45, 45}, {50, 55}}, {45, 45}, {50, 55}, false},
      {"a straight walk", {45, 45}, {205, 45}, {2, 2}, {{45, 45}, {205, 45}}, {45, 45}, {205, 45}, true},
      {"labels 6 and 7: one region", {65, 405}, {165, 405}, {3, 20}, {{65, 405}, {165, 405}}, {65, 405}, {165, 405}, true},
      {"blocked start: the ring's cell corner", {105, 105}, {305, 105}, {5, 5},
       {{120, 120}, {305, 105}}, {120, 120}, {305, 105}, true},
      {"blocked end: the farthest walkable cell from the mover", {45, 205}, {205, 205}, {2, 10},
       {{45, 205}, {180, 200}}, {45, 205}, {180, 200}, true},
      {"blocked end, no mover: nothing", {45, 205}, {205, 205}, {-1, -1}, {}, {45, 205}, {205, 205}, false},
      {"blocked end next to the mover: nothing", {45, 205}, {205, 205}, {9, 10}, {}, {45, 205}, {205, 205}, false},
  };
  for (const FindPathCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case starts without a path finder, so its existence afterwards shows
    // whether this very case searched.
    GScene scene;
    scene.CurrentMapData = map;
    // HasPath and the search for a free cell near the start are not handed a map by FindPath, so
    // the global one is set along with the scene's.
    Global::CurrentMapData = map;
    std::shared_ptr<GSprite> mover;
    if (c.mover.X >= 0) {
      mover = std::make_shared<GSprite>();
      // Puts the mover at the centre of its cell: cell 2 gives 2 * 20 + 10 = 50.
      mover->SetPosX(c.mover.X * 20 + 10);
      mover->SetPosY(c.mover.Y * 20 + 10);
    }
    // Copies, since the call may change them and the table's values are const.
    V s = c.s, t = c.t;
    EXPECT_EQ(scene.FindPath(mover.get(), s, t), c.path);
    EXPECT_EQ(s, c.sAfter);
    EXPECT_EQ(t, c.tAfter);
    EXPECT_EQ(scene.PathFinder != nullptr, c.searched);
  }
  // The global pointer outlives the test and would otherwise hand this map to the next one.
  Global::CurrentMapData.reset();
}

TEST(GSceneFindPathTest, AWalkRoundAWallTurnsAtCellCorners) {
  auto map = testsupport::RandomMap(16, 16, 0, 1);
  // Blocks column 6 in rows 0 to 9 only. The ends lie in cells (2, 2) and (10, 2) on either side,
  // so a walk has to go down to row 10 or beyond to get across.
  for (int y = 0; y < 10; ++y) map->Obstructions.Set(6, y, 0);
  Global::CurrentMapData = map;
  GScene scene;
  scene.CurrentMapData = map;
  V s{45, 45}, t{205, 45};
  // No mover is needed, because it is used only when the end cell is blocked.
  std::vector<V> path = scene.FindPath(nullptr, s, t);
  // Both ends and at least one turn; a path of two points would cross the wall.
  ASSERT_GE(path.size(), 3u) << "round the wall's end";
  EXPECT_EQ(path.front(), s);
  EXPECT_EQ(path.back(), t);
  // The ends are left out because they keep their exact positions, here 45 and 205, which are not
  // multiples of 20. The turns between them are cell corners and must be.
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    EXPECT_EQ(static_cast<int>(path[i].x) % 20, 0);
    EXPECT_EQ(static_cast<int>(path[i].y) % 20, 0);
  }
  Global::CurrentMapData.reset();
}

// A target the region labels join to the start but the bytes wall in: the search stops at the
// scene's limit instead of closing every cell of the map, and says so once per map.
TEST(GSceneFindPathTest, ASearchTheLabelsAllowButTheBytesCutOffStopsAtTheLimit) {
  engine::CapturedLog log("scene_search_limit");
  // 1024 x 512 open cells, all in one region: twice the limit's cells.
  constexpr int kW = 1024, kH = 512;
  auto map = std::make_shared<GMapData>();
  std::string why;
  ASSERT_TRUE(map->SizeGrids(kW * GMapData::kCellSize, kH * GMapData::kCellSize, kW, kH, why)) << why;
  // Byte 1 marks an open cell. The labels are not touched, so HasPath has nothing to tell the
  // targets from the rest and the search has to run.
  map->Obstructions.FillColumnMajor(std::vector<std::uint8_t>(static_cast<std::size_t>(kW) * kH, 1));
  // Blocks the eight cells around c but not c itself. A blocked target would be refused before the
  // search, as there is no mover to find a replacement for it.
  auto wallIn = [&](Point c, std::uint8_t byte) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx || dy) map->Obstructions.Set(c.X + dx, c.Y + dy, byte);
  };
  wallIn({1000, 500}, 0);
  wallIn({1000, 20}, 0);
  Global::CurrentMapData = map;
  GScene scene;
  scene.CurrentMapData = map;
  auto centre = [](Point c) { return V{c.X * 20.f + 10, c.Y * 20.f + 10}; };

  // Both targets go through one scene and so one path finder, which is what lets the second run
  // show that the warning is not repeated.
  for (Point target : {Point{1000, 500}, Point{1000, 20}}) {
    SCOPED_TRACE(::testing::Message() << "to " << target.X << "," << target.Y);
    V s = centre({10, 10}), t = centre(target);
    EXPECT_TRUE(scene.FindPath(nullptr, s, t).empty());
    ASSERT_TRUE(scene.PathFinder);
    // An empty path alone would not tell a search that gave up from one that ran out of cells.
    EXPECT_TRUE(scene.PathFinder->Stopped());
    // The search stops on the first closed cell beyond the limit, hence one more than the limit:
    // 262145 closed cells for a limit of 262144.
    EXPECT_EQ(scene.PathFinder->CloseNodeCounter(), PathFinderFast::kSceneSearchLimit + 1);
  }
  const std::string warnings = log.Text("Warning");
  EXPECT_NE(warnings.find("Path search from (10, 10) to (1000, 500) gave up after 262145 closed cells"),
            std::string::npos)
      << warnings;
  EXPECT_EQ(warnings.find("(1000, 20)"), std::string::npos) << "one line a map";

  // Opened, the same walk across the map is found well within the limit.
  map->Obstructions.Set(999, 500, 1);
  // The cell opened above is the left neighbour of the first target. The path finder is not
  // rebuilt, so this walk also shows that it reads the map's current bytes and not a copy.
  V s = centre({10, 10}), t = centre({1000, 500});
  const std::vector<V> path = scene.FindPath(nullptr, s, t);
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.back(), t);
  // Two searches before this one were stopped, so the flag has to be cleared when a new search
  // begins.
  EXPECT_FALSE(scene.PathFinder->Stopped());
  // The distance is about 990 columns, so a search led well by its estimate closes a small part of
  // the map's 524288 cells.
  EXPECT_LT(scene.PathFinder->CloseNodeCounter(), 10000);
  Global::CurrentMapData.reset();
}

// ---- LoadMapData.

struct LoadMapDataTest : ::testing::Test {
  // Prepares what LoadMapData expects to find: the resource key, a registry for the gates, and the
  // loaded tables for maps, monsters and NPCs.
  LoadMapDataTest() {
    engine::Log::SetEcho(false);
    RBResourceCrypto::SetKey(testsupport::SampleResourceKey());
    // The registry belongs to the loop's scene; the fixture keeps only a plain pointer to it.
    registry = loop.scene().CreateObject("RBObjectsManager")->AddComponent<RBObjectsManager>();
    // Sets up the render entry for the one object type these tests register.
    registry->Renders = {{GSpriteTypes::Teleport, 10, true}};
    loop.Step();
    for (auto [file, load] : {std::pair{"MapConfig.xml", &Loader::LoadMapConfig}, {"Monster.xml", &Loader::LoadMonsters},
                              {"Npc.xml", &Loader::LoadNPCs}})
      EXPECT_TRUE(testsupport::LoadSampleConfigFile(file, load));
  }
  // Game state and the log's echo are shared by the whole process, so both are put back for the
  // tests that follow.
  ~LoadMapDataTest() override {
    ResetGameState();
    engine::Log::SetEcho(true);
  }

  engine::ApplicationConfig Config() {
    engine::ApplicationConfig c;
    // Archives written by MakeArchive land here, while maps without such an archive come from the
    // built-in sample data.
    c.persistentDataPath = dir.path();
    c.builtInDataPath = testsupport::SampleData();
    return c;
  }

  // A map archive under the persistent folder, which comes before the sample's: the entries of a
  // small map of code 1 (as BacSon names them), changed by `edit`.
  void MakeArchive(const std::map<std::string, std::string>& edits) {
    // The teleport rows cover one outcome each: codes 1 and 5 become gates, -1 yields no gate, 3
    // leads to map 999 which has no record, and 2147483000 gives an id that is too large. The NPC
    // rows likewise include one without VisibleOnMinimap and one with the value 2, both of which
    // must stay hidden.
    std::map<std::string, std::string> entries = {
        {"MapSetting.xml", engine::ReadWholeFile(testsupport::Repository() / "src/data/testdata/MapSetting.xml")},
        {"obstruction.xml",
         R"(<Obstruction MapWidth="200" MapHeight="100" OriginGridSizeXNum="10" OriginGridSizeYNum="5" />)"},
        {"teleports.xml", R"(<T><Teleports>
            <Teleport Code="1" Key="1" To="21" ToX="10" ToY="20" X="30" Y="40" Radius="80" Tip="Đi Nam Phong" />
            <Teleport Code="-1" Key="2" To="21" ToX="0" ToY="0" X="1" Y="2" Radius="80" Tip="Cổng tắt" />
            <Teleport Code="3" Key="3" To="999" ToX="0" ToY="0" X="5" Y="6" Radius="80" Tip="Đi đâu" />
            <Teleport Code="2147483000" Key="4" To="11" ToX="0" ToY="0" X="7" Y="8" Radius="80" Tip="Quá xa" />
            <Teleport Code="5" Key="5" To="201" ToX="0" ToY="0" X="9" Y="9" Radius="60" Tip="Tổng đàn" />
          </Teleports></T>)"},
        {"monsters.xml", R"(<M><Monsters><Monster Code="1001" X="1" Y="2" /><Monster Code="1002" X="3" Y="4" />
            <Monster Code="1001" X="5" Y="6" /><Monster Code="77" X="7" Y="8" /></Monsters></M>)"},
        {"npcs.xml", R"(<N><NPCs><NPC VisibleOnMinimap="1" Code="3001" X="1" Y="1" />
            <NPC VisibleOnMinimap="1" Code="3002" Name="Người lái" MinimapName="Xa phu" X="2" Y="2" />
            <NPC VisibleOnMinimap="1" Code="2001" Name="Thầy" X="3" Y="3" />
            <NPC Code="3001" X="4" Y="4" /><NPC VisibleOnMinimap="2" Code="3001" X="5" Y="5" /></NPCs></N>)"},
        {"growpoints.xml", R"(<G><GrowPoints><GrowPoint Code="1003" Name="" PosX="1" PosY="2" />
            <GrowPoint Code="9" Name="Mỏ" PosX="3" PosY="4" /></GrowPoints></G>)"},
        {"zones.xml", R"(<Z><Zones><Zone Name="Chợ" X="10" Y="20" /></Zones></Z>)"},
        {"Obs.txt", std::string(100, '\1')},
        {"Blur.txt", std::string(16 * 8, '\2')},
    };
    // The text "-" removes an entry from the archive; any other text replaces the entry or adds
    // it.
    for (const auto& [name, text] : edits) {
      if (text == "-")
        entries.erase(name);
      else
        entries[name] = text;
    }
    const fs::path folder = dir / "fixture";
    // A test may call this repeatedly, and files of the previous call would otherwise be packed
    // again, even an entry this call removes.
    fs::remove_all(folder);
    for (const auto& [name, text] : entries) engine::AtomicWriteFile(folder / name, text);
    fs::create_directories(dir / "Data/MapConfig");
    pack::PackFolder(folder, dir / "Data/MapConfig/BacSon.rpk", true);
  }

  // The state every failed load must leave: no map in either place, map changing switched off, and
  // no gate in the scene or the registry.
  void ExpectCleared(GScene& scene) {
    EXPECT_FALSE(scene.CurrentMapData);
    EXPECT_FALSE(Global::CurrentMapData);
    EXPECT_FALSE(scene.EnableChangMap);
    EXPECT_TRUE(scene.TeleportList.empty());
    EXPECT_TRUE(registry->GetObjects(GSpriteTypes::Teleport).empty());
  }

  // Must stay declared before the loop. Members are built in declaration order, and Config() reads
  // this folder's path while the loop is being built.
  engine::TempFolder dir;
  engine::TestLoop loop{Config()};
  RBObjectsManager* registry = nullptr;
};

TEST_F(LoadMapDataTest, ASampleMapLoadsItsGridsListsAndGates) {
  GScene scene;
  scene.MapCode = 1;
  ASSERT_TRUE(scene.LoadMapData());
  ASSERT_TRUE(scene.CurrentMapData);
  // Compares the pointers: the two must share one map, not hold equal copies.
  EXPECT_EQ(Global::CurrentMapData, scene.CurrentMapData);
  ASSERT_NE(scene.Root2DScene, nullptr);
  EXPECT_EQ(scene.Root2DScene->name(), "Scene 2D Root");
  const GMapData& map = *scene.CurrentMapData;
  // The first size is taken from the map's record and the second from the map data itself, so the
  // sample must agree with itself.
  EXPECT_EQ(map.RealMapSize, (V{6400, 4800}));
  EXPECT_EQ(map.MapSize(), (V{6400, 4800}));
  // The map has 320 x 240 cells of its own, from 6400 / 20 and 4800 / 20. The allocated grid is
  // larger, 512 x 256, with each side rounded up to a power of two.
  EXPECT_EQ(map.GridSizeXNum, 512);
  EXPECT_EQ(map.GridSizeYNum, 256);
  EXPECT_EQ(map.OriginGridSizeXNum, 320);
  EXPECT_TRUE(map.Setting.AllowStall);
  // A width of zero means this map has no safe area grid.
  EXPECT_FALSE(map.SafeAreas.Width());
  EXPECT_FALSE(map.CanMove(0, 0)) << "the border";
  EXPECT_TRUE(scene.CanMoveByWorldPos({45, 45}));
  EXPECT_TRUE(scene.CanMove(Point(2, 2))) << "the cell of (45, 45)";
  EXPECT_FALSE(scene.CanMove(Point(0, 0)));

  ASSERT_EQ(scene.TeleportList.size(), 2u);
  const GTeleport& gate = *scene.TeleportList[0];
  // The base plus the row's Code, which is 1 for the first gate.
  EXPECT_EQ(gate.BaseID(), 0x7F440000 + 1);
  EXPECT_EQ(gate.Name(), "Teleport1");
  // Type and level belong to the destination, not to this map; they are copied from the record of
  // the map the gate leads to.
  EXPECT_EQ(gate.ToType, Enum::MapType::City);
  EXPECT_EQ(gate.ToLevel, 10);
  EXPECT_TRUE(gate.InitStatus());
  EXPECT_EQ(scene.TeleportList[1]->ToType, Enum::MapType::Village);
  // Being in the scene's list is not enough: Start must have registered each gate as well.
  EXPECT_EQ(registry->GetObjects(GSpriteTypes::Teleport).size(), 2u);
  ASSERT_TRUE(map.NpcList);
  EXPECT_EQ(*map.NpcList, (GMapData::NamedPoints{{"Tiệm tạp hóa", {3000, 1600}}, {"Xa phu (BacSon)", {3400, 1600}}}));
  ASSERT_TRUE(map.MonsterList);
  EXPECT_EQ(map.MonsterList->front().first, "Sói xám");
  ASSERT_TRUE(map.GrowPointList);
  EXPECT_EQ(map.GrowPointList->size(), 2u);
  ASSERT_TRUE(map.Zone);
  EXPECT_EQ(map.Zone->size(), 2u);

  // The walled yard in the middle is a region of its own; the open ground walks.
  V s{45, 45}, t{3400, 200}, inYard{3300, 2500};
  EXPECT_TRUE(RBGlobal::HasPath(s, t));
  // The yard's point is told apart by its region label alone, before any search.
  EXPECT_FALSE(RBGlobal::HasPath(s, inYard));
  EXPECT_GE(scene.FindPath(nullptr, s, t).size(), 2u);

  // The village has no grow points: no list at all.
  GScene village;
  // The record of map 11 names no grow point entry, so the loader returns before it makes a list.
  // An unset value is expected, not an empty list.
  village.MapCode = 11;
  ASSERT_TRUE(village.LoadMapData());
  EXPECT_FALSE(village.CurrentMapData->GrowPointList);
  EXPECT_FALSE(village.CurrentMapData->GrowPointListByID);
}

TEST_F(LoadMapDataTest, TheBenchmarkGridPackedAsAMapLoadsAsPackedAndWalksWhereTheReferenceDoes) {
  // BacSon's lists with the benchmark grid for its obstruction.
  const fs::path folder = dir / "bench";
  // The whole sample folder is copied so that the other lists stay valid, and only the obstruction
  // is overwritten.
  fs::copy(testsupport::Repository() / "data/sample/MapConfig/BacSon", folder, fs::copy_options::recursive);
  const fs::path grid = testsupport::Repository() / "data/grids/random512-10-0.map";
  fs::copy_file(grid, folder / "obstruction.map", fs::copy_options::overwrite_existing);
  fs::create_directories(dir / "Data/MapConfig");
  pack::PackMap(folder, dir / "Data/MapConfig/BacSon.rpk", true);

  GScene scene;
  scene.MapCode = 1;
  ASSERT_TRUE(scene.LoadMapData());
  const GMapData& map = *scene.CurrentMapData;
  // Built straight from the grid file without the archive or the loader, which makes it an
  // independent measure for what was loaded.
  const GMapData packed = pack::MapDataOf(pack::ReadGridMap(grid));
  // 512 columns of 20 units each.
  EXPECT_EQ(map.MapWidth, 10240);
  EXPECT_EQ(map.OriginGridSizeYNum, 512);
  for (int x = 0; x < 512; ++x)
    for (int y = 0; y < 512; ++y) {
      // A fatal check, so a shifted or transposed grid stops at its first differing cell and does
      // not report a quarter of a million of them.
      ASSERT_EQ(map.Obstructions.Get(x, y), packed.Obstructions.Get(x, y)) << x << "," << y;
      ASSERT_EQ(map.BlurPositions.Get(x, y), packed.BlurPositions.Get(x, y)) << x << "," << y;
    }
  // A few walks across the map, each found exactly when the reference finds one.
  const Point ends[][2] = {{{10, 10}, {500, 500}}, {{3, 480}, {470, 20}}, {{250, 5}, {250, 505}}};
  for (const auto& e : ends) {
    // A blocked end is skipped because FindPath may move a start, and refuses an end without a
    // mover, while the reference works from the exact cells.
    if (!map.CanMove(e[0]) || !map.CanMove(e[1])) continue;
    // The reference gives a negative number of steps when the target cannot be reached.
    const bool reachable = testsupport::StepsTo(testsupport::StepsFrom(map, e[0]), map, e[1]) >= 0;
    V s{e[0].X * 20.f + 10, e[0].Y * 20.f + 10}, t{e[1].X * 20.f + 10, e[1].Y * 20.f + 10};
    // Only whether a path exists is compared; its length may differ from the reference.
    EXPECT_EQ(!scene.FindPath(nullptr, s, t).empty(), reachable) << e[0].X << "," << e[0].Y;
  }
}

TEST_F(LoadMapDataTest, ListsFollowTheirRulesAndGatesWithoutADestinationAreLeftOut) {
  MakeArchive({});
  // The message about the missing destination goes through RBDebug, so its output has to be on
  // before the load for the check below to find it.
  RBDebug::EnableDebug = true;
  engine::CapturedLog log("gates");
  GScene scene;
  scene.MapCode = 1;
  ASSERT_TRUE(scene.LoadMapData());
  const GMapData& map = *scene.CurrentMapData;
  // Every tip is listed, the gates are made for Code 1 and 5 only.
  ASSERT_TRUE(map.Teleport);
  // All five rows appear, including the three that give no gate, because the tip is stored before
  // the gate is tried.
  EXPECT_EQ(map.Teleport->size(), 5u);
  EXPECT_EQ((*map.Teleport)[1], (std::pair<std::string, Point>{"Cổng tắt", {1, 2}}));
  ASSERT_EQ(scene.TeleportList.size(), 2u);
  EXPECT_EQ(scene.TeleportList[1]->ToType, Enum::MapType::Faction);
  // The radius is the row's own value, which shows that the second gate is row 5 and not one of
  // the rows in between.
  EXPECT_EQ(scene.TeleportList[1]->Radius, 60);
  EXPECT_NE(log.Text("Error").find("TOANG TELEPORT ~~~ Code = 3"), std::string::npos);
  EXPECT_NE(log.Text("Error").find("2147483000"), std::string::npos) << "an id beyond 32 bits";
  // The last entry of a code wins; names from the templates, empty without one.
  EXPECT_EQ(map.MonsterListByID->at(1001), Point(5, 6));
  // Code 1001 occurs twice and both rows count, while the table by code holds a single point for
  // it.
  EXPECT_EQ(map.MonsterList->size(), 4u);
  // The last row has code 77, for which there is no monster template.
  EXPECT_EQ(map.MonsterList->back().first, "");
  // One name from each source: the template for the row without a Name, MinimapName where both are
  // given, and Name where it stands alone.
  EXPECT_EQ(*map.NpcList, (GMapData::NamedPoints{{"Tiệm tạp hóa", {1, 1}}, {"Xa phu", {2, 2}}, {"Thầy", {3, 3}}}));
  // The two hidden rows reuse code 3001 and must not add anything.
  EXPECT_EQ(map.NpcListByID->size(), 3u);
  // The first row's Name is present but empty, so the template's name is used.
  EXPECT_EQ(*map.GrowPointList, (GMapData::NamedPoints{{"Sơn tặc", {1, 2}}, {"Mỏ", {3, 4}}}));
  // The 100-byte grid: 16 x 8 allocated, columns of 8.
  EXPECT_EQ(map.Obstructions.Get(12, 3), 1);
  // Cell (12, 4) is byte 12 * 8 + 4 = 100, just past the 100 bytes in the file, and so stays 0.
  // Cell (12, 3) took the last one, byte 99.
  EXPECT_EQ(map.Obstructions.Get(12, 4), 0);
  EXPECT_TRUE(map.CanMove(8, 3));
  // The byte for this cell, 10 * 8 + 0 = 80, is 1, so the refusal comes from the map's own width
  // and not from the grid.
  EXPECT_FALSE(map.CanMove(10, 0)) << "beyond the map's own 10 columns";
  // Byte 1 * 8 + 5 = 13 is set as well; row 5 exists only in the allocated grid.
  EXPECT_FALSE(map.CanMove(1, 5)) << "beyond its 5 rows";
}

TEST_F(LoadMapDataTest, BadInputIsALoadErrorNamingMapEntryAndAttributeAndLeavesNoMap) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> edits;
    // A part of the expected error text. It starts with the entry's name and, for attribute
    // errors, also gives the element, its number and the attribute.
    std::string says;
  };
  // Each case spoils one entry of an archive that otherwise loads. The zone cases matter most for
  // the clean-up: zones are read last, when the gates have already been started.
  const Case cases[] = {
      {"a missing attribute", {{"zones.xml", R"(<Z><Zones><Zone Name="Chợ" X="10" /></Zones></Z>)"}},
       "zones.xml: <Zone> #1: attribute \"Y\""},
      {"a non-number", {{"monsters.xml", R"(<M><Monsters><Monster Code="x1" X="1" Y="2" /></Monsters></M>)"}},
       "monsters.xml: <Monster> #1: attribute \"Code\""},
      {"a gate's attribute", {{"teleports.xml", R"(<T><Teleports><Teleport Code="1" Key="1" To="21" ToX="10" ToY="20" X="30" Y="40" Tip="a" /></Teleports></T>)"}},
       "teleports.xml: <Teleport> #1: attribute \"Radius\""},
      {"a gate key beyond a byte", {{"teleports.xml", R"(<T><Teleports><Teleport Code="1" Key="256" To="21" ToX="10" ToY="20" X="30" Y="40" Radius="8" Tip="a" /></Teleports></T>)"}},
       "teleports.xml: <Teleport> #1: attribute \"Key\""},
      {"a negative gate key", {{"teleports.xml", R"(<T><Teleports><Teleport Code="1" Key="-1" To="21" ToX="10" ToY="20" X="30" Y="40" Radius="8" Tip="a" /></Teleports></T>)"}},
       "teleports.xml: <Teleport> #1: attribute \"Key\""},
      {"a missing entry", {{"npcs.xml", "-"}}, "npcs.xml: the entry is not in the archive"},
      {"a missing grid", {{"Blur.txt", "-"}}, "Blur.txt"},
      {"a missing list element", {{"zones.xml", "<Z />"}}, "zones.xml"},
      {"a refused size", {{"obstruction.xml", R"(<O MapWidth="0" MapHeight="100" OriginGridSizeXNum="10" OriginGridSizeYNum="5" />)"}},
       "obstruction.xml: a map of 0 x 100 units is refused"},
      {"an oversized grid", {{"obstruction.xml", R"(<O MapWidth="200" MapHeight="100" OriginGridSizeXNum="5000" OriginGridSizeYNum="5" />)"}},
       "obstruction.xml: a grid of 5000 x 5 cells is refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeArchive(c.edits);
    engine::CapturedLog log("bad");
    GScene scene;
    scene.MapCode = 1;
    // Set to true beforehand, so that the false checked by ExpectCleared can only come from the
    // failed load.
    scene.EnableChangMap = true;
    EXPECT_FALSE(scene.LoadMapData());
    ExpectCleared(scene);
    const std::string errors = log.Text("Error");
    // Searched separately from the case's text, because the map number stands at the front of the
    // line and other text may come between the two.
    EXPECT_NE(errors.find("map 1: "), std::string::npos) << errors;
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
  }
  // A map code without a record: nothing opened.
  engine::CapturedLog log("record");
  GScene scene;
  // No map record has this code, so the load fails at the lookup, before the archive path is even
  // formed.
  scene.MapCode = 4242;
  EXPECT_FALSE(scene.LoadMapData());
  ExpectCleared(scene);
  EXPECT_NE(log.Text("Error").find("map 4242: the map has no record"), std::string::npos);
}

}  // namespace
}  // namespace game
