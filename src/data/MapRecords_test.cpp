// The map catalogue, the per-map rules, the travel graph and the map windows' catalogues.

#include "data/MapRecords.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/Loader.h"
#include "data/XmlAttributes.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Attributes = std::vector<std::pair<std::string, std::string>>;

// Turns the outcome of a load into text, so a test can compare the whole message, or "no error"
// when nothing was thrown. Another exception type passes through and fails the test.
std::string Message(const std::function<void()>& read) {
  try {
    read();
  } catch (const GameDataError& e) {
    return e.what();
  }
  return "no error";
}

// The returned element is a handle into doc, so doc must outlive its use, and loading doc again
// makes earlier elements invalid. A failed load is recorded without stopping the test.
pugi::xml_node Root(pugi::xml_document& doc, const std::string& text) {
  EXPECT_TRUE(doc.load_string(text.c_str())) << text;
  return doc.document_element();
}

// Values and body are pasted in unescaped, so callers pass text that is already valid XML. An
// empty body gives a self-closing element.
std::string Element(const std::string& name, const Attributes& attributes, const std::string& body = {}) {
  std::string text = "<" + name;
  for (const auto& [key, value] : attributes) text += " " + key + "=\"" + value + "\"";
  return text + (body.empty() ? "/>" : ">" + body + "</" + name + ">");
}

// The attributes with `changes` applied: a changed value replaces, "<none>" removes.
Attributes With(Attributes attributes, const std::map<std::string, std::string>& changes) {
  Attributes out;
  // The original order is kept, and a change whose key is not in the list has no effect.
  // SettingDocument relies on that when it offers the same changes to each section.
  for (auto& [key, value] : attributes) {
    auto change = changes.find(key);
    if (change == changes.end())
      out.emplace_back(key, value);
    else if (change->second != "<none>")
      out.emplace_back(key, change->second);
  }
  return out;
}

// A map record that loads as it stands, so a test that changes one attribute knows the cause of
// the error.
std::string MapElement(std::int32_t id, const std::string& name,
                       const std::map<std::string, std::string>& changes = {}) {
  return Element("Map", With({{"ID", std::to_string(id)},
                              {"Name", name},
                              {"MapCode", "BacSon"},
                              {"Width", "6400"},
                              {"Height", "4800"},
                              {"MusicBundle", "Resources/Sound/Music/bacson.rpk"},
                              {"ImageFolder", "Resources/Map/BacSon/Image"},
                              {"PartWidth", "512"},
                              {"PartHeight", "400"},
                              {"HorizontalCount", "13"},
                              {"VerticalCount", "12"},
                              {"Obstruction", "obstruction.xml"},
                              {"teleports", "teleports.xml"},
                              {"zones", "zones.xml"},
                              {"npcs", "npcs.xml"},
                              {"Monsters", "monsters.xml"},
                              {"GrowPoints", "growpoints.xml"},
                              {"Setting", "MapSetting.xml"},
                              {"MapLevel", "7"},
                              {"MapType", "city"},
                              {"ShowMiniMap", "True"}},
                             changes));
}

// Loader keeps its tables in static members, so each test starts and ends with a reset; otherwise
// maps from one test would appear in the next.
struct MapTablesTest : ::testing::Test {
  MapTablesTest() { Loader::Reset(); }
  ~MapTablesTest() override { Loader::Reset(); }

  void LoadMaps(const std::string& maps) {
    pugi::xml_document doc;
    Loader::LoadMapConfig(Root(doc, "<MapConfig>" + maps + "</MapConfig>"));
  }
  // Walks the table in its own order, which lets the tests check the order along with the ids and
  // names.
  std::vector<std::pair<int, std::string>> MapsInOrder() const {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& [id, map] : Loader::Maps) out.emplace_back(id, map.Name);
    return out;
  }
};

// ---- names that become file and archive names

TEST(MapNames, PlainNamesAndArchiveNames) {
  struct Case {
    std::string name;
    bool plain, archive;
  };
  // "Maps/ok" and "." pass as archive names but not as plain ones. The NUL case gives the length
  // 3, because a string built from the literal alone would end at the NUL.
  const Case cases[] = {
      {"ok_name", true, true}, {"Maps/ok", false, true}, {"a/b", false, true},
      {"..", false, false},    {".", false, true},       {"", false, false},
      {"x\\y", false, false},  {"/abs", false, false},   {"a/../b", false, false},
      {"a/..", false, false},  {"C:maps", true, false},  {std::string("a\0b", 3), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.name + "\"");
    EXPECT_EQ(IsSafeMapName(c.name, MapNameKind::PlainName), c.plain);
    EXPECT_EQ(IsSafeMapName(c.name, MapNameKind::ArchiveName), c.archive);
  }
}

