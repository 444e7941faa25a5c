/*
 * Grows a small sample configuration into a large one by repeating its records and giving each
 * copy numbers and names of its own. Tables of rules say which attributes are keys and which refer
 * to them. The Scaler loads the documents and works out how often to repeat each kind of record;
 * its Write records all keys with their copy counts before any record is repeated, then saves the
 * documents and copies the remaining files. The binary tables come last, because their references
 * are mapped through the keys that Write has recorded.
 */
#include "ScaleConfig.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ActionTables.h"
#include "Pack.h"
#include "data/MAGIC_ATTRIB.h"
#include "engine/AtomicFile.h"
#include "engine/ParseInteger.h"

namespace pack {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Which target a table grows with.
enum class Family { Item, Skill, Monster, Map, Content };

// Key and NameKey define records and are entered in their space before anything is repeated. Ref,
// RefList, Tuples, MapFrom, NameRef and Text look keys up there, so they need a space that some
// key rule or RegisterName fills. Label and Archive change text without any lookup.
enum class Op {
  Key,      // the record's own number, moved to its copy's range of the space
  Ref,      // a number naming a Key of the space
  RefList,  // numbers joined by the separator, each a Ref
  Tuples,   // groups joined by '|', each "number,..." whose first number is a Ref
  MapFrom,  // a hop's start: below 0 a map group, 0 every map, above 0 a map
  NameKey,  // a text key: the copy's gets "_<copy>"
  NameRef,  // a text naming a NameKey of the space
  Label,    // a display text: the copy's gets " <copy>"
  Archive,  // an archive name: the copy's gets "_<copy>" before its ending
  Text,     // the element's text is a Ref
};

// One attribute to change in a copy. The element is matched at any depth inside the record, and
// "*" matches all of them. Label, Archive and MapFrom leave the space null: the first two need
// none, and MapFrom picks its own by sign. The separator matters to RefList alone.
struct Rule {
  const char* element;
  const char* attribute;  // unused for Op::Text
  Op op;
  const char* space = nullptr;
  char separator = ';';
};

// The records repeated: the element children of `parent` (a path from the root, "" for the root)
// named `element` ("*": every element child). Rules apply to the record and everything in it.
struct Group {
  // Groups keep bare pointers to their text, so the strings must live as long as the specs.
  // Literals do; names built at run time need static storage.
  const char* parent;
  const char* element;
  Family family;
  std::vector<Rule> rules;
};

// The path is relative to the configuration folder and is used again under the output folder. One
// file can hold several groups, each with its own parent, family and copy count.
struct FileSpec {
  const char* path;
  std::vector<Group> groups;
};

// A number space: a copy's keys are the sample's moved by copy * stride (away from 0 for negative
// keys), and no key may pass `most`, which bounds the copies of a table with narrow keys.
struct SpaceSpec {
  const char* name;
  // With stride 100000, item 1234 becomes 101234 in copy 1 and 201234 in copy 2. A stride of 0
  // marks a space used for names, which get a suffix and are not moved.
  std::int64_t stride;
  // For suites, with stride 2 and bound 127, key 1 allows 64 copies: the last has index 63 and
  // gets 1 + 63 * 2 = 127.
  std::int64_t most = std::numeric_limits<std::int32_t>::max();
};

// The strides clear every key and every reference of the sample in the space.
const SpaceSpec kSpaces[] = {
    {"item", 100000},   {"skill", 10000},   {"skilllist", 0},   {"enchant", 10},  {"autoskill", 10},
    {"effect", 10},     {"bulletcfg", 10},  {"bullet", 1000},   {"monster", 10000}, {"look", 0},
    {"pet", 10},        {"map", 1000},      {"mapgroup", 10},   {"colony", 1000}, {"area", 10},
    {"task", 1000},     {"activity", 10},   {"faction", 10},    {"avatar", 100},  {"title", 10},
    {"special", 10},    {"office", 10},     {"mantle", 1000000}, {"suite", 2, 127}, {"refine", 10000},
    {"recipe", 10, 32767}, {"lifeexp", 3, 32767}, {"signet", 3, 32767}, {"attriblevel", 10}, {"camp", 10},
    {"pray", 0},        {"setcode", 1000},  {"setid", 0},       {"action", 0},    {"weapon", 100},
    {"weapondiv", 100},
};

// An empty item file takes the records of the basic item file of its name, their numbers moved by
// this much: clear of every item number and item reference of the sample, within one copy's range.
constexpr std::int64_t kBorrowedItemLane = 50000;
// Only files lying directly in these folders are loaded as item files. The closing slash is needed
// because file names are appended to the text as it stands.
constexpr const char* kItemFolders[] = {"Assets/Config/Items/BasicItem/", "Assets/Config/Items/Crafting/",
                                        "Assets/Config/Items/SetItem/", "Assets/Config/Items/Other/"};
// Kept out of the rule tables because it grows by the list of known attributes, not by a number of
// copies.
constexpr const char* kPropertyDictionary = "Assets/Config/PropertyDictionary.xml";

// Used for each record of the item files. "*" on ItemID covers any element name, nested ones
// included, so an element inside a record that carries an ItemID also counts as a key.
const std::vector<Rule> kItemRules = {
    {"*", "ItemID", Op::Key, "item"},
    {"BookAttr", "SkillID1", Op::Ref, "skill"},
    {"BookAttr", "SkillID2", Op::Ref, "skill"},
    {"BookAttr", "SkillID3", Op::Ref, "skill"},
    {"BookAttr", "SkillID4", Op::Ref, "skill"},
    {"*", "ZhenSkillID", Op::Ref, "skill"},
    {"*", "NearbyZhenSkill", Op::Ref, "skill"},
    {"*", "SuiteID", Op::Ref, "suite"},
};

// The rules for each file apart from the item files, the character sets and the property
// dictionary. Order is free: a reference may name a space filled by a later file, since all keys
// are recorded before any copy is made. Files may share a space, as Monster.xml and Npc.xml share
// "monster", and then their numbers form one range. A number space must be listed in kSpaces,
// while a space used by NameKey alone is created when first met. A listed file that cannot be
// loaded stops the run.
const std::vector<FileSpec>& Specs() {
  static const std::vector<FileSpec> specs = {
      {"Assets/Config/Activity/ActivityList.xml",
       {{"", "_Act", Family::Map,
         {{"_Act", "ID", Op::Key, "activity"},
          {"_Act", "ActivityName", Op::Label},
          {"_Act", "MapCode", Op::Ref, "map"},
          {"_Act", "NPCID", Op::Ref, "monster"},
          {"ItemReward", nullptr, Op::Text, "item"}}}}},
      {"Assets/Config/Activity/PlayerPray.xml",
       {{"", "Pray", Family::Content, {{"Pray", "Result", Op::NameKey, "pray"}, {"Pray", "PrayWord", Op::Label}}}}},
      {"Assets/Config/AnimatedTitle/MantleTItle.xml",
       {{"", "Title", Family::Content,
         {{"Title", "RoleValue", Op::Key, "mantle"},
          {"Title", "AtlasName", Op::NameKey, "mantleatlas"},
          {"Sprite", "Name", Op::NameKey, "mantlesprite"}}}}},
      {"Assets/Config/AnimatedTitle/OfficeTitle.xml",
       {{"", "Rank", Family::Content,
         {{"Rank", "ID", Op::Key, "office"},
          {"Rank", "AtlasName", Op::NameKey, "officeatlas"},
          {"Sprite", "Name", Op::NameKey, "officesprite"}}}}},
      {"Assets/Config/AutoPath.xml",
       {{"MapGroup", "Group", Family::Map,
         {{"Group", "ID", Op::Key, "mapgroup"},
          {"Group", "Name", Op::Label},
          {"Group", "MapList", Op::RefList, "map"}}},
        {"TeleportItem", "Item", Family::Map,
         {{"Item", "IDList", Op::RefList, "item"},
          {"Node", "FromMapCode", Op::MapFrom},
          {"Node", "ToMapCode", Op::Ref, "map"}}},
        {"TransferNPC", "Node", Family::Map,
         {{"Node", "FromMapCode", Op::MapFrom}, {"Node", "ToMapCode", Op::Ref, "map"}}},
        {"Teleport", "Node", Family::Map,
         {{"Node", "FromMapCode", Op::MapFrom}, {"Node", "ToMapCode", Op::Ref, "map"}}}}},
      {"Assets/Config/AutoSkill.xml",
       {{"", "AutoSkill", Family::Skill,
         {{"AutoSkill", "ID", Op::Key, "autoskill"},
          {"AutoSkill", "Name", Op::Label},
          {"AutoSkill", "CastSkillID", Op::Ref, "skill"},
          {"AutoSkill", "ParentSkillID", Op::Ref, "skill"},
          {"AutoSkill", "ActivateWhenBeHitBySkills", Op::RefList, "skill", ','},
          {"AutoSkill", "ActivateWhenHitWithSkills", Op::RefList, "skill", ','}}}}},
      {"Assets/Config/BulletActionSet.xml",
       {{"", "Bullet", Family::Skill,
         {{"Bullet", "ID", Op::Key, "bullet"}, {"Bullet", "Name", Op::Label}, {"Bullet", "BundleDir", Op::Archive}}}}},
      {"Assets/Config/BulletConfig.xml",
       {{"", "Bullet", Family::Skill, {{"Bullet", "ID", Op::Key, "bulletcfg"}, {"Bullet", "Name", Op::Label}}}}},
      {"Assets/Config/CharacterActionSet/CharacterActionSetLayerSort.xml",
       {{"Male", "Action", Family::Content, {{"Action", "Name", Op::NameKey, "action"}}},
        {"Female", "Action", Family::Content, {{"Action", "Name", Op::NameKey, "action"}}}}},
      {"Assets/Config/ColonyMap.xml",
       {{"", "Node", Family::Map, {{"Node", "MapID", Op::Key, "colony"}, {"Node", "Type", Op::Label}}}}},
      {"Assets/Config/CrossServerMap.xml",
       {{"", "Map", Family::Map,
         {{"Map", "MapName", Op::Label},
          {"Map", "NPCMapCode", Op::Ref, "map"},
          {"Map", "NPCID", Op::Ref, "monster"}}}}},
      {"Assets/Config/EnchantSkill.xml",
       {{"", "Skill", Family::Skill,
         {{"Skill", "ID", Op::Key, "enchant"},
          {"Skill", "Name", Op::Label},
          {"RelatedSkill", "ID", Op::Ref, "skill"}}}}},
      {"Assets/Config/Faction.xml",
       {{"", "Faction", Family::Content,
         {{"Faction", "ID", Op::Key, "faction"},
          {"Faction", "Name", Op::Label},
          {"Sub", "Name", Op::Label},
          {"Skill", "ID", Op::Ref, "skill"}}}}},
      {"Assets/Config/FactionIntro.xml", {{"", "Faction", Family::Content, {{"Faction", "ID", Op::Ref, "faction"}}}}},
      {"Assets/Config/Items/ItemExp/SignnetExp.xml",
       {{"", "SingNetExp", Family::Content, {{"SingNetExp", "Level", Op::Key, "signet"}}}}},
      {"Assets/Config/Items/LifeSkill.xml",
       {{"", "TotalRecipe", Family::Item,
         {{"TotalRecipe", "ID", Op::Key, "recipe"},
          {"ListProduceOut", "ItemTemplateID", Op::Ref, "item"},
          {"ListStuffRequest", "ItemTemplateID", Op::Ref, "item"}}},
        {"", "TotalExp", Family::Content, {{"TotalExp", "Level", Op::Key, "lifeexp"}}}}},
      {"Assets/Config/Items/MagicAttribLevel.xml",
       {{"", "MagicAttribLevel", Family::Item, {{"MagicAttribLevel", "Level", Op::Key, "attriblevel"}}}}},
      {"Assets/Config/Items/Refine.xml",
       {{"", "Refine", Family::Item,
         {{"Refine", "RefineId", Op::Key, "refine"},
          {"Refine", "SourceItem", Op::Ref, "item"},
          {"Refine", "ProduceItem", Op::Ref, "item"}}}}},
      {"Assets/Config/Items/RefineStone.xml",
       {{"", "RefineStone", Family::Item,
         {{"RefineStone", "SourceItem", Op::Ref, "item"},
          {"RefineStone", "SourceItem1", Op::Ref, "item"},
          {"RefineStone", "SourceItem2", Op::Ref, "item"},
          {"RefineStone", "SourceItem3", Op::Ref, "item"},
          {"RefineStone", "ProduceItem", Op::Ref, "item"}}}}},
      {"Assets/Config/Items/SuiteActiveProp.xml",
       {{"", "Suite", Family::Item, {{"Suite", "SuiteID", Op::Key, "suite"}, {"Suite", "Name", Op::Label}}}}},
      {"Assets/Config/MapConfig.xml",
       {{"", "Map", Family::Map,
         {{"Map", "ID", Op::Key, "map"},
          {"Map", "Name", Op::Label},
          {"Map", "MapCode", Op::NameKey, "mapcode"},
          {"Map", "ImageFolder", Op::NameKey, "mapfolder"}}}}},
      {"Assets/Config/Monster.xml",
       {{"", "Monster", Family::Monster,
         {{"Monster", "ID", Op::Key, "monster"},
          {"Monster", "Name", Op::Label},
          {"Monster", "ResName", Op::NameRef, "look"}}}}},
      {"Assets/Config/MonsterActionSet.xml",
       {{"", "Set", Family::Monster, {{"Set", "ID", Op::NameKey, "look"}, {"Set", "BundleDir", Op::Archive}}}}},
      {"Assets/Config/Npc.xml",
       {{"NPCs", "NPC", Family::Monster,
         {{"NPC", "ID", Op::Key, "monster"}, {"NPC", "Name", Op::Label}, {"NPC", "ResName", Op::NameRef, "look"}}}}},
      {"Assets/Config/Pet.xml",
       {{"", "Pet", Family::Monster,
         {{"Pet", "ID", Op::Key, "pet"},
          {"Pet", "ResID", Op::NameKey, "petlook"},
          {"Pet", "Name", Op::Label},
          {"Pet", "Skills", Op::RefList, "skill"}}}}},
      {"Assets/Config/RoleAvarta.xml",
       {{"", "Avarta", Family::Content,
         {{"Avarta", "ID", Op::Key, "avatar"},
          {"Avarta", "Name", Op::Label},
          {"Avarta", "Sprite", Op::NameKey, "avatarsprite"}}}}},
      {"Assets/Config/SkillData.xml",
       {{"", "Skill", Family::Skill,
         {{"Skill", "ID", Op::Key, "skill"},
          {"Skill", "Name", Op::Label},
          {"Skill", "StateEffectID", Op::Ref, "effect"},
          {"Skill", "StartSkillID", Op::Ref, "skill"},
          {"Skill", "FinishSkillID", Op::Ref, "skill"},
          {"Skill", "VanishSkillID", Op::Ref, "skill"},
          {"Skill", "FactionID", Op::Ref, "faction"},
          {"Skill", "Properties", Op::NameRef, "skilllist"}}}}},
      {"Assets/Config/SkillPropertiesLua.xml",
       {{"", "Skill", Family::Skill, {{"Skill", "Name", Op::NameKey, "skilllist"}}}}},
      {"Assets/Config/SpecialTitle.xml",
       {{"", "Title", Family::Content,
         {{"Title", "ID", Op::Key, "special"},
          {"Title", "AtlasName", Op::NameKey, "specialatlas"},
          {"Sprite", "Name", Op::NameKey, "specialsprite"}}}}},
      {"Assets/Config/StateEffect.xml",
       {{"", "StateEffect", Family::Skill,
         {{"StateEffect", "Id", Op::Key, "effect"}, {"StateEffect", "Tip", Op::Label}}}}},
      {"Assets/Config/SystemTasks.xml",
       {{"Tasks", "Task", Family::Monster,
         {{"Task", "ID", Op::Key, "task"},
          {"Task", "Title", Op::Label},
          {"Task", "PrevTask", Op::Ref, "task"},
          {"Task", "NextTask", Op::Ref, "task"},
          {"Task", "SourceNPC", Op::Ref, "monster"},
          {"Task", "DestNPC", Op::Ref, "monster"},
          {"Task", "TargetNPC", Op::Ref, "monster"},
          {"Task", "SourceMapCode", Op::Ref, "map"},
          {"Task", "DestMapCode", Op::Ref, "map"},
          {"Task", "TargetMapCode", Op::Ref, "map"},
          {"Task", "Taskaward", Op::Tuples, "item"},
          {"Task", "OtherTaskaward", Op::Tuples, "item"},
          {"Task", "RandomTaskaward", Op::Tuples, "item"},
          {"Task", "TargetPos", Op::Tuples, "map"},
          {"Task", "Teleports", Op::Tuples, "map"}}}}},
      {"Assets/Config/Title.xml",
       {{"", "Title", Family::Content, {{"Title", "ID", Op::Key, "title"}, {"Title", "Text", Op::Label}}}}},
      {"Assets/Config/WeaponEnhanceConfig.xml",
       {{"", "Weapon", Family::Content, {{"Weapon", "Category", Op::Key, "weapon"}}},
        {"ConfigDiv", "WeaponDiv", Family::Content, {{"WeaponDiv", "Category", Op::Key, "weapondiv"}}}}},
      {"Assets/Config/WorldMap.xml",
       {{"World", "Area", Family::Map, {{"Area", "ID", Op::Key, "area"}, {"Area", "Name", Op::Label}}},
        {"World", "Place", Family::Map, {{"Place", "MapCode", Op::Ref, "map"}}},
        {"", "Area", Family::Map,
         {{"Area", "ID", Op::Ref, "area"},
          {"Place", "MapCode", Op::Ref, "map"},
          {"WayPort", "MapCode", Op::Ref, "map"}}}}},
      {"Assets/Config/repute.xml",
       {{"", "camp", Family::Content, {{"camp", "id", Op::Key, "camp"}, {"camp", "name", Op::Label}}}}},
  };
  return specs;
}

// The character action set: every part of both sides and the mounts, each set a fresh look.
void AddCharacterSets(std::vector<FileSpec>& specs) {
  FileSpec spec{"Assets/Config/CharacterActionSet.xml", {}};
  const std::vector<Rule> rules = {{"Set", "Code", Op::Key, "setcode"},
                                   {"Set", "ID", Op::NameKey, "setid"},
                                   {"Set", "BundleDir", Op::Archive}};
  // Static because the groups keep the c_str() of these strings, which must outlive this call.
  // There are 17 paths: eight parts for each of the two sides, and the mounts.
  static const std::vector<std::string> parents = [] {
    std::vector<std::string> p;
    for (const char* side : {"Male", "Female"}) {
      for (const char* part : {"Armor", "Head", "Weapon", "Mantle", "Garment", "Outhat", "Wind", "TrangSuc"})
        p.push_back(std::string(side) + "/" + part);
    }
    p.push_back("Rider");
    return p;
  }();
  // Each path is resolved from the root, so "Male/Armor" means the Set children of Armor inside
  // Male. A document lacking one of the paths fails in Parent.
  for (const std::string& parent : parents) spec.groups.push_back({parent.c_str(), "Set", Family::Content, rules});
  specs.push_back(std::move(spec));
}

// Suffixed("Sword", ' ', 2) gives "Sword 2", and with '_' it gives "Sword_2".
std::string Suffixed(std::string_view text, char joint, int copy) {
  return std::string(text) + joint + std::to_string(copy);
}

std::string ArchiveOfCopy(std::string_view name, int copy) {
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  // A dot ahead of the last slash belongs to a folder and is no ending. "Skill/fire.rpk" in copy 2
  // becomes "Skill/fire_2.rpk", while "v1.0/fire" becomes "v1.0/fire_2".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return Suffixed(name, '_', copy);
  return std::string(name.substr(0, dot)) + "_" + std::to_string(copy) + std::string(name.substr(dot));
}

// The run-time side of a SpaceSpec. Counts are kept per key and not per space, because item files
// are repeated different numbers of times while their keys share the "item" space.
struct Space {
  std::int64_t stride = 0;
  std::int64_t most = 0;
  std::map<std::int64_t, int> copies;  // sample key -> copies made of its record
  std::map<std::string, int> names;
};

// Holds the whole sample in memory. Write repeats records inside the loaded documents, so it is
// meant to run once per object; the mapping methods give copied values only after the keys have
// been recorded.
class Scaler {
 public:
  Scaler(const fs::path& config, const ScaleTargets& targets) : config_(config), targets_(targets) {
    // Creates the listed spaces up front, because the lookups use at() and throw on a space that
    // does not exist.
    for (const SpaceSpec& s : kSpaces) spaces_[s.name] = Space{s.stride, s.most, {}, {}};
    specs_ = Specs();
    // The character sets are added to this object's own copy of the list, which then stays
    // unchanged: Write uses the addresses of its groups as map keys.
    AddCharacterSets(specs_);
    for (const char* folder : kItemFolders) {
      for (const auto& e : fs::directory_iterator(config_ / folder)) {
        if (e.is_regular_file()) itemFiles_.push_back(std::string(folder) + e.path().filename().string());
      }
    }
    // The directory order is not fixed. Sorting makes the output repeatable, and it also settles
    // which file comes first when two of them hold the same key.
    std::sort(itemFiles_.begin(), itemFiles_.end());
    for (const std::string& path : itemFiles_) Load(path);
    for (const FileSpec& spec : specs_) Load(spec.path);
    // Must come before the counting, so that borrowed records are included in the number of items
    // the sample holds.
    BorrowForEmptyItemFiles();
    CountFamilies();
  }

