// The world scene's map: loading its data and grids, walkability and path finding.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "autoplay/LineSmoother.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "data/SkillData.h"
#include "data/XmlAttributes.h"
#include "engine/Application.h"
#include "engine/Archive.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/Object2DFactory.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectsManager.h"
#include "shell/ResourceLoader.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/GMapData.h"
#include "world/GTeleport.h"
#include "world/SelectTargetDeco.h"
#include "world/combat/Effect.h"
#include "world/GTeleport.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

using X = XmlAttributes;

// The same name serves the lookup and the creation in LoadMapData, so a later load in the same
// engine scene finds the root an earlier one made instead of adding a second.
constexpr const char* kRootName = "Scene 2D Root";
// Added to a gate's Code to give its object id. The base is 2135162880, so codes up to 12320767
// still fit in a signed 32-bit id. It is 64 bits wide so that the sum with a 32-bit Code cannot
// overflow before LoadTeleportList checks it.
constexpr std::int64_t kTeleportIDBase = 0x7F440000;
// Key into Loader::ListEffects. Without such a record the mark is still created, but no effect is
// played on it.
constexpr int kClickMarkEffect = 75;

// The root of a list entry, which must be there and be XML.
std::unique_ptr<pugi::xml_document> ReadXml(const engine::Archive& bundle, const std::string& entry) {
  // Tested apart from the parse so that a missing entry and a malformed one give different
  // messages.
  if (!bundle.Contains(entry)) throw GameDataError(entry + ": the entry is not in the archive");
  std::unique_ptr<pugi::xml_document> doc = ResourceLoader::LoadXMLFromBundle(&bundle, entry);
  if (!doc) throw GameDataError(entry + ": the entry is not well-formed XML");
  return doc;
}

// The named step's entry, its errors prefixed with the entry's name.
template <class Step>
void InEntry(const std::string& entry, Step&& step) {
  // Only GameDataError gets the prefix. Other exceptions pass through unchanged to the handler in
  // LoadMapData, which takes any std::exception.
  try {
    step();
  } catch (const GameDataError& e) {
    throw GameDataError(fmt::format("{0}: {1}", entry, e.what()));
  }
}

// Returns the raw bytes of a grid entry. The callers run it outside InEntry, so both of its errors
// name the entry themselves.
std::vector<std::uint8_t> ReadGrid(const engine::Archive& bundle, const char* entry) {
  if (!bundle.Contains(entry)) throw GameDataError(std::string(entry) + ": the entry is not in the archive");
  std::optional<std::vector<std::uint8_t>> bytes = ResourceLoader::LoadBytesFromBundle(&bundle, entry);
  if (!bytes) throw GameDataError(std::string(entry) + ": the entry cannot be read");
  return std::move(*bytes);
}

// An unknown code gives an empty string, not an error, so a list entry without a template keeps
// its point and merely has no name.
std::string TemplateName(int code) {
  const MonsterDataXML* m = Loader::ListMonsters.Find(code);
  return m ? m->Name : std::string();
}

// The attribute names are passed in because grow points use PosX and PosY where the other lists
// use X and Y. Either attribute missing throws, and x is read first.
Point ReadPoint(const pugi::xml_node& e, const char* x, const char* y) {
  return {X::Required<std::int32_t>(e, x), X::Required<std::int32_t>(e, y)};
}

// The match is exact and case-sensitive. For any other text the caller leaves the gate's ToType as
// it was.
std::optional<Enum::MapType> MapTypeOf(std::string_view text) {
  if (text == "village") return Enum::MapType::Village;
  if (text == "city") return Enum::MapType::City;
  if (text == "faction") return Enum::MapType::Faction;
  if (text == "fight") return Enum::MapType::Fight;
  return std::nullopt;
}

}  // namespace