TEST_F(MapTablesTest, ABadNameInAMapRecordIsAnErrorNamingTheAttribute) {
  struct Case {
    std::string attribute, value, error;  // "" for no error
  };
  // Both rules appear: MapCode must be a single component, while the other names may contain
  // folders but no ".." component. GrowPoints alone may be empty; the same empty text in npcs or
  // Setting is an error.
  const Case cases[] = {
      {"MapCode", "Bac/Son", "= \"Bac/Son\" is not a plain file name"},
      {"MapCode", "", "= \"\" is not a plain file name"},
      {"ImageFolder", "..", "= \"..\" is not a relative archive name"},
      {"ImageFolder", "Resources/../../Image", "= \"Resources/../../Image\" is not a relative archive name"},
      {"ImageFolder", "/Resources/Map/BacSon/Image", "= \"/Resources/Map/BacSon/Image\" is not a relative archive name"},
      {"ImageFolder", "Resources/Map/BacSon/Image", ""},
      {"MusicBundle", "../music.rpk", "= \"../music.rpk\" is not a relative archive name"},
      {"Obstruction", "/etc/obstruction.xml", "= \"/etc/obstruction.xml\" is not a relative archive name"},
      {"teleports", "a\\b.xml", "= \"a\\b.xml\" is not a relative archive name"},
      {"zones", "x/../../zones.xml", "= \"x/../../zones.xml\" is not a relative archive name"},
      {"npcs", "", "= \"\" is not a relative archive name"},
      {"Monsters", "..", "= \"..\" is not a relative archive name"},
      {"GrowPoints", "../grow.xml", "= \"../grow.xml\" is not a relative archive name"},
      {"Setting", "", "= \"\" is not a relative archive name"},
      {"GrowPoints", "", ""},  // a map without grow points
      {"Setting", "Rules/Fight.xml", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute + "=\"" + c.value + "\"");
    // The message names an element by its ID attribute when it has one; elsewhere, as for hops, by
    // its position among siblings of the same name.
    std::string expected =
        c.error.empty() ? "no error" : "<Map ID=\"5\">: attribute \"" + c.attribute + "\" " + c.error;
    EXPECT_EQ(Message([&] { LoadMaps(MapElement(5, "Thành Bắc Sơn", {{c.attribute, c.value}})); }), expected);
  }
}

// ---- the map catalogue

TEST_F(MapTablesTest, MapsKeepTheirFirstOrderAndALaterDuplicateReplacesInPlace) {
  // Id 11 comes twice. The second record takes over the values but keeps the third place, and the
  // table ends with three maps, not four.
  LoadMaps(MapElement(21, "Trấn Nam Phong") + MapElement(1, "Thành Bắc Sơn") + MapElement(11, "Làng cũ") +
           MapElement(11, "Làng Hạ Khê", {{"GrowPoints", ""}, {"ShowMiniMap", "false"}}));
  EXPECT_EQ(MapsInOrder(), (std::vector<std::pair<int, std::string>>{
                               {21, "Trấn Nam Phong"}, {1, "Thành Bắc Sơn"}, {11, "Làng Hạ Khê"}}));
  // This reference points into the table, so its checks must finish before LoadMaps runs again
  // below and clears it.
  const Config::Map& m = *Loader::Maps.Find(1);
  // tie groups the fields without copying them and compares them as one tuple; numbers that all
  // differ show a pair read in the wrong order.
  EXPECT_EQ(std::tie(m.Code, m.Width, m.Height, m.MusicBundle, m.ImageFolder),
            std::make_tuple("BacSon", 6400, 4800, "Resources/Sound/Music/bacson.rpk", "Resources/Map/BacSon/Image"));
  EXPECT_EQ(std::tie(m.PartWidth, m.PartHeight, m.HorizontalCount, m.VerticalCount, m.Level),
            std::make_tuple(512, 400, 13, 12, 7));
  EXPECT_EQ(std::tie(m.Obstruction, m.Teleport, m.Zone, m.NPCList, m.MonsterList, m.GrowPointList, m.MapSetting),
            std::make_tuple("obstruction.xml", "teleports.xml", "zones.xml", "npcs.xml", "monsters.xml",
                            "growpoints.xml", "MapSetting.xml"));
  EXPECT_EQ(m.MapType, "city");
  EXPECT_TRUE(m.ShowMiniMap);
  EXPECT_EQ(Loader::Maps.Find(11)->GrowPointList, "");
  EXPECT_FALSE(Loader::Maps.Find(11)->ShowMiniMap);

  LoadMaps(MapElement(2, "Đỉnh Vân Sơn"));
  EXPECT_EQ(MapsInOrder(), (std::vector<std::pair<int, std::string>>{{2, "Đỉnh Vân Sơn"}})) << "emptied first";
}