  // Registers every key, then repeats every table and writes the documents.
  void Write(const fs::path& out) {
    // Every count and key first: the copies of one table must not see those made of another.
    std::map<std::string, int> itemCopies;
    for (const std::string& path : itemFiles_) {
      // The count is stored now because it depends on the number of records in the file, which
      // changes as soon as the file is repeated.
      itemCopies[path] = ItemCopies(path);
      for (pugi::xml_node record : Records(docs_.at(path)->document_element(), "*"))
        RegisterKeys(record, kItemRules, itemCopies[path]);
    }
    // Keyed by the group's address, as one file can have several groups with different counts.
    std::map<const Group*, int> copies;
    for (const FileSpec& spec : specs_) {
      pugi::xml_document& doc = *docs_.at(spec.path);
      for (const Group& group : spec.groups) {
        copies[&group] = CopiesOf(doc, group);
        for (pugi::xml_node record : Records(Parent(doc, group), group.element))
          RegisterKeys(record, group.rules, copies[&group]);
      }
    }
    // From here on the documents grow. The counts and keys above were taken from the untouched
    // sample, so a copied key is never mistaken for a sample key.
    for (const std::string& path : itemFiles_)
      Repeat(docs_.at(path)->document_element(), "*", itemCopies[path], kItemRules);
    for (const FileSpec& spec : specs_) {
      for (const Group& group : spec.groups)
        Repeat(Parent(*docs_.at(spec.path), group), group.element, copies[&group], group.rules);
    }
    for (const auto& [path, doc] : docs_) Save(*doc, out / path);
    WritePropertyDictionary(out);
    for (const auto& e : fs::recursive_directory_iterator(config_)) {
      if (!e.is_regular_file()) continue;
      // Written with '/' on any platform, so that it compares equal to the paths used as keys of
      // docs_.
      const std::string path = fs::relative(e.path(), config_).generic_string();
      // The scaled documents and the dictionary have already been written; copying the sample over
      // them would undo the work.
      if (docs_.contains(path) || path == kPropertyDictionary) continue;
      fs::create_directories((out / path).parent_path());
      fs::copy_file(e.path(), out / path, fs::copy_options::overwrite_existing);
    }
  }

