/*
 * Turns the XML of the map configuration into plain records that own their data. Small readers
 * fetch one attribute in a fixed type, and a missing or malformed one stops the parse with an
 * error naming the element and attribute, so a caller gets a complete record or none. Names that
 * later open files or archive entries also pass IsSafeMapName here. The records are independent
 * except for the travel graph, whose parse needs the map table loaded beforehand to expand hops
 * that start from every map.
 */
#include "data/MapRecords.h"

#include <utility>

#include <fmt/format.h>

#include "data/XmlAttributes.h"
#include "engine/SafePath.h"

namespace game {

namespace {

using X = XmlAttributes;

std::int32_t Int(const pugi::xml_node& e, const char* name) { return X::Required<std::int32_t>(e, name); }
bool Bool(const pugi::xml_node& e, const char* name) { return X::Required<bool>(e, name); }
std::string Text(const pugi::xml_node& e, const char* name) { return X::Required<std::string>(e, name); }

// A name that goes into a file or archive name; an empty one only where `mayBeEmpty`.
std::string SafeName(const pugi::xml_node& e, const char* name, MapNameKind kind, bool mayBeEmpty = false) {
  std::string value = Text(e, name);
  // The empty text has to return before the check, because IsSafeMapName refuses it for both
  // kinds.
  if (mayBeEmpty && value.empty()) return value;
  if (!IsSafeMapName(value, kind)) {
    X::Fail(e, name,
            fmt::format("= \"{0}\" is not {1}", value,
                        kind == MapNameKind::PlainName ? "a plain file name" : "a relative archive name"));
  }
  return value;
}

// Integers joined by ";", each one a number, so "" and "1;;2" and "1;" are errors.
std::vector<std::int32_t> IntList(const pugi::xml_node& e, const char* name) {
  return X::RequiredList<std::int32_t>(e, name, ';');
}

// A ban list: an empty text bans nothing.
std::set<std::int32_t> IdSet(const pugi::xml_node& e, const char* name) {
  // IntList takes an empty text as one bad number, so it must be caught first. A missing attribute
  // still fails, since Text requires it.
  if (Text(e, name).empty()) return {};
  std::vector<std::int32_t> ids = IntList(e, name);
  // The set sorts and merges repeats: "12;7;12" gives 7 and 12.
  return {ids.begin(), ids.end()};
}

WorldMapXML::PlaceType ReadPlaceType(const pugi::xml_node& e) {
  std::int32_t value = Int(e, "Type");
  // The check comes before the cast, so the enum holds only its declared values; a new place type
  // needs the bound raised too.
  if (value < 0 || value > 3) X::Fail(e, "Type", fmt::format("= \"{0}\" is not a place type (0 to 3)", value));
  return static_cast<WorldMapXML::PlaceType>(value);
}

WorldMapXML::Place ReadPlace(const pugi::xml_node& e) {
  // Values fill the fields by position, so this order must follow the struct. Braces evaluate left
  // to right, so the first bad attribute in it is the one reported.
  return {Int(e, "MapCode"), Text(e, "IconName"), Int(e, "IconPosX"), Int(e, "IconPosY"), ReadPlaceType(e)};
}

AutoPathXML::Node ReadNode(const pugi::xml_node& e, AutoPathXML::PathFindingPriority kind) {
  // The section a hop comes from decides its Weight: 1, 10 or 100.
  return {Int(e, "FromMapCode"), Int(e, "ToMapCode"), Int(e, "PosX"), Int(e, "PosY"),
          Int(e, "ToX"),         Int(e, "ToY"),       static_cast<std::int32_t>(kind)};
}

}  // namespace

bool IsSafeMapName(std::string_view name, MapNameKind kind) {
  if (name.empty() || name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return false;
  // Only the whole names "." and ".." are refused here, so "a..b" is a valid plain name.
  if (kind == MapNameKind::PlainName) return name.find('/') == std::string_view::npos && name != "." && name != "..";
  return engine::IsSafeRelativeName(name);
}

Config::Map Config::Map::Parse(const pugi::xml_node& e) {
  Map r;
  r.ID = Int(e, "ID");
  r.Name = Text(e, "Name");
  r.Code = SafeName(e, "MapCode", MapNameKind::PlainName);
  r.Width = Int(e, "Width");
  r.Height = Int(e, "Height");
  r.MusicBundle = SafeName(e, "MusicBundle", MapNameKind::ArchiveName);
  r.ImageFolder = SafeName(e, "ImageFolder", MapNameKind::ArchiveName);
  r.PartWidth = Int(e, "PartWidth");
  r.PartHeight = Int(e, "PartHeight");
  r.HorizontalCount = Int(e, "HorizontalCount");
  r.VerticalCount = Int(e, "VerticalCount");
  r.Obstruction = SafeName(e, "Obstruction", MapNameKind::ArchiveName);
  // XML names are case-sensitive, so the mixed spelling of these attributes must match the file
  // exactly.
  r.Teleport = SafeName(e, "teleports", MapNameKind::ArchiveName);
  r.Zone = SafeName(e, "zones", MapNameKind::ArchiveName);
  r.NPCList = SafeName(e, "npcs", MapNameKind::ArchiveName);
  r.MonsterList = SafeName(e, "Monsters", MapNameKind::ArchiveName);
  // This name may be empty, but the attribute itself must be present.
  r.GrowPointList = SafeName(e, "GrowPoints", MapNameKind::ArchiveName, true);
  r.MapSetting = SafeName(e, "Setting", MapNameKind::ArchiveName);
  r.Level = Int(e, "MapLevel");
  r.MapType = Text(e, "MapType");
  r.ShowMiniMap = Bool(e, "ShowMiniMap");
  return r;
}

MapSetting MapSetting::Parse(const pugi::xml_node& root) {
  MapSetting r;
  // RequiredChild fails on an absent section, so a rules document cannot leave one out to mean its
  // defaults.
  pugi::xml_node rate = X::RequiredChild(root, "RateConfig");
  r.DropRate = Int(rate, "DropRate");
  r.ExpRate = Int(rate, "ExpRate");
  r.MoneyRate = Int(rate, "MoneyRate");

  pugi::xml_node base = X::RequiredChild(root, "Base");
  r.IsCopyScene = Bool(base, "IsCopyScene");
  r.FreePK = Bool(base, "FreePK");
  r.AllowPK = Bool(base, "AllowPK");
  r.AllowStall = Bool(base, "AllowStall");
  r.AllowTrade = Bool(base, "AllowTrade");
  r.PKAllSubStamina = Int(base, "PKAllSubStamina");
  r.SitHealHP = Int(base, "SitHealHP");
  r.SitHealMP = Int(base, "SitHealMP");
  r.SitHealStamina = Int(base, "SitHealStamina");

  pugi::xml_node pk = X::RequiredChild(root, "PK");
  r.SubPKValueTick = X::Required<std::int64_t>(pk, "SubPKValueTick");
  // The text is looked at first because Int would fail on an empty one: "" gives -1 and "3" gives
  // 3.
  r.ForceChangePKStatusTo = Text(pk, "ForceChangePKStatusTo").empty() ? -1 : Int(pk, "ForceChangePKStatusTo");
  r.AllowChangePKStatus = Bool(pk, "AllowChangePKStatus");
  r.AllowFightTarget = Bool(pk, "AllowFightTarget");

  r.AllowChallenge = Bool(X::RequiredChild(root, "Challenge"), "AllowChallenge");

  pugi::xml_node skill = X::RequiredChild(root, "Skill");
  r.AllowUseSkill = Bool(skill, "AllowUseSkill");
  r.AllowUseOffensiveSkill = Bool(skill, "AllowUseOffensiveSkill");
  r.BanSkills = IdSet(skill, "BanSkills");

  pugi::xml_node team = X::RequiredChild(root, "Team");
  r.AllowTeam = Bool(team, "AllowTeam");
  r.AllowCreateTeam = Bool(team, "AllowCreateTeam");
  r.AllowInviteToTeam = Bool(team, "AllowInviteToTeam");
  r.AllowKickFromTeam = Bool(team, "AllowKickFromTeam");
  r.AllowLeaveTeam = Bool(team, "AllowLeaveTeam");
  r.AllowJoinTeam = Bool(team, "AllowJoinTeam");
  r.AllowChangeTeamLeader = Bool(team, "AllowChangeTeamLeader");

  pugi::xml_node item = X::RequiredChild(root, "Item");
  r.AllowUseItem = Bool(item, "AllowUseItem");
  r.BanItems = IdSet(item, "BanItems");

  pugi::xml_node revive = X::RequiredChild(root, "Revive");
  r.AllowReviveAtPos = Bool(revive, "AllowReviveAtPos");
  r.AllowUseReviveMedicine = Bool(revive, "AllowUseReviveMedicine");
  return r;
}

// Only the two sets are emptied; the flags and numbers keep their values, and a second call
// changes nothing.
void MapSetting::Dispose() {
  BanSkills = {};
  BanItems = {};
}

AutoPathXML::Node AutoPathXML::Node::Clone(std::int32_t mapCode) const {
  Node copy = *this;
  copy.FromMapCode = mapCode;
  return copy;
}

AutoPathXML AutoPathXML::Parse(const pugi::xml_node& root, const Table<std::int32_t, Config::Map>& maps) {
  AutoPathXML r;
  // Every section first: the groups must be known before the items that name them.
  pugi::xml_node groups = X::RequiredChild(root, "MapGroup");
  pugi::xml_node items = X::RequiredChild(root, "TeleportItem");
  pugi::xml_node npcs = X::RequiredChild(root, "TransferNPC");
  pugi::xml_node teleports = X::RequiredChild(root, "Teleport");

  for (pugi::xml_node g : groups.children("Group")) {
    MapGroup group{Int(g, "ID"), Text(g, "Name"), IntList(g, "MapList")};
    // The id is copied out first, since the group is moved in the same call that needs it as key.
    const std::int32_t id = group.ID;
    r.MapGroups.Set(id, std::move(group));
  }

  for (pugi::xml_node item : items.children("Item")) {
    const std::vector<std::int32_t> ids = IntList(item, "IDList");
    Hops hops;
    for (pugi::xml_node n : item.children("Node")) {
      const Node hop = ReadNode(n, PathFindingPriority::TeleportItems);
      // The sign of the start code picks the case: negative names a group, 0 means each loaded
      // map, positive is one map. With group -1 holding 21 and 11, a hop from -1 becomes one from
      // 21 and one from 11.
      if (hop.FromMapCode < 0) {
        const MapGroup* group = r.MapGroups.Find(hop.FromMapCode);
        // Fail throws, so the group is not null below.
        if (group == nullptr) X::Fail(n, "FromMapCode", fmt::format("= \"{0}\" names no map group", hop.FromMapCode));
        for (std::int32_t code : group->Maps) hops.push_back(std::make_shared<const Node>(hop.Clone(code)));
      } else if (hop.FromMapCode == 0) {
        for (const auto& map : maps) hops.push_back(std::make_shared<const Node>(hop.Clone(map.first)));
      } else {
        hops.push_back(std::make_shared<const Node>(hop));
      }
    }
    for (std::int32_t id : ids) {
      Hops* list = r.TeleportItems.Find(id);
      if (list == nullptr) list = &r.TeleportItems.Set(id, {});
      // Appending lets a later Item with the same id add to the earlier hops instead of replacing
      // them; only the pointers are copied.
      list->insert(list->end(), hops.begin(), hops.end());
    }
  }

  // These hops keep their start codes as read, so a negative or zero code is not expanded here.
  for (pugi::xml_node n : npcs.children("Node"))
    r.TransferNPCs.push_back(std::make_shared<const Node>(ReadNode(n, PathFindingPriority::TransferNPC)));
  for (pugi::xml_node n : teleports.children("Node"))
    r.Teleports.push_back(std::make_shared<const Node>(ReadNode(n, PathFindingPriority::Teleport)));
  return r;
}

WorldMapXML WorldMapXML::Parse(const pugi::xml_node& root) {
  WorldMapXML r;
  pugi::xml_node world = X::RequiredChild(root, "World");
  r.WorldMap.ImageFileName = Text(world, "ImageFileName");
  for (pugi::xml_node a : world.children("Area"))
    r.WorldMap.Areas.push_back({Int(a, "ID"), Text(a, "Name"), Int(a, "PosX"), Int(a, "PosY")});
  for (pugi::xml_node p : world.children("Place")) r.WorldMap.Places.push_back(ReadPlace(p));

  // The loop sees direct children only, so the areas nested in World, which have other fields, do
  // not turn up here.
  for (pugi::xml_node a : root.children("Area")) {
    Area area;
    area.ID = Int(a, "ID");
    area.ImageFileName = Text(a, "ImageFileName");
    for (pugi::xml_node p : a.children("Place")) area.Places.push_back(ReadPlace(p));
    for (pugi::xml_node w : a.children("WayPort"))
      area.WayPorts.push_back({Int(w, "MapCode"), Int(w, "IconPosX"), Int(w, "IconPosY")});
    r.Areas.push_back(std::move(area));
  }
  return r;
}

CrossServerMapXML CrossServerMapXML::Parse(const pugi::xml_node& root) {
  CrossServerMapXML r;
  for (pugi::xml_node m : root.children("Map")) {
    r.Maps.push_back({Text(m, "MapName"), Text(m, "IconName"), Int(m, "IconPosX"), Int(m, "IconPosY"),
                      ReadPlaceType(m), Int(m, "NPCMapCode"), Int(m, "NPCID")});
  }
  return r;
}

ColonyMapXML ColonyMapXML::Parse(const pugi::xml_node& e) {
  return {Int(e, "MapID"), Text(e, "Type"), Int(e, "MapFightID"), Int(e, "PosX"), Int(e, "PosY"), Int(e, "Star")};
}

}  // namespace game