TEST_F(MapTablesTest, AMissingOrMalformedMapAttributeIsAnError) {
  // Maps are stored one at a time, so an error in the second leaves the first in the table.
  EXPECT_EQ(Message([&] {
              LoadMaps(MapElement(1, "a") + MapElement(9, "b", {{"GrowPoints", "<none>"}}));
            }),
            "<Map ID=\"9\">: attribute \"GrowPoints\" is missing");
  EXPECT_EQ(MapsInOrder(), (std::vector<std::pair<int, std::string>>{{1, "a"}})) << "what loaded before stays";
  EXPECT_EQ(Message([&] {
              LoadMaps(MapElement(9, "b", {{"MapType", "<none>"}}));
            }),
            "<Map ID=\"9\">: attribute \"MapType\" is missing");
  // Booleans are words only: "1" is refused, while "True" in the base record and "false" in the
  // test above are read.
  EXPECT_EQ(Message([&] {
              LoadMaps(MapElement(9, "b", {{"ShowMiniMap", "1"}}));
            }),
            "<Map ID=\"9\">: attribute \"ShowMiniMap\" = \"1\" is not a boolean (true or false)");
}

// ---- the per-map rules

// Every attribute of the rules document in its section, in document order.
const std::vector<std::pair<std::string, std::vector<std::string>>> kSettingSections = {
    {"RateConfig", {"DropRate", "ExpRate", "MoneyRate"}},
    {"Base",
     {"IsCopyScene", "FreePK", "AllowPK", "AllowStall", "AllowTrade", "PKAllSubStamina", "SitHealHP", "SitHealMP",
      "SitHealStamina"}},
    {"PK", {"SubPKValueTick", "ForceChangePKStatusTo", "AllowChangePKStatus", "AllowFightTarget"}},
    {"Challenge", {"AllowChallenge"}},
    {"Skill", {"AllowUseSkill", "AllowUseOffensiveSkill", "BanSkills"}},
    {"Team",
     {"AllowTeam", "AllowCreateTeam", "AllowInviteToTeam", "AllowKickFromTeam", "AllowLeaveTeam", "AllowJoinTeam",
      "AllowChangeTeamLeader"}},
    {"Item", {"AllowUseItem", "BanItems"}},
    {"Revive", {"AllowReviveAtPos", "AllowUseReviveMedicine"}},
};

// Pairs each bool field with its attribute name through a pointer to member, so one loop can check
// them all. A new flag needs an entry here and its attribute in kSettingSections.
const std::vector<std::pair<std::string, bool MapSetting::*>> kSettingFlags = {
    {"IsCopyScene", &MapSetting::IsCopyScene},
    {"FreePK", &MapSetting::FreePK},
    {"AllowPK", &MapSetting::AllowPK},
    {"AllowStall", &MapSetting::AllowStall},
    {"AllowTrade", &MapSetting::AllowTrade},
    {"AllowChangePKStatus", &MapSetting::AllowChangePKStatus},
    {"AllowFightTarget", &MapSetting::AllowFightTarget},
    {"AllowChallenge", &MapSetting::AllowChallenge},
    {"AllowUseSkill", &MapSetting::AllowUseSkill},
    {"AllowUseOffensiveSkill", &MapSetting::AllowUseOffensiveSkill},
    {"AllowTeam", &MapSetting::AllowTeam},
    {"AllowCreateTeam", &MapSetting::AllowCreateTeam},
    {"AllowInviteToTeam", &MapSetting::AllowInviteToTeam},
    {"AllowKickFromTeam", &MapSetting::AllowKickFromTeam},
    {"AllowLeaveTeam", &MapSetting::AllowLeaveTeam},
    {"AllowJoinTeam", &MapSetting::AllowJoinTeam},
    {"AllowChangeTeamLeader", &MapSetting::AllowChangeTeamLeader},
    {"AllowUseItem", &MapSetting::AllowUseItem},
    {"AllowReviveAtPos", &MapSetting::AllowReviveAtPos},
    {"AllowUseReviveMedicine", &MapSetting::AllowUseReviveMedicine},
};