  int FamilyCopies(Family family) const { return familyCopies_.at(family); }
  // A number of the space for the copy: a key of the sample moves to that copy of its record.
  std::string MapRef(const std::string& space, std::string_view text, int copy) const {
    // Text that is no whole number, such as an empty attribute, comes back unchanged.
    std::optional<std::int64_t> value = engine::ParseInteger<std::int64_t>(text);
    if (!value) return std::string(text);
    const Space& s = spaces_.at(space);
    auto found = s.copies.find(*value);
    // A number without a record in the sample stays as it is, so values used as markers survive
    // when no record has that number.
    if (found == s.copies.end()) return std::string(text);
    // The referring table may have more copies than the one it points to, so the copy number wraps
    // round. With 3 copies of an item, a reference from copy 4 goes to copy 4 % 3 = 1, and one
    // from copy 3 to the sample record. The counts stored here are at least 1.
    return std::to_string(Moved(s, *value, copy % found->second));
  }
  // The counterpart of MapRef for text keys, with the same wrapping. Unknown text is returned
  // unchanged.
  std::string MapNameRef(const std::string& space, const std::string& text, int copy) const {
    const Space& s = spaces_.at(space);
    auto found = s.names.find(text);
    if (found == s.names.end()) return text;
    const int target = copy % found->second;
    // Copy 0 is the sample itself, whose name has no suffix. With 2 names made, copy 3 gives "x_1"
    // and copy 4 gives plain "x".
    return target == 0 ? text : Suffixed(text, '_', target);
  }
  // Records a text key of a table that is not a document (the binary tables).
  void RegisterName(const std::string& space, const std::string& name, int copies) {
    // A name recorded earlier keeps its first count, since emplace does not replace. The space has
    // to exist already.
    spaces_.at(space).names.emplace(name, copies);
  }

