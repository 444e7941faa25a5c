// The maps, the travel graph and the map windows' catalogues of the registry.

#include <memory>

#include "data/Loader.h"
#include "data/MapRecords.h"

namespace game {

// These members are static, so a single set is shared by the whole program; the two tables are
// keyed by integer ID, while the three documents sit behind shared pointers that stay null until
// loaded.
Table<std::int32_t, Config::Map> Loader::Maps;
std::shared_ptr<AutoPathXML> Loader::AutoPaths;
std::shared_ptr<WorldMapXML> Loader::WorldMap;
std::shared_ptr<CrossServerMapXML> Loader::CrossServerMap;
Table<std::int32_t, ColonyMapXML> Loader::ColonyMaps;

void Loader::LoadMapConfig(const pugi::xml_node& root) {
  // Emptying first makes a second load replace the old rows instead of mixing with them.
  Maps.Clear();
  for (pugi::xml_node e : root.children("Map")) {
    Config::Map r = Config::Map::Parse(e);
    // The key is copied out before the move, so it does not matter which argument of Set is
    // evaluated first.
    const std::int32_t id = r.ID;
    Maps.Set(id, std::move(r));
  }
}

void Loader::LoadAutoPaths(const pugi::xml_node& root) {
  // Parse receives Maps as it stands at this moment, so LoadMapConfig has to run first. The
  // pointer is assigned only after parsing returns: an exception would leave the earlier object in
  // place, and holders of the old pointer keep the old data alive.
  AutoPaths = std::make_shared<AutoPathXML>(AutoPathXML::Parse(root, Maps));
}

void Loader::LoadWorldMap(const pugi::xml_node& root) {
  WorldMap = std::make_shared<WorldMapXML>(WorldMapXML::Parse(root));
}

void Loader::LoadCrossServerMap(const pugi::xml_node& root) {
  CrossServerMap = std::make_shared<CrossServerMapXML>(CrossServerMapXML::Parse(root));
}

void Loader::LoadColonyMaps(const pugi::xml_node& root) {
  ColonyMaps.Clear();
  for (pugi::xml_node e : root.children("Node")) {
    ColonyMapXML r = ColonyMapXML::Parse(e);
    // Rows are keyed by MapID, not by their position among the Node elements.
    const std::int32_t id = r.MapID;
    ColonyMaps.Set(id, std::move(r));
  }
}

// Returns the five members to their state before any load. Code that still holds one of the shared
// pointers keeps its object; only the registry's own reference is dropped.
void Loader::ResetMapTables() {
  Maps.Clear();
  AutoPaths.reset();
  WorldMap.reset();
  CrossServerMap.reset();
  ColonyMaps.Clear();
}

}  // namespace game