// A rules document: flags false, numbers 0, texts empty, then `changes` ("<none>" removes; a
// section name mapped to "<none>" drops the section).
std::string SettingDocument(const std::map<std::string, std::string>& changes) {
  std::string body;
  for (const auto& [section, names] : kSettingSections) {
    // Sections and attributes share one changes map; this works because no section is named like
    // an attribute.
    if (auto drop = changes.find(section); drop != changes.end() && drop->second == "<none>") continue;
    Attributes attributes;
    for (const std::string& name : names) {
      // The kind of a default follows from the name. FreePK is listed by itself because it is a
      // bool without either prefix.
      bool flag = name.starts_with("Allow") || name.starts_with("Is") || name == "FreePK";
      // These are the attributes of the rules that accept an empty text.
      bool text = name == "ForceChangePKStatusTo" || name.starts_with("Ban");
      attributes.emplace_back(name, flag ? "false" : text ? "" : "0");
    }
    body += Element(section, With(attributes, changes));
  }
  return "<MapSetting>" + body + "</MapSetting>";
}

MapSetting ParseSetting(const std::map<std::string, std::string>& changes) {
  pugi::xml_document doc;
  // The setting owns its values, so it may outlive the local document.
  return MapSetting::Parse(Root(doc, SettingDocument(changes)));
}

TEST(MapSetting, EachFlagAndNumberReadsItsOwnAttribute) {
  for (const auto& [name, field] : kSettingFlags) {
    SCOPED_TRACE(name);
    // One flag at a time is set, and then all are compared: the chosen one must be true and the
    // others false. An attribute read into the wrong field, or into two, fails here. The upper
    // case shows that the word is read without regard to case.
    MapSetting s = ParseSetting({{name, "TRUE"}});
    for (const auto& [other, otherField] : kSettingFlags) EXPECT_EQ(s.*otherField, other == name) << other;
  }
  const std::vector<std::pair<std::string, std::int32_t MapSetting::*>> numbers = {
      {"DropRate", &MapSetting::DropRate},
      {"ExpRate", &MapSetting::ExpRate},
      {"MoneyRate", &MapSetting::MoneyRate},
      {"PKAllSubStamina", &MapSetting::PKAllSubStamina},
      {"SitHealHP", &MapSetting::SitHealHP},
      {"SitHealMP", &MapSetting::SitHealMP},
      {"SitHealStamina", &MapSetting::SitHealStamina},
      {"ForceChangePKStatusTo", &MapSetting::ForceChangePKStatusTo},
  };
  // Each number gets its own value, 101 for DropRate up to 108 for ForceChangePKStatusTo, so a
  // swap cannot go unseen. 5000000000 does not fit in 32 bits, so it proves the wider field.
  std::map<std::string, std::string> distinct = {{"SubPKValueTick", "5000000000"}};
  for (std::size_t i = 0; i < numbers.size(); ++i) distinct[numbers[i].first] = std::to_string(101 + i);
  MapSetting s = ParseSetting(distinct);
  for (std::size_t i = 0; i < numbers.size(); ++i)
    EXPECT_EQ(s.*numbers[i].second, static_cast<std::int32_t>(101 + i)) << numbers[i].first;
  EXPECT_EQ(s.SubPKValueTick, 5000000000) << "64-bit";
}

TEST(MapSetting, PKStatusAndBanLists) {
  struct Case {
    std::string text;
    std::set<std::int32_t> ids;  // when there is no error
    bool error;
    std::string bad = "";  // the first piece that is no number
  };
  // Spaces around a number are accepted, as in " 3 ;4", but a piece of spaces alone is not a
  // number. Leading, trailing and doubled separators leave an empty piece, which is why bad is
  // empty for them. 2147483648 is one more than a 32-bit integer holds.
  const Case bans[] = {
      {"", {}, false},          {"12", {12}, false},      {"12;7", {7, 12}, false},
      {" 3 ;4", {3, 4}, false}, {"12;", {}, true},        {";12", {}, true},
      {"1;;2", {}, true},       {";", {}, true},          {" ", {}, true, " "},
      {"x", {}, true, "x"},     {"2147483648", {}, true, "2147483648"},
  };
  // Both lists go through the same cases, since they are read from different sections into
  // different fields.
  for (const char* list : {"BanSkills", "BanItems"}) {
    for (const Case& c : bans) {
      SCOPED_TRACE(std::string(list) + "=\"" + c.text + "\"");
      if (c.error) {
        std::string section = std::string(list) == "BanSkills" ? "Skill" : "Item";
        EXPECT_EQ(Message([&] {
                    ParseSetting({{list, c.text}});
                  }),
                  "<" + section + "> #1: attribute \"" + list + "\" = \"" + c.text + "\": \"" + c.bad +
                      "\" is not a 32-bit integer");
        continue;
      }
      MapSetting s = ParseSetting({{list, c.text}});
      EXPECT_EQ(std::string(list) == "BanSkills" ? s.BanSkills : s.BanItems, c.ids);
      EXPECT_TRUE((std::string(list) == "BanSkills" ? s.BanItems : s.BanSkills).empty()) << "the other list";
    }
  }

  // An empty text and "-1" both end as -1, meaning no forced status; 0 is kept as a value of its
  // own.
  const std::pair<std::string, std::string> statuses[] = {
      {"", "-1"}, {"0", "0"}, {"3", "3"}, {"-1", "-1"}, {"x", "error"}};
  for (const auto& [text, expected] : statuses) {
    SCOPED_TRACE("ForceChangePKStatusTo=\"" + text + "\"");
    std::string got;
    // An error becomes the word error, so good and bad inputs fit one table and one comparison.
    try {
      got = std::to_string(ParseSetting({{"ForceChangePKStatusTo", text}}).ForceChangePKStatusTo);
    } catch (const GameDataError&) {
      got = "error";
    }
    EXPECT_EQ(got, expected);
  }

  MapSetting s = ParseSetting({{"BanSkills", "1;2"}, {"BanItems", "3"}});
  s.Dispose();
  EXPECT_TRUE(s.BanSkills.empty());
  EXPECT_TRUE(s.BanItems.empty());
}