 private:
  // Moves away from zero and so keeps the sign: with stride 10, copy 1 takes 3 to 13 and -3 to
  // -13. MapFrom depends on this, because the sign tells a map group from a map.
  static std::int64_t Moved(const Space& s, std::int64_t value, int copy) {
    return value < 0 ? value - copy * s.stride : value + copy * s.stride;
  }

  // Loads a document once; a path already present is left alone.
  void Load(const std::string& path) {
    if (docs_.contains(path)) return;
    auto doc = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result parsed = doc->load_file((config_ / path).c_str());
    // A file that parses but has no root element is refused as well, since later steps append to
    // the root.
    if (!parsed || !doc->document_element())
      throw PackError((config_ / path).string() + ": not XML: " + parsed.description());
    docs_[path] = std::move(doc);
  }

  // Returns a list fixed at the time of the call, so callers can append to the same parent while
  // looping over it. Comments and text between the elements are left out.
  static std::vector<pugi::xml_node> Records(const pugi::xml_node& parent, const char* element) {
    std::vector<pugi::xml_node> records;
    for (pugi::xml_node e : parent.children()) {
      if (e.type() == pugi::node_element && (std::string_view(element) == "*" || std::string_view(e.name()) == element))
        records.push_back(e);
    }
    return records;
  }