// Either a complete map is published to the scene and to Global, or both stay null and false is
// returned. The decorations and the scene root are set up before the data is read, so they exist
// even after a failed load.
bool GScene::LoadMapData() {
  // Anything of an earlier map goes first: the finder reads the map it was made on.
  PathFinder.reset();
  CurrentMapData.reset();
  Global::CurrentMapData.reset();

  // 1. The parent of the world objects.
  // Looked up each time: a root of an earlier scene may be gone.
  Root2DScene = nullptr;
  // Without a running application the root stays null, and the click mark below is then left
  // without a parent.
  if (engine::Application* app = engine::Application::Current()) {
    Root2DScene = app->scene().Find(kRootName);
    if (!Root2DScene) Root2DScene = app->scene().CreateObject(kRootName);
  }
  // 2. The target ring, hidden.
  SelectTargetDeco = Object2DFactory::MakeSelectTargetDeco();
  RemoveSelectTarget();
  // 3. The click-move mark under the root, playing the looped state effect when there is one.
  ClickMoveDeco = Object2DFactory::MakeEffect();
  if (ClickMoveDeco) {
    engine::SceneObject& mark = ClickMoveDeco->gameObject();
    if (Root2DScene) mark.transform().SetParent(&Root2DScene->transform());
    mark.transform().localScale = {0.5f, 0.5f, 1};
    if (const StateEffectXML* effect = Loader::ListEffects.Find(kClickMarkEffect)) {
      // A copy, because Loop is changed for this mark alone and the record in Loader::ListEffects
      // is shared by everything that looks it up.
      StateEffectXML looped = *effect;
      looped.Loop = true;
      ClickMoveDeco->Data = std::move(looped);
      ClickMoveDeco->RefreshAction();
      ClickMoveDeco->Play();
    }
  }
  RemoveClickMovePos();

  // 4.-8. The map's data, published only once whole.
  auto map = std::make_shared<GMapData>();
  try {
    const Config::Map* record = Loader::Maps.Find(MapCode);
    if (!record) throw GameDataError("the map has no record in the game data");
    // This size comes from the game data record, while the grid dimensions come from the archive's
    // obstruction entry in LoadObstruction.
    map->RealMapSize = {static_cast<float>(record->Width), static_cast<float>(record->Height)};
    // Every failure below leaves by exception, so one handler undoes them all. A null archive is
    // turned into an exception for the same reason.
    std::shared_ptr<engine::Archive> bundle = LoadMapBundle(*record);
    if (!bundle) throw GameDataError(fmt::format("the archive Data/MapConfig/{0}.rpk cannot be opened", record->Code));
    LoadMapSetting(*bundle, *record, *map);
    LoadObstruction(*bundle, *record, *map);
    // The one step here with effects outside the local map: it fills TeleportList and starts the
    // gates, which is why the handler has to take them back.
    LoadTeleportList(*bundle, *record, *map);
    LoadMinimapMonsterList(*bundle, *record, *map);
    LoadMinimapNPCList(*bundle, *record, *map);
    LoadMinimapGrowPointList(*bundle, *record, *map);
    LoadMinimapZone(*bundle, *record, *map);
    bundle->Unload(true);
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("LoadMapData: map {0}: {1}", MapCode, e.what()));
    // A later list can fail after the gates were started, for example a zone without a Y
    // attribute. Clearing the list alone would leave those gates registered, so each is destroyed
    // first.
    for (const std::shared_ptr<GTeleport>& gate : TeleportList) gate->Destroy();
    TeleportList.clear();
    EnableChangMap = false;
    return false;
  }
  // Copied here and moved on the next line, so the scene and Global share one and the same map
  // object.
  CurrentMapData = map;
  Global::CurrentMapData = std::move(map);
  return true;
}

// Returns null when the archive cannot be opened; LoadMapData turns that into its load error.
std::shared_ptr<engine::Archive> GScene::LoadMapBundle(const Config::Map& record) const {
  std::string address = Global::WebPath(fmt::format("Data/MapConfig/{0}.rpk", record.Code), false);
  return ResourceLoader::LoadArchive(address, true);
}

void GScene::LoadMapSetting(const engine::Archive& bundle, const Config::Map& record, GMapData& map) const {
  InEntry(record.MapSetting, [&] {
    auto doc = ReadXml(bundle, record.MapSetting);
    map.Setting = MapSetting::Parse(doc->document_element());
  });
}

// The grids are sized from the XML first, since the byte files carry no dimensions of their own.
void GScene::LoadObstruction(const engine::Archive& bundle, const Config::Map& record, GMapData& map) const {
  InEntry(record.Obstruction, [&] {
    auto doc = ReadXml(bundle, record.Obstruction);
    pugi::xml_node root = doc->document_element();
    const int width = X::Required<std::int32_t>(root, "MapWidth");
    const int height = X::Required<std::int32_t>(root, "MapHeight");
    const int originX = X::Required<std::int32_t>(root, "OriginGridSizeXNum");
    const int originY = X::Required<std::int32_t>(root, "OriginGridSizeYNum");
    std::string why;
    // A refused size comes back as false with the reason in why. Throwing it inside InEntry puts
    // the obstruction entry's name in front.
    if (!map.SizeGrids(width, height, originX, originY, why)) throw GameDataError(why);
  });
  // Bytes run down one column and then the next, by the allocated height. With 8 rows allocated,
  // cell (12, 3) takes byte 12 * 8 + 3 = 99.
  map.Obstructions.FillColumnMajor(ReadGrid(bundle, "Obs.txt"));
  map.BlurPositions.FillColumnMajor(ReadGrid(bundle, "Blur.txt"));
}