TEST(MapSetting, AMissingSectionOrAttributeIsAnError) {
  // Revive and RateConfig are the last and the first section the parser asks for, so the check
  // reaches both ends.
  EXPECT_EQ(Message([] { ParseSetting({{"Revive", "<none>"}}); }), "<MapSetting> #1: element <Revive> is missing");
  EXPECT_EQ(Message([] {
              ParseSetting({{"RateConfig", "<none>"}});
            }),
            "<MapSetting> #1: element <RateConfig> is missing");
  EXPECT_EQ(Message([] {
              ParseSetting({{"ForceChangePKStatusTo", "<none>"}});
            }),
            "<PK> #1: attribute \"ForceChangePKStatusTo\" is missing")
      << "an empty text gives -1, a missing attribute does not";
  // Unlike an empty BanItems, which bans nothing, an absent one is an error.
  EXPECT_EQ(Message([] { ParseSetting({{"BanItems", "<none>"}}); }), "<Item> #1: attribute \"BanItems\" is missing");
  EXPECT_EQ(Message([] {
              ParseSetting({{"SubPKValueTick", "1.5"}});
            }),
            "<PK> #1: attribute \"SubPKValueTick\" = \"1.5\" is not a 64-bit integer");
}

// ---- the travel graph

std::string Hop(int from, int to, int x = 0, int y = 0) {
  // ToX and ToY are one more than x and y, so the start and target positions cannot be mistaken
  // for each other: 40, 50 leads to 41, 51.
  return Element("Node", {{"FromMapCode", std::to_string(from)},
                          {"ToMapCode", std::to_string(to)},
                          {"PosX", std::to_string(x)},
                          {"PosY", std::to_string(y)},
                          {"ToX", std::to_string(x + 1)},
                          {"ToY", std::to_string(y + 1)}});
}

std::string AutoPathDocument(const std::string& groups, const std::string& items, const std::string& npcs = {},
                             const std::string& teleports = {}) {
  // The four sections are written even when empty, because the parser needs each to be present but
  // accepts it without children.
  return "<AutoPath><MapGroup>" + groups + "</MapGroup><TeleportItem>" + items + "</TeleportItem><TransferNPC>" + npcs +
         "</TransferNPC><Teleport>" + teleports + "</Teleport></AutoPath>";
}

// (FromMapCode, ToMapCode, Weight) of each hop.
using Hops = std::vector<std::tuple<int, int, int>>;
// Leaves the positions out, so the expected lists stay short; one test checks them on a single
// hop.
Hops Show(const AutoPathXML::Hops& hops) {
  Hops out;
  for (const auto& h : hops) out.emplace_back(h->FromMapCode, h->ToMapCode, h->Weight);
  return out;
}

struct AutoPathTest : MapTablesTest {
  AutoPathTest() {
    // The base fixture has reset the tables by now. The ids are loaded out of numeric order, so
    // that load order and sorted order give different expansions.
    LoadMaps(MapElement(21, "Trấn Nam Phong") + MapElement(1, "Thành Bắc Sơn") + MapElement(11, "Làng"));
  }
  void Load(const std::string& text) {
    pugi::xml_document doc;
    Loader::LoadAutoPaths(Root(doc, text));
  }
};