  static pugi::xml_node Parent(pugi::xml_document& doc, const Group& group) {
    pugi::xml_node root = doc.document_element();
    if (*group.parent == '\0') return root;
    // A missing parent is an error and not an empty group; otherwise a wrong path in the rules
    // would pass unnoticed and its records would not be repeated.
    pugi::xml_node parent = root.first_element_by_path(group.parent);
    if (!parent) throw PackError(std::string("no <") + group.parent + "> under the root <" + root.name() + ">");
    return parent;
  }

  static bool Matches(const pugi::xml_node& e, const Rule& rule) {
    return std::string_view(rule.element) == "*" || std::string_view(e.name()) == rule.element;
  }

  // Visits the element itself and then its descendants, parents before children. A node is a light
  // handle, so a visitor that receives a copy of it still edits the document.
  template <class Visit>
  static void Walk(pugi::xml_node e, const Visit& visit) {
    visit(e);
    for (pugi::xml_node child : e.children()) {
      if (child.type() == pugi::node_element) Walk(child, visit);
    }
  }

  // Gives item files without records something to repeat, so that each can supply its share of the
  // items.
  void BorrowForEmptyItemFiles() {
    for (const std::string& path : itemFiles_) {
      pugi::xml_node root = docs_.at(path)->document_element();
      if (!Records(root, "*").empty()) continue;
      const std::string basic = "Assets/Config/Items/BasicItem/" + fs::path(path).filename().string();
      // With no basic file of the same name there is nothing to borrow. The file stays empty and
      // is written out that way.
      if (!docs_.contains(basic)) continue;
      for (pugi::xml_node e : Records(docs_.at(basic)->document_element(), "*")) {
        pugi::xml_node copy = root.append_copy(e);
        pugi::xml_attribute id = copy.attribute("ItemID");
        std::optional<std::int64_t> value = engine::ParseInteger<std::int64_t>(id.value());
        if (!value) throw PackError(basic + ": an item without a number");
        // Item 1234 is borrowed as 51234. Without the shift the borrowed item would share its
        // number with the original, and both would move to the same numbers in each copy.
        id.set_value(std::to_string(*value + kBorrowedItemLane).c_str());
      }
    }
  }