// Produces two results: the tips for the map and the live gates in TeleportList. A row can give a
// tip and no gate, but a missing or bad attribute fails the whole load.
void GScene::LoadTeleportList(const engine::Archive& bundle, const Config::Map& record, GMapData& map) {
  // The gates of an earlier load give their views back, or their checks would go on.
  for (const std::shared_ptr<GTeleport>& gate : TeleportList) gate->Destroy();
  TeleportList.clear();
  GMapData::NamedPoints tips;
  InEntry(record.Teleport, [&] {
    auto doc = ReadXml(bundle, record.Teleport);
    pugi::xml_node list = X::RequiredChild(doc->document_element(), "Teleports");
    for (pugi::xml_node e : list.children("Teleport")) {
      // Added before any of the skips below, so the map lists the tip even when no gate is made
      // for the row.
      tips.emplace_back(X::Required<std::string>(e, "Tip"), ReadPoint(e, "X", "Y"));
      std::shared_ptr<GTeleport> gate = Global::GetTeleport(e);
      if (!gate) continue;
      const std::int32_t code = X::Required<std::int32_t>(e, "Code");
      // Code 2147483000 gives 4282645880 here, above the 32-bit maximum of 2147483647, so that row
      // is logged and skipped rather than wrapped to a wrong id.
      const std::int64_t id = kTeleportIDBase + code;
      if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max()) {
        engine::Log::Error(fmt::format("LoadTeleportList: map {0}: teleport Code = {1} gives the id {2}, beyond 32 bits",
                                       MapCode, code, id));
        continue;
      }
      gate->SetSpriteType(GSpriteTypes::Teleport);
      gate->SetBaseID(static_cast<int>(id));
      // The gate takes its level and type from the destination's record. With no record it is
      // dropped before Start and so is never registered.
      const Config::Map* to = Loader::Maps.Find(gate->To);
      if (!to) {
        RBDebug::LogError("TOANG TELEPORT ~~~ Code = " + std::to_string(code));
        continue;
      }
      gate->ToLevel = to->Level;
      if (std::optional<Enum::MapType> type = MapTypeOf(to->MapType)) gate->ToType = *type;
      // Listed before Start, so that if Start throws, the handler in LoadMapData still finds this
      // gate and destroys it.
      TeleportList.push_back(gate);
      gate->Start();  // registers it
    }
  });
  // Assigned after the loop, so a row that throws leaves the map's list unset, not half filled.
  // The list loaders below do the same.
  map.Teleport = std::move(tips);
}

// Builds two views of the same rows: the list keeps every row in file order, duplicates included,
// while the table by code holds one point for each code.
void GScene::LoadMinimapMonsterList(const engine::Archive& bundle, const Config::Map& record, GMapData& map) const {
  GMapData::NamedPoints list;
  GMapData::PointsByID byID;
  InEntry(record.MonsterList, [&] {
    auto doc = ReadXml(bundle, record.MonsterList);
    for (pugi::xml_node e : X::RequiredChild(doc->document_element(), "Monsters").children("Monster")) {
      const int code = X::Required<std::int32_t>(e, "Code");
      const Point p = ReadPoint(e, "X", "Y");
      list.emplace_back(TemplateName(code), p);
      // A repeated code overwrites the earlier point. Code 1001 at (1, 2) and later at (5, 6) ends
      // as (5, 6), with both rows still in the list.
      byID[code] = p;
    }
  });
  map.MonsterList = std::move(list);
  map.MonsterListByID = std::move(byID);
}