TEST_F(AutoPathTest, TravelItemHopsExpandOverGroupsAndEveryMap) {
  // The group is defined twice, and the second, 21 and 11, wins. Item ids 3 and 4 share one
  // element whose hops start from the group, from 0 and from map 7; id 3 also appears in a second
  // element. Code 7 is not a loaded map: a positive start code is taken as it is.
  Load(AutoPathDocument(Element("Group", {{"ID", "-1"}, {"Name", "Thành thị"}, {"MapList", "1;21"}}) +
                            Element("Group", {{"ID", "-1"}, {"Name", "Thành thị"}, {"MapList", "21;11"}}),
                        Element("Item", {{"IDList", "3;4"}}, Hop(-1, 101, 40, 50) + Hop(0, 1) + Hop(7, 8)) +
                            Element("Item", {{"IDList", "3"}}, Hop(101, 21)),
                        Hop(-1, 101) + Hop(11, 1), Hop(1, 21) + Hop(21, 1)));
  const AutoPathXML& paths = *Loader::AutoPaths;
  ASSERT_EQ(paths.MapGroups.size(), 1u);
  EXPECT_EQ(paths.MapGroups.Find(-1)->Maps, (std::vector<std::int32_t>{21, 11})) << "the later group replaces";

  // Two hops from the group, three from the loaded maps and one plain hop make six; the weight 1
  // is that of travel items.
  const Hops shared = {{21, 101, 1}, {11, 101, 1},              // the group's maps, in its order
                       {21, 1, 1},   {1, 1, 1},    {11, 1, 1},  // every map, in load order
                       {7, 8, 1}};
  Hops three = shared;
  three.emplace_back(101, 21, 1);  // the second Item appends after
  std::vector<std::int32_t> ids;
  for (const auto& entry : paths.TeleportItems) ids.push_back(entry.first);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(Show(*paths.TeleportItems.Find(3)), three);
  EXPECT_EQ(Show(*paths.TeleportItems.Find(4)), shared);
  // Shared pointers compare by address, so equality means one record, not two with equal contents.
  EXPECT_EQ(paths.TeleportItems.Find(3)->front(), paths.TeleportItems.Find(4)->front()) << "one hop record";
  // Index 1 is the copy made for map 11; it must keep the positions of the hop it was cloned from.
  const AutoPathXML::Node& clone = *paths.TeleportItems.Find(4)->at(1);
  EXPECT_EQ(std::tie(clone.PosX, clone.PosY, clone.ToX, clone.ToY), std::make_tuple(40, 50, 41, 51));

  // The group code -1 stays in the list, although the same code was expanded for items.
  EXPECT_EQ(Show(paths.TransferNPCs), (Hops{{-1, 101, 10}, {11, 1, 10}})) << "kept unexpanded";
  EXPECT_EQ(Show(paths.Teleports), (Hops{{1, 21, 100}, {21, 1, 100}}));
}