  // Counts the distinct ID values over one or more tables, so a number used in two files counts
  // once. Each table is given as a path from the root: "NPCs/NPC" means the NPC children of NPCs,
  // and "Monster" means children of the root.
  std::size_t UniqueKeys(std::initializer_list<std::pair<const char*, const char*>> records) const {
    std::set<std::string> keys;
    for (const auto& [path, parentAndElement] : records) {
      const std::string_view spec = parentAndElement;
      const std::size_t slash = spec.rfind('/');
      pugi::xml_node root = docs_.at(path)->document_element();
      // A parent that is not there gives a null node without children, which adds nothing to the
      // count.
      pugi::xml_node parent = slash == std::string_view::npos
                                  ? root
                                  : root.first_element_by_path(std::string(spec.substr(0, slash)).c_str());
      const std::string element(slash == std::string_view::npos ? spec : spec.substr(slash + 1));
      for (pugi::xml_node e : Records(parent, element.c_str())) keys.insert(e.attribute("ID").value());
    }
    return keys.size();
  }

  // Copies needed to reach the target, rounded up: a target of 10 with 4 records gives 3 copies,
  // or 12 records. The result is at least 1, so the sample itself is kept even for a target of 0
  // or an empty table.
  static int Ceil(int target, std::size_t per) {
    return per == 0 ? 1 : std::max(1, static_cast<int>((static_cast<std::size_t>(target) + per - 1) / per));
  }

  void CountFamilies() {
    std::size_t items = 0;
    for (const std::string& path : itemFiles_) items += Records(docs_.at(path)->document_element(), "*").size();
    // Applies to the other tables of the Item family, such as recipes and refining. The item files
    // take their own counts from ItemCopies.
    familyCopies_[Family::Item] = Ceil(targets_.items, items);
    familyCopies_[Family::Skill] = Ceil(targets_.skills, UniqueKeys({{"Assets/Config/SkillData.xml", "Skill"}}));
    familyCopies_[Family::Monster] =
        Ceil(targets_.monsters,
             UniqueKeys({{"Assets/Config/Monster.xml", "Monster"}, {"Assets/Config/Npc.xml", "NPCs/NPC"}}));
    familyCopies_[Family::Map] = Ceil(targets_.maps, UniqueKeys({{"Assets/Config/MapConfig.xml", "Map"}}));
    // Here the target is itself the number of copies and not a number of records to reach.
    familyCopies_[Family::Content] = std::max(1, targets_.content);
  }

  // Each item file holds its share of the items, whatever number of records it starts from.
  int ItemCopies(const std::string& path) const {
    // The share is rounded up. For 1000 items in 3 files it is 334, so a file of 50 records gets 7
    // copies and ends with 350. The divisor cannot be 0, because the path asked for is one of the
    // item files.
    const std::size_t perFile = (static_cast<std::size_t>(targets_.items) + itemFiles_.size() - 1) / itemFiles_.size();
    return Ceil(static_cast<int>(perFile), Records(docs_.at(path)->document_element(), "*").size());
  }

  // The family's copies, fewer where a key would pass its space's bound.
  int CopiesOf(pugi::xml_document& doc, const Group& group) const {
    // Starts from the family's count and lowers it to what the tightest key in the group allows,
    // as all records of a group are repeated equally often.
    int copies = familyCopies_.at(group.family);
    for (pugi::xml_node record : Records(Parent(doc, group), group.element)) {
      Walk(record, [&](const pugi::xml_node& e) {
        for (const Rule& rule : group.rules) {
          if (rule.op != Op::Key || !Matches(e, rule)) continue;
          const Space& s = spaces_.at(rule.space);
          std::optional<std::int64_t> value = engine::ParseInteger<std::int64_t>(e.attribute(rule.attribute).value());
          // Attributes without a number set no bound, and neither do spaces whose stride is 0,
          // which would otherwise lead to a division by zero.
          if (!value || s.stride == 0) continue;
          const std::int64_t room = s.most - (*value < 0 ? -*value : *value);
          // For key 5 in a space with stride 2 and bound 127 the room is 122, which allows 62
          // copies: the last has index 61 and gets 5 + 122 = 127. The lower limit of 1 keeps the
          // sample record even if its key is already past the bound.
          copies = std::min<std::int64_t>(copies, std::max<std::int64_t>(1, room / s.stride + 1));
        }
      });
    }
    return copies;
  }

  // Notes how many copies each key of the record will have. Nested elements are searched too, and
  // a key met a second time keeps the count it was first given.
  void RegisterKeys(const pugi::xml_node& record, const std::vector<Rule>& rules, int copies) {
    Walk(record, [&](const pugi::xml_node& e) {
      for (const Rule& rule : rules) {
        if (!Matches(e, rule)) continue;
        if (rule.op == Op::Key) {
          if (auto value = engine::ParseInteger<std::int64_t>(e.attribute(rule.attribute).value()))
            spaces_.at(rule.space).copies.emplace(*value, copies);
        } else if (rule.op == Op::NameKey) {
          // The index operator creates a space that kSpaces does not list, such as "mantleatlas".
          // Its stride is 0, which does no harm as it holds names only.
          spaces_[rule.space].names.emplace(e.attribute(rule.attribute).value(), copies);
        }
      }
    });
  }