void GScene::LoadMinimapNPCList(const engine::Archive& bundle, const Config::Map& record, GMapData& map) const {
  GMapData::NamedPoints list;
  GMapData::PointsByID byID;
  InEntry(record.NPCList, [&] {
    auto doc = ReadXml(bundle, record.NPCList);
    for (pugi::xml_node e : X::RequiredChild(doc->document_element(), "NPCs").children("NPC")) {
      // A missing attribute counts as 0, and only the value 1 shows the NPC. The test comes before
      // the other reads, so a hidden row needs no valid Code or position.
      if (X::Optional<std::int32_t>(e, "VisibleOnMinimap", 0) != 1) continue;
      const int code = X::Required<std::int32_t>(e, "Code");
      // The presence of the attribute decides, not its content: an empty Name is kept as it is,
      // and the template is asked only when Name is absent.
      std::string name = e.attribute("Name") ? X::Required<std::string>(e, "Name") : TemplateName(code);
      std::string minimapName = X::Optional<std::string>(e, "MinimapName", {});
      // A non-empty MinimapName wins over both Name and the template.
      if (!minimapName.empty()) name = std::move(minimapName);
      const Point p = ReadPoint(e, "X", "Y");
      list.emplace_back(std::move(name), p);
      byID[code] = p;
    }
  });
  map.NpcList = std::move(list);
  map.NpcListByID = std::move(byID);
}

void GScene::LoadMinimapGrowPointList(const engine::Archive& bundle, const Config::Map& record, GMapData& map) const {
  // A record may name no grow point entry. Both containers then stay unset, which differs from an
  // entry that holds no rows and gives empty ones.
  if (record.GrowPointList.empty()) return;
  GMapData::NamedPoints list;
  GMapData::PointsByID byID;
  InEntry(record.GrowPointList, [&] {
    auto doc = ReadXml(bundle, record.GrowPointList);
    for (pugi::xml_node e : X::RequiredChild(doc->document_element(), "GrowPoints").children("GrowPoint")) {
      const int code = X::Required<std::int32_t>(e, "Code");
      std::string name = X::Required<std::string>(e, "Name");
      // Unlike the NPC list, Name must be present here, and an empty one falls back to the
      // template.
      if (name.empty()) name = TemplateName(code);
      const Point p = ReadPoint(e, "PosX", "PosY");
      list.emplace_back(std::move(name), p);
      byID[code] = p;
    }
  });
  map.GrowPointList = std::move(list);
  map.GrowPointListByID = std::move(byID);
}

// Zones have no code, so there is only the list and no table by id.
void GScene::LoadMinimapZone(const engine::Archive& bundle, const Config::Map& record, GMapData& map) const {
  GMapData::NamedPoints list;
  InEntry(record.Zone, [&] {
    auto doc = ReadXml(bundle, record.Zone);
    for (pugi::xml_node e : X::RequiredChild(doc->document_element(), "Zones").children("Zone"))
      list.emplace_back(X::Required<std::string>(e, "Name"), ReadPoint(e, "X", "Y"));
  });
  map.Zone = std::move(list);
}

// Without a loaded map nothing is walkable, so callers need no null check of their own.
bool GScene::CanMove(int x, int y) const { return CurrentMapData && CurrentMapData->CanMove(x, y); }

// Converts world units to a cell first; with cells of 20 units, (45, 45) is tested as cell (2, 2).
bool GScene::CanMoveByWorldPos(const engine::Vector2& p) const {
  Point cell = GMapData::CellOf(p);
  return CanMove(cell.X, cell.Y);
}

// Both s and t are in and out: a blocked end is moved to the corner of a walkable cell and written
// back, and s may have moved even when the result is empty. The cheap tests come before the
// search, and an empty result means no path.
std::vector<engine::Vector2> GScene::FindPath(const GSprite* mover, engine::Vector2& s, engine::Vector2& t) {
  if (!CurrentMapData || !RBGlobal::HasPath(s, t)) return {};
  const float w = static_cast<float>(CurrentMapData->GridSizeX);
  const float h = static_cast<float>(CurrentMapData->GridSizeY);
  auto corner = [&](Point c) { return engine::Vector2{static_cast<float>(c.X) * w, static_cast<float>(c.Y) * h}; };
  Point start = GMapData::CellOf(s);
  Point end = GMapData::CellOf(t);
  // The replacement is checked again because the helper may return a cell that is itself blocked.
  if (!CanMove(start.X, start.Y)) {
    start = RBGlobal::GetRandomNoObsPointAroundPos(start);
    s = corner(start);
    if (!CanMove(start.X, start.Y)) return {};
  }
  if (!CanMove(end.X, end.Y)) {
    // The line runs from the mover's own position, not from s. A mover in cell (2, 10) aiming at
    // blocked (10, 10) stops at (9, 10), so t becomes (180, 200). Without a mover there is no
    // replacement and no path.
    std::optional<Point> reach = FindLinearNoObsMaxPoint(mover, end);
    if (!reach) return {};
    end = *reach;
    t = corner(end);
  }
  // Compared after both corrections, so ends that were moved into one cell also skip the search.
  if (start == end) return {s, t};
  if (!CanMove(end.X, end.Y)) return {};
  std::vector<PointF> cells = FindPathUsingAStar(start, end);
  if (cells.size() < 2) return {};
  std::vector<engine::Vector2> path{s};
  // The first cell is skipped because the exact s already stands for it. The others become cell
  // corners, and the last is then replaced by the exact t so the walk does not end at a corner.
  for (std::size_t i = 1; i < cells.size(); ++i) path.push_back({cells[i].X * w, cells[i].Y * h});
  path.back() = t;
  return path;
}