TEST_F(AutoPathTest, BrokenTravelDataIsAnError) {
  const std::string group = Element("Group", {{"ID", "-1"}, {"Name", "Thành thị"}, {"MapList", "1;21"}});
  struct Case {
    std::string name, document, error;
  };
  // The number in a message counts elements of the same name: the hop from -7 is the second Node,
  // hence #2. Only group -1 exists, so -7 finds nothing. In the last case the other three sections
  // are there but empty, so Teleport is the one reported.
  const Case cases[] = {
      {"trailing ; in IDList", AutoPathDocument(group, Element("Item", {{"IDList", "3;"}}, Hop(1, 2))),
       "<Item> #1: attribute \"IDList\" = \"3;\": \"\" is not a 32-bit integer"},
      {"empty IDList", AutoPathDocument(group, Element("Item", {{"IDList", ""}}, Hop(1, 2))),
       "<Item> #1: attribute \"IDList\" = \"\": \"\" is not a 32-bit integer"},
      {"two \";\" in a row in MapList",
       AutoPathDocument(Element("Group", {{"ID", "-2"}, {"Name", "Làng"}, {"MapList", "1;;21"}}), ""),
       "<Group ID=\"-2\">: attribute \"MapList\" = \"1;;21\": \"\" is not a 32-bit integer"},
      {"missing group", AutoPathDocument(group, Element("Item", {{"IDList", "3"}}, Hop(1, 2) + Hop(-7, 2))),
       "<Node> #2: attribute \"FromMapCode\" = \"-7\" names no map group"},
      {"missing hop attribute",
       AutoPathDocument(
           group, "",
           Element("Node", {{"FromMapCode", "1"}, {"ToMapCode", "2"}, {"PosX", "0"}, {"PosY", "0"}, {"ToX", "0"}})),
       "<Node> #1: attribute \"ToY\" is missing"},
      {"missing section", "<AutoPath><MapGroup/><TeleportItem/><TransferNPC/></AutoPath>",
       "<AutoPath> #1: element <Teleport> is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Message([&] { Load(c.document); }), c.error);
    // The parse throws before a result can be stored, so the pointer keeps the null it had after
    // the reset.
    EXPECT_EQ(Loader::AutoPaths, nullptr);
  }
}

// ---- the map windows' catalogues

TEST_F(MapTablesTest, WorldCrossServerAndColonyCatalogues) {
  // One document serves the whole test. Each Root call replaces its contents, which the loaded
  // catalogues survive because they hold their own strings.
  pugi::xml_document doc;
  // An Area inside World has a name and position, while an Area beside it has an image, places and
  // way ports. Ids 1 and 7 keep the two apart.
  Loader::LoadWorldMap(Root(doc, R"(<WorldMap>
      <World ImageFileName="world_map">
        <Area ID="1" Name="Miền Bắc" PosX="320" PosY="180"/>
        <Place MapCode="1" IconName="icon_city" IconPosX="300" IconPosY="160" Type="1"/>
      </World>
      <Area ID="7" ImageFileName="area_north">
        <Place MapCode="11" IconName="icon_village" IconPosX="120" IconPosY="300" Type="0"/>
        <Place MapCode="101" IconName="icon_outmap" IconPosX="400" IconPosY="320" Type="3"/>
        <WayPort MapCode="21" IconPosX="250" IconPosY="460"/>
      </Area>
    </WorldMap>)"));
  const WorldMapXML& world = *Loader::WorldMap;
  EXPECT_EQ(world.WorldMap.ImageFileName, "world_map");
  ASSERT_EQ(world.WorldMap.Areas.size(), 1u);
  EXPECT_EQ(std::tie(world.WorldMap.Areas[0].Name, world.WorldMap.Areas[0].PosY), std::make_tuple("Miền Bắc", 180));
  ASSERT_EQ(world.WorldMap.Places.size(), 1u);
  EXPECT_EQ(world.WorldMap.Places[0].Type, WorldMapXML::PlaceType::City);
  ASSERT_EQ(world.Areas.size(), 1u);
  const WorldMapXML::Area& area = world.Areas[0];
  EXPECT_EQ(std::tie(area.ID, area.ImageFileName), std::make_tuple(7, "area_north"));
  ASSERT_EQ(area.Places.size(), 2u);
  // Places keep file order, so index 1 is the place with map code 101 and Type 3, the highest
  // value allowed.
  EXPECT_EQ(area.Places[1].Type, WorldMapXML::PlaceType::OutMap);
  EXPECT_EQ(std::tie(area.Places[0].MapCode, area.Places[0].IconName, area.Places[0].IconPosX),
            std::make_tuple(11, "icon_village", 120));
  ASSERT_EQ(area.WayPorts.size(), 1u);
  EXPECT_EQ(std::tie(area.WayPorts[0].MapCode, area.WayPorts[0].IconPosX, area.WayPorts[0].IconPosY),
            std::make_tuple(21, 250, 460));

  // The second load replaces the catalogue, so world and area are not used after this point.
  Loader::LoadWorldMap(Root(doc, R"(<WorldMap><World ImageFileName="w"/></WorldMap>)"));
  EXPECT_TRUE(Loader::WorldMap->Areas.empty()) << "areas may be absent";
  EXPECT_EQ(Message([&] { Loader::LoadWorldMap(Root(doc, "<WorldMap/>")); }),
            "<WorldMap> #1: element <World> is missing");

  Loader::LoadCrossServerMap(Root(doc, R"(<CrossServerMap>
      <Map MapName="Đảo Hải Vân" IconName="icon_village" IconPosX="460" IconPosY="390" Type="2" NPCMapCode="21" NPCID="3002"/>
    </CrossServerMap>)"));
  ASSERT_EQ(Loader::CrossServerMap->Maps.size(), 1u);
  const CrossServerMapXML::MapInfo& info = Loader::CrossServerMap->Maps[0];
  EXPECT_EQ(std::tie(info.MapName, info.IconName, info.IconPosX, info.IconPosY, info.NPCMapCode, info.NPCID),
            std::make_tuple("Đảo Hải Vân", "icon_village", 460, 390, 21, 3002));
  EXPECT_EQ(info.Type, WorldMapXML::PlaceType::Faction);
  // 4 and -1 lie just outside the allowed range on either side. The root is named C here, since
  // only its Map children are looked up.
  for (const char* type : {"4", "-1"}) {
    EXPECT_EQ(Message([&] {
                Loader::LoadCrossServerMap(Root(doc, std::string(R"(<C><Map MapName="a" IconName="b" IconPosX="0" )") +
                                                         R"(IconPosY="0" NPCMapCode="0" NPCID="0" Type=")" + type +
                                                         "\"/></C>"));
              }),
              std::string("<Map> #1: attribute \"Type\" = \"") + type + "\" is not a place type (0 to 3)");
  }

  // Builds one colony node in which only the id and the star vary, so the star tells which record
  // was kept.
  auto colony = [](const char* id, const char* star) {
    return Element("Node", {{"MapID", id},
                            {"Type", "Dã ngoại"},
                            {"MapFightID", "1101"},
                            {"PosX", "180"},
                            {"PosY", "240"},
                            {"Star", star}});
  };
  // Id 101 comes twice, with star 3 and then 5; two records remain and the later one supplies the
  // star.
  Loader::LoadColonyMaps(
      Root(doc, "<ColonyMap>" + colony("101", "3") + colony("102", "4") + colony("101", "5") + "</ColonyMap>"));
  ASSERT_EQ(Loader::ColonyMaps.size(), 2u);
  const ColonyMapXML& c = *Loader::ColonyMaps.Find(101);
  EXPECT_EQ(std::tie(c.Type, c.MapFightID, c.PosX, c.PosY, c.Star), std::make_tuple("Dã ngoại", 1101, 180, 240, 5));
  Loader::LoadColonyMaps(Root(doc, "<ColonyMap>" + colony("7", "1") + "</ColonyMap>"));
  EXPECT_EQ(Loader::ColonyMaps.size(), 1u) << "emptied first";
}

// ---- the sample files

TEST_F(MapTablesTest, TheSampleFilesLoad) {
  // CLIENT_TESTDATA must be set: getenv gives null otherwise, and a path cannot be built from
  // null. It has to name the directory without a trailing slash, because parent_path would then
  // strip only the slash.
  const fs::path src = std::getenv("CLIENT_TESTDATA");
  const fs::path config = src.parent_path() / "data/sample/Config/Assets/Config";
  // An ASSERT inside a lambda leaves only the lambda, so after an unreadable file the test goes
  // on; the null checks below stop it before a missing catalogue is read.
  auto load = [](const fs::path& file, void (*loader)(const pugi::xml_node&)) {
    SCOPED_TRACE(file.string());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(file.c_str()));
    loader(doc.document_element());
  };
  load(config / "ColonyMap.xml", &Loader::LoadColonyMaps);
  load(config / "CrossServerMap.xml", &Loader::LoadCrossServerMap);
  load(config / "WorldMap.xml", &Loader::LoadWorldMap);
  // The maps must be loaded before the paths, since a travel hop from map code 0 expands over the
  // maps known at that time.
  load(config / "MapConfig.xml", &Loader::LoadMapConfig);
  load(config / "AutoPath.xml", &Loader::LoadAutoPaths);

  EXPECT_FALSE(Loader::ColonyMaps.empty());
  ASSERT_NE(Loader::CrossServerMap, nullptr);
  EXPECT_FALSE(Loader::CrossServerMap->Maps.empty());
  ASSERT_NE(Loader::WorldMap, nullptr);
  EXPECT_FALSE(Loader::WorldMap->WorldMap.Places.empty());
  EXPECT_FALSE(Loader::WorldMap->Areas.empty());
  // The list fixes both the ids and their order in the sample file, so adding a map there means
  // changing it here.
  EXPECT_EQ(MapsInOrder(), (std::vector<std::pair<int, std::string>>{{1, "Thành Bắc Sơn"},
                                                                     {11, "Làng Hạ Khê"},
                                                                     {21, "Trấn Nam Phong"},
                                                                     {101, "Rừng Trúc Xanh"},
                                                                     {201, "Tổng đàn bang hội"}}));
  ASSERT_NE(Loader::AutoPaths, nullptr);
  EXPECT_FALSE(Loader::AutoPaths->MapGroups.empty());
  EXPECT_FALSE(Loader::AutoPaths->TeleportItems.empty());
  EXPECT_FALSE(Loader::AutoPaths->TransferNPCs.empty());
  EXPECT_FALSE(Loader::AutoPaths->Teleports.empty());

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((src / "data/testdata/MapSetting.xml").c_str()));
  MapSetting rules = MapSetting::Parse(doc.document_element());
  EXPECT_TRUE(rules.AllowPK);
  EXPECT_EQ(rules.ForceChangePKStatusTo, -1);
  EXPECT_EQ(rules.BanSkills, (std::set<std::int32_t>{205, 318}));
  EXPECT_TRUE(rules.BanItems.empty());
}

}  // namespace
}  // namespace game