  // The sample's records of the group and, after them, copies 1 to copies - 1 of them in order.
  void Repeat(pugi::xml_node parent, const char* element, int copies, const std::vector<Rule>& rules) {
    // Taken before the loop, so that the copies appended below are not repeated in their turn.
    const std::vector<pugi::xml_node> records = Records(parent, element);
    for (int copy = 1; copy < copies; ++copy) {
      for (const pugi::xml_node& record : records) {
        // Copied from the sample record, not from the previous copy, so suffixes and offsets do
        // not add up. The new element goes to the end of the parent, after any elements of other
        // names.
        pugi::xml_node made = parent.append_copy(record);
        Walk(made, [&](pugi::xml_node e) {
          for (const Rule& rule : rules) {
            if (Matches(e, rule)) Apply(e, rule, copy);
          }
        });
      }
    }
  }

  void Apply(pugi::xml_node e, const Rule& rule, int copy) {
    // Handled before the attribute lookup, because a Text rule has no attribute name.
    if (rule.op == Op::Text) {
      e.text().set(MapRef(rule.space, e.text().get(), copy).c_str());
      return;
    }
    pugi::xml_attribute a = e.attribute(rule.attribute);
    // An optional attribute that the record lacks is not added to the copy.
    if (!a) return;
    const std::string value = a.value();
    std::string made = value;
    switch (rule.op) {
      // Moved by the copy number itself, without the wrapping that references get, so that each
      // copy of a record has a different key.
      case Op::Key:
        if (auto n = engine::ParseInteger<std::int64_t>(value))
          made = std::to_string(Moved(spaces_.at(rule.space), *n, copy));
        break;
      case Op::Ref:
        made = MapRef(rule.space, value, copy);
        break;
      case Op::RefList:
      case Op::Tuples: {
        // Taking the item stride of 100000 and items that have copies, copy 1 turns the tuples
        // "1234,5|2000,1" into "101234,5|102000,1": the first number of each group moves and the
        // rest is kept.
        const char between = rule.op == Op::RefList ? rule.separator : '|';
        made.clear();
        std::size_t start = 0;
        for (;;) {
          // Splitting by hand keeps empty pieces and their separators, so "5;;7" still has three
          // places afterwards.
          const std::size_t end = value.find(between, start);
          const std::size_t length = end == std::string::npos ? std::string::npos : end - start;
          const std::string_view piece = std::string_view(value).substr(start, length);
          if (rule.op == Op::RefList) {
            made += MapRef(rule.space, piece, copy);
          } else {
            const std::size_t comma = piece.find(',');
            made += MapRef(rule.space, piece.substr(0, comma), copy);
            // Puts back the comma and what follows it. A group without a comma has been mapped as
            // a whole already.
            if (comma != std::string_view::npos) made += piece.substr(comma);
          }
          if (end == std::string::npos) break;
          made += between;
          start = end + 1;
        }
        break;
      }
      case Op::MapFrom:
        // A start of 0 stands for every map and so must not change. A negative one is looked up
        // among the map groups with its sign still on.
        if (auto n = engine::ParseInteger<std::int64_t>(value); n && *n != 0)
          made = MapRef(*n < 0 ? "mapgroup" : "map", value, copy);
        break;
      case Op::NameKey:
        made = Suffixed(value, '_', copy);
        break;
      case Op::NameRef:
        made = MapNameRef(rule.space, value, copy);
        break;
      case Op::Label:
        made = Suffixed(value, ' ', copy);
        break;
      case Op::Archive:
        made = ArchiveOfCopy(value, copy);
        break;
      // Dealt with at the top of the method; listed here so that the switch names each kind of
      // rule.
      case Op::Text:
        break;
    }
    a.set_value(made.c_str());
  }

  static void Save(const pugi::xml_document& doc, const fs::path& target) {
    fs::create_directories(target.parent_path());
    if (!doc.save_file(target.c_str(), "  ", pugi::format_default, pugi::encoding_utf8))
      throw PackError("cannot write " + target.string());
  }

  // The sample's properties, then one for every other attribute the client knows, each made from
  // a sample property in turn.
  void WritePropertyDictionary(const fs::path& out) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file((config_ / kPropertyDictionary).c_str());
    if (!parsed) throw PackError((config_ / kPropertyDictionary).string() + ": not XML: " + parsed.description());
    pugi::xml_node root = doc.document_element();
    const std::vector<pugi::xml_node> samples = Records(root, "Property");
    // Besides being of no use, an empty list would make the remainder below divide by zero.
    if (samples.empty()) throw PackError((config_ / kPropertyDictionary).string() + ": no property");
    std::set<std::string> symbols;
    for (const pugi::xml_node& p : samples) symbols.insert(p.attribute("SymbolName").value());
    std::size_t next = 0;
    for (const game::MagicAttribMember& member : game::MagicAttribMembers()) {
      const auto id = static_cast<std::int64_t>(member.value);
      // Attributes the sample already describes are left alone, and so are those whose number does
      // not fit a signed 16-bit integer.
      if (symbols.contains(std::string(member.name)) || id > std::numeric_limits<std::int16_t>::max()) continue;
      // Goes round the sample properties in turn: with 3 of them, the added attributes copy
      // samples 0, 1, 2, 0 and so on, and then get their own number and names. The counter
      // advances only for attributes that are really added.
      pugi::xml_node made = root.append_copy(samples[next++ % samples.size()]);
      made.attribute("ID").set_value(std::to_string(id).c_str());
      made.attribute("Name").set_value(std::string(member.name).c_str());
      made.attribute("SymbolName").set_value(std::string(member.name).c_str());
    }
    Save(doc, out / kPropertyDictionary);
  }