// Works in cells, not world units. Returns the smoothed turning points, or nothing when the search
// fails or gives up.
std::vector<PointF> GScene::FindPathUsingAStar(Point start, Point end) {
  if (!CurrentMapData) return {};
  // Made on the first search and kept for later ones. It is bound to the current map, so whoever
  // replaces CurrentMapData must reset it first, as LoadMapData does.
  if (!PathFinder) {
    PathFinder = std::make_unique<PathFinderFast>(*CurrentMapData);
    PathFinder->mFormula = HeuristicFormula::Manhattan;
    PathFinder->mDiagonals = true;
    PathFinder->mHEstimate = 2;
    PathFinder->mReopenCloseNodes = true;
    // Caps the cells one search may close, so a target that is walled in on a large map costs a
    // bounded amount of work.
    PathFinder->mSearchLimit = PathFinderFast::kSceneSearchLimit;
  }
  std::optional<std::vector<PathFinderNode>> found = PathFinder->FindPath(start, end);
  if (!found || found->empty()) return {};
  std::vector<Point> cells;
  cells.reserve(found->size());
  for (const PathFinderNode& n : *found) cells.emplace_back(n.X, n.Y);
  std::vector<PointF> smooth;
  // Smoothing drops the cells between turns: a straight run from (2, 2) to (10, 2) comes back as
  // just its two ends.
  for (const Point& p : LineSmoother::SmoothPath(cells, *CurrentMapData)) smooth.emplace_back(p);
  return smooth;
}

std::optional<Point> GScene::FindLinearNoObsMaxPoint(const GSprite* mover, Point target) const {
  if (!mover || !CurrentMapData) return std::nullopt;
  const Point from{GMapData::CellOf(static_cast<float>(mover->PosX())),
                   GMapData::CellOf(static_cast<float>(mover->PosY()))};
  std::vector<Point> line;
  RBGlobal::Bresenham(line, from, target, *CurrentMapData);
  // The line holds the mover's own cell first, so a single cell means the very next one is blocked
  // and there is nowhere to go.
  if (line.size() < 2) return std::nullopt;
  return line.back();
}

// Finds the gate by its object name, so only gates that are registered can be used. Without the
// gate or a leader it logs and sends nothing.
void GScene::ToMapConversionByTeleportCode(int key) {
  const std::string name = fmt::format("Teleport{0}", key);
  std::shared_ptr<GTeleport> gate;
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) {
    auto found = registry->FindObjects<GTeleport>([&](const GTeleport& t) { return t.Name() == name; });
    if (!found.empty()) gate = found.front();
  }
  if (!gate || !Leader) {
    RBDebug::LogError(fmt::format("Not found Teleport{0}.", key));
    return;
  }
  // The leader is made to stand before the request goes out with the gate's key and its
  // destination.
  Leader->DoStand(-1.0, nullptr);
  if (GameInstance::Game) GameInstance::Game->SpriteMapConversion(key, gate->To, gate->ToX, gate->ToY);
}

void GScene::ToMapConversionByMapCode(int mapCode, int x, int y, int /*direction*/, int relife) {
  // On revival the local role record is filled to its maximum values at once, without waiting for
  // an answer to the request below. With relife at 0 neither the role nor the leader is touched.
  if (relife >= 1) {
    if (std::shared_ptr<RoleData> role = GData::RoleData()) {
      role->set_currenthp(role->maxhp());
      role->set_currentmp(role->maxmp());
      role->set_currentstamina(role->maxstamina());
    }
    if (Leader) Leader->DoStand(-1.0, nullptr);
  }
  // The request itself waits for play (the session checks it).
  if (GameInstance::Game) GameInstance::Game->SpriteMapConversion(-1, mapCode, x, y);
}

}  // namespace game
