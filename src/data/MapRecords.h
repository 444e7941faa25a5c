#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "data/Enum.h"
#include "data/Table.h"
#include "engine/Math.h"

namespace game {

// Names that the map records hand on to the file system and the archives. Both kinds are checked
// when the record is read, so a bad name fails the load instead of opening the wrong file.
enum class MapNameKind {
  PlainName,    // one component of a file name: non-empty, no "/", "\", NUL, not "." or ".."
  ArchiveName,  // an archive or an entry: non-empty, relative (no leading "/", no drive), no ".."
                // component, no "\" or NUL
};
bool IsSafeMapName(std::string_view name, MapNameKind kind);

namespace Config {

// One map of "Assets/Config/MapConfig.xml"; the text fields from Obstruction on name entries of
// the map's own archive.
struct Map {
  std::int32_t ID = 0;
  std::string Name;
  std::string Code;  // the map archive "Data/MapConfig/{Code}.rpk"
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::string MusicBundle;
  std::string ImageFolder;
  std::int32_t PartWidth = 0;
  std::int32_t PartHeight = 0;
  std::int32_t HorizontalCount = 0;
  std::int32_t VerticalCount = 0;
  std::string Obstruction;
  std::string Teleport;
  std::string Zone;
  std::string NPCList;
  std::string MonsterList;
  std::string GrowPointList;  // empty: the map has no grow points
  std::string MapSetting;
  std::int32_t Level = 0;
  std::string MapType;  // "city", "village", "faction" or "fight"; the map loader reads it
  bool ShowMiniMap = false;

  static Map Parse(const pugi::xml_node& element);
};

}  // namespace Config

// The rules of one map, read from its archive each time the map loads.
struct MapSetting {
  // RateConfig
  std::int32_t DropRate = 0;
  std::int32_t ExpRate = 0;
  std::int32_t MoneyRate = 0;
  // Base
  bool IsCopyScene = false;
  bool FreePK = false;
  bool AllowPK = false;
  bool AllowStall = false;
  bool AllowTrade = false;
  std::int32_t PKAllSubStamina = 0;
  std::int32_t SitHealHP = 0;
  std::int32_t SitHealMP = 0;
  std::int32_t SitHealStamina = 0;
  // PK
  std::int64_t SubPKValueTick = 0;
  std::int32_t ForceChangePKStatusTo = -1;  // -1: the map forces no status
  bool AllowChangePKStatus = false;
  bool AllowFightTarget = false;
  // Challenge
  bool AllowChallenge = false;
  // Skill
  bool AllowUseSkill = false;
  bool AllowUseOffensiveSkill = false;
  std::set<std::int32_t> BanSkills;
  // Team
  bool AllowTeam = false;
  bool AllowCreateTeam = false;
  bool AllowInviteToTeam = false;
  bool AllowKickFromTeam = false;
  bool AllowLeaveTeam = false;
  bool AllowJoinTeam = false;
  bool AllowChangeTeamLeader = false;
  // Item
  bool AllowUseItem = false;
  std::set<std::int32_t> BanItems;
  // Revive
  bool AllowReviveAtPos = false;
  bool AllowUseReviveMedicine = false;

  // From the root of the map's rules entry; every section and attribute is required.
  static MapSetting Parse(const pugi::xml_node& root);
  // Frees the ban lists when the map data goes; the setting is not used afterwards.
  void Dispose();
};

// The travel graph between maps ("Assets/Config/AutoPath.xml").
struct AutoPathXML {
  enum class PathFindingPriority : std::int32_t { TeleportItems = 1, TransferNPC = 10, Teleport = 100 };

  struct MapGroup {
    std::int32_t ID = 0;
    std::string Name;
    std::vector<std::int32_t> Maps;
  };

  // One hop; Weight is the hop kind's priority, not read from the file.
  struct Node {
    std::int32_t FromMapCode = 0;
    std::int32_t ToMapCode = 0;
    std::int32_t PosX = 0;
    std::int32_t PosY = 0;
    std::int32_t ToX = 0;
    std::int32_t ToY = 0;
    std::int32_t Weight = 0;

    Node Clone(std::int32_t mapCode) const;
  };
  // Hops are shared: the item ids of one IDList hold the same records.
  using Hops = std::vector<std::shared_ptr<const Node>>;

  Table<std::int32_t, MapGroup> MapGroups;
  Table<std::int32_t, Hops> TeleportItems;  // item id -> the hops using it offers
  Hops TransferNPCs;
  Hops Teleports;

  // `maps` are the loaded maps, in load order, over which a travel hop from map code 0 expands.
  static AutoPathXML Parse(const pugi::xml_node& root, const Table<std::int32_t, Config::Map>& maps);
};

// The world-map window's catalogue ("Assets/Config/WorldMap.xml").
struct WorldMapXML {
  // Villages are 0 and cities 1 here, the reverse of Enum::MapType.
  enum class PlaceType : std::int32_t { Village = 0, City = 1, Faction = 2, OutMap = 3 };

  struct Place {
    std::int32_t MapCode = 0;
    std::string IconName;
    std::int32_t IconPosX = 0;
    std::int32_t IconPosY = 0;
    PlaceType Type = PlaceType::Village;
  };

  struct WayPort {
    std::int32_t MapCode = 0;
    std::int32_t IconPosX = 0;
    std::int32_t IconPosY = 0;
  };

  struct World {
    struct Area {
      std::int32_t ID = 0;
      std::string Name;
      std::int32_t PosX = 0;
      std::int32_t PosY = 0;
    };
    std::string ImageFileName;
    std::vector<Area> Areas;
    std::vector<Place> Places;
  };

  struct Area {
    std::int32_t ID = 0;
    std::string ImageFileName;
    std::vector<Place> Places;
    std::vector<WayPort> WayPorts;
  };

  World WorldMap;
  std::vector<Area> Areas;

  static WorldMapXML Parse(const pugi::xml_node& root);
};

// The cross-server maps window's catalogue ("Assets/Config/CrossServerMap.xml").
struct CrossServerMapXML {
  struct MapInfo {
    std::string MapName;
    std::string IconName;
    std::int32_t IconPosX = 0;
    std::int32_t IconPosY = 0;
    WorldMapXML::PlaceType Type = WorldMapXML::PlaceType::Village;
    std::int32_t NPCMapCode = 0;
    std::int32_t NPCID = 0;
  };

  std::vector<MapInfo> Maps;

  static CrossServerMapXML Parse(const pugi::xml_node& root);
};

// One colony map of "Assets/Config/ColonyMap.xml".
struct ColonyMapXML {
  std::int32_t MapID = 0;
  std::string Type;
  std::int32_t MapFightID = 0;
  std::int32_t PosX = 0;
  std::int32_t PosY = 0;
  std::int32_t Star = 0;

  static ColonyMapXML Parse(const pugi::xml_node& element);
};

// A fixed world object.
struct StaticObjectData {
  std::int32_t ID = 0;
  std::string Name;
};

// What a teleport view component carries; the game data never fills it.
struct TeleportData : StaticObjectData {
  std::string ResID;
  std::int32_t ToMapID = 0;
  engine::Vector2 ToMapPosition;
  double Radius = 0;
  Enum::MapType ToMapType = Enum::MapType::City;
  std::int32_t ToMapLevel = 0;
};

}  // namespace game