  fs::path config_;
  ScaleTargets targets_;
  std::vector<FileSpec> specs_;
  std::vector<std::string> itemFiles_;
  // Keyed by the path relative to the configuration folder. Nodes handed out by the helpers point
  // into these documents, so the documents must stay alive while Write works on them.
  std::map<std::string, std::unique_ptr<pugi::xml_document>> docs_;
  std::map<std::string, Space> spaces_;
  std::map<Family, int> familyCopies_;
};

json ReadJson(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PackError("cannot read " + path.string());
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    // Turned into a PackError with the path added, so that a malformed file is reported like other
    // failures of the command.
    throw PackError(path.string() + ": " + e.what());
  }
}

void WriteTable(ActionTable kind, const json& source, const fs::path& out) {
  std::vector<std::uint8_t> bytes = ActionTableBytes(kind, source);
  fs::create_directories(out.parent_path());
  // The size is passed along with the pointer, so zero bytes inside the table do not cut it short.
  engine::AtomicWriteFile(out, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Each list's records, then copies 1 to copies - 1 of them made by `copy`.
template <class Copy>
json Repeated(const json& list, int copies, const Copy& copy) {
  // Starts with the sample's own records, so a count of 1 returns the list unchanged. The loop
  // reads the original list, so new records are not copied again.
  json made = list;
  for (int c = 1; c < copies; ++c) {
    for (const json& record : list) made.push_back(copy(record, c));
  }
  return made;
}

// The action and sound tables: the weapons and their action names with the other open tables,
// the monster sounds with the monster looks, the bullet sounds with the bullets.
void WriteBinaryTables(Scaler& scaler, const fs::path& tables, const fs::path& out) {
  const fs::path config = out / "Assets/Config";
  const int content = scaler.FamilyCopies(Family::Content);

  json actions = ReadJson(tables / "ActionConfig.json");
  // Starting at 1 keeps the division below valid when both sections are empty.
  std::size_t longest = 1;
  for (const char* section : {"OnFoot", "Riding"}) longest = std::max(longest, actions.at(section).size());
  // Bounded by the longer section: with 60 records 255 / 60 gives 4 copies, or 240 records, which
  // still fit the count byte. Both sections use the same number, so they stay in step.
  const int actionCopies = std::min(content, static_cast<int>(255 / longest));  // a count byte each
  for (const char* section : {"OnFoot", "Riding"}) {
    for (const json& record : actions.at(section)) {
      for (const auto& [member, value] : record.items()) {
        // Recorded under the sample's own name, before any suffix is added, so that the character
        // sounds below can look it up.
        if (!value.get<std::string>().empty()) scaler.RegisterName("action", value.get<std::string>(), actionCopies);
      }
    }
    actions[section] = Repeated(actions.at(section), actionCopies, [](json record, int c) {
      for (auto& [member, value] : record.items()) {
        // An empty name stands for no action and stays empty; a suffix would turn it into a name
        // that nothing defines.
        if (!value.get<std::string>().empty()) value = Suffixed(value.get<std::string>(), '_', c);
      }
      return record;
    });
  }
  WriteTable(ActionTable::Actions, actions, config / "CharacterActionSet/ActionConfig.xml");

  json character = ReadJson(tables / "CharacterActionSetSound.json");
  character["Sounds"] = Repeated(character.at("Sounds"), content, [&](json record, int c) {
    // References follow the copies of the action names, and wrap round when there are more sound
    // copies than names.
    record["Action"] = scaler.MapNameRef("action", record.at("Action").get<std::string>(), c);
    return record;
  });
  WriteTable(ActionTable::CharacterSounds, character, config / "CharacterActionSet/CharacterActionSetSound.xml");

  json monster = ReadJson(tables / "MonsterActionSetSound.json");
  monster["Sounds"] = Repeated(monster.at("Sounds"), scaler.FamilyCopies(Family::Monster), [&](json record, int c) {
    // The "look" names come from MonsterActionSet.xml and are known only because Write has run
    // before this.
    record["ResID"] = scaler.MapNameRef("look", record.at("ResID").get<std::string>(), c);
    return record;
  });
  WriteTable(ActionTable::MonsterSounds, monster, config / "MonsterActionSet/MonsterActionSetSound.xml");

  json bullet = ReadJson(tables / "BulletActionSetSound.json");
  bullet["Sounds"] = Repeated(bullet.at("Sounds"), scaler.FamilyCopies(Family::Skill), [&](json record, int c) {
    // MapRef works on text, so the number goes through a string and back. What it returns is again
    // a whole number, whether moved or unchanged.
    record["ID"] = std::stoll(scaler.MapRef("bullet", std::to_string(record.at("ID").get<std::int64_t>()), c));
    return record;
  });
  WriteTable(ActionTable::BulletSounds, bullet, config / "SkillActionSet/BulletActionSetSound.xml");
}

}  // namespace

// Scales the folder in a fixed order: load and count, write the documents, then write the binary
// tables with the same Scaler so that their references match the copies just made.
void WriteScaledConfig(const fs::path& config, const fs::path& tables, const fs::path& out,
                       const ScaleTargets& targets) {
  if (!fs::is_directory(config)) throw PackError(config.string() + " is not a folder");
  Scaler scaler(config, targets);
  // Created only after the constructor has loaded the item files and the files named in the rules,
  // so a malformed one among them stops the run before the output folder exists.
  fs::create_directories(out);
  scaler.Write(out);
  // Last because it needs the recorded keys, and because its tables then replace any sample files
  // that Write copied to the same paths.
  WriteBinaryTables(scaler, tables, out);
}

}  // namespace pack
