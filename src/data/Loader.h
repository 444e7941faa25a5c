#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/MonsterDataXML.h"
#include "data/Table.h"

namespace engine {
class Archive;
}

namespace game {

// Records of the tables below; each comes with its own header.
struct ItemData;
struct MagicAttribLevel;
struct SuiteActiveProp;
struct ActiveByItem;
struct ItemValueCaculation;
struct SingNetExp;
struct EquipRefineXML;
struct EquipRefineStoneXML;
struct LifeSkill;
struct SkillDataEx;
struct SkillConfigAttribute;
struct EnchantSkill;
struct AutoSkill;
struct StateEffectXML;
struct BulletConfig;
struct CharacterActionSetXML;
struct CharacterActionSetLayerSort;
struct MonsterActionSetXML;
struct BulletActionSetXML;
struct WeaponEnhanceConfigXML;
namespace Config {
struct Map;
}
struct AutoPathXML;
struct WorldMapXML;
struct CrossServerMapXML;
struct ColonyMapXML;
struct TaskDataXML;
struct FactionXML;
struct FactionIntroXML;
struct RoleAvartaXML;
struct PetConfigXML;
struct PetDataXML;
struct KTitleXML;
struct KSpecialTitleXML;
struct MantleTitleXML;
struct OfficeTitleXML;
struct ActivityXML;
struct Repute;
struct PlayerPrayXML;
struct RBSeashellCircle;
struct ElementXML;
struct ElementData;
namespace Enum {
enum class Elemental : std::int32_t;
}

// The static game-data registry: filled once by the load sequence (LoadConfig), read afterwards.
// Each loader takes the parsed document's root; a malformed record throws GameDataError and
// leaves the table with what was stored before it. Main thread only.
class Loader {
 public:
  // ---- monsters and NPCs, one key space: an NPC replaces a monster of the same id.
  static inline Table<std::int32_t, MonsterDataXML> ListMonsters;

  // ---- items and their rule tables (LoaderItems.cpp; the item files, load/LoaderItemFiles.cpp)
  static Table<std::int32_t, ItemData> Items;
  static std::vector<MagicAttribLevel> MagicAttribLevels;
  static std::vector<SuiteActiveProp> SuiteActiveProps;
  // Equipment position -> the two positions whose worn elements activate its hidden properties.
  static Table<std::int32_t, ActiveByItem> g_anEquipActive;
  static std::shared_ptr<ItemValueCaculation> ItemValues;
  static Table<std::int32_t, SingNetExp> SignetExps;
  static std::vector<EquipRefineStoneXML> EquipRefineRecipesStone;
  static std::vector<EquipRefineXML> EquipRefineRecipes;
  static std::shared_ptr<LifeSkill> LifeSkills;
  // Equipment detail type -> equipment position; read through EquipPos.
  static constexpr std::array<std::int32_t, 33> g_anEquipPos = {-1, 3,  3,  1,  7,  8,  6,  4,  2,  0,  5,
                                                                9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                                20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
  // Companion slot -> companion equipment position.
  static constexpr std::array<std::int32_t, 10> g_anEquipPetPos = {200, 201, 202, 203, 204,
                                                                   205, 206, 207, 208, 209};
  // The five-element series, indexed by element (0 holds 0).
  static inline std::array<std::int32_t, 6> g_nAccrueSeries{};
  static inline std::array<std::int32_t, 6> g_nConquerSeries{};
  static inline std::array<std::int32_t, 6> g_nAccruedSeries{};
  static inline std::array<std::int32_t, 6> g_nConqueredSeries{};

  // ---- skills, enchantments, automatic skills, state effects and bullets (LoaderSkills.cpp)
  static Table<std::int64_t, SkillDataEx> Skills;
  static Table<std::string, SkillConfigAttribute> SkillAttributeLists;
  static Table<std::int32_t, EnchantSkill> EnchantSkills;
  static Table<std::int32_t, AutoSkill> AutoSkills;
  static Table<std::int32_t, StateEffectXML> ListEffects;
  static Table<std::int32_t, BulletConfig> BulletConfigs;

  // ---- action sets (LoaderActionSets.cpp) and the binary action and sound tables
  // (load/LoaderActionTables.cpp)
  // Byte -> character of the binary tables' text fields; 0 where no character is assigned.
  static const std::array<char32_t, 256> charTable;
  static std::shared_ptr<::game::CharacterActionSetXML> CharacterActionSetXML;
  static std::shared_ptr<::game::CharacterActionSetLayerSort> CharacterActionSetLayerSort;
  static std::shared_ptr<::game::MonsterActionSetXML> MonsterActionSetXML;
  static std::shared_ptr<::game::BulletActionSetXML> BulletActionSetXML;
  static Table<std::int32_t, WeaponEnhanceConfigXML> WeaponEnhanceConfigXMLs;

  // ---- maps and travel (LoaderMaps.cpp); Maps keeps the order the maps were loaded in.
  static Table<std::int32_t, Config::Map> Maps;
  static std::shared_ptr<AutoPathXML> AutoPaths;
  static std::shared_ptr<WorldMapXML> WorldMap;
  static std::shared_ptr<CrossServerMapXML> CrossServerMap;
  static Table<std::int32_t, ColonyMapXML> ColonyMaps;

  // ---- quests, factions, companions, titles and other content (LoaderContent.cpp)
  static Table<std::int32_t, TaskDataXML> Tasks;
  static Table<std::int64_t, FactionXML> Factions;
  static Table<std::int32_t, FactionIntroXML> FactionIntros;
  static Table<std::int32_t, RoleAvartaXML> RoleAvartas;
  static std::shared_ptr<PetConfigXML> PetConfig;
  static Table<std::int32_t, PetDataXML> ListPets;
  static Table<std::int32_t, KTitleXML> RoleTitles;
  static std::vector<KSpecialTitleXML> SpecialTitles;
  static std::vector<MantleTitleXML> MantleTitles;
  static std::vector<OfficeTitleXML> OfficeTitles;
  static Table<std::int32_t, ActivityXML> Activities;
  static std::shared_ptr<Repute> Reputes;
  static Table<std::string, PlayerPrayXML> PlayerPrays;
  static std::shared_ptr<RBSeashellCircle> SeashellCircleInfo;
  static std::shared_ptr<::game::ElementXML> ElementXML;
  static Table<Enum::Elemental, ElementData> Elements;

  // Archives that the game keeps resident, named by the data; empty until their tables load.
  static inline std::string CharacterActionSetSoundBundleDir;
  static inline std::string MonsterActionSetSoundBundleDir;
  static inline std::string SkillCastSoundBundleDir;

  // The property catalogue (PropertyDefine).
  static void LoadPropertyDictionary(const pugi::xml_node& root);
  // Both add to ListMonsters without emptying it.
  static void LoadMonsters(const pugi::xml_node& root);
  static void LoadNPCs(const pugi::xml_node& root);

  // Every item file of the archive, the attribute levels, the suites, then the activation pairs
  // and the series tables. A duplicate ItemID is an error naming both files. It reads the
  // archive's files as the load sequence does, so it is built with the game (load/).
  static void LoadItems(const engine::Archive& archive);
  static void LoadItemValue(const pugi::xml_node& root);
  static void LoadSignetExp(const pugi::xml_node& root);
  static void LoadEquipRefine(const pugi::xml_node& root);
  static void LoadEquipRefineStone(const pugi::xml_node& root);
  static void LoadLifeSkills(const pugi::xml_node& root);
  static void ActivateItemConfig();
  static void LoadAccrueSeries();
  // The equipment position of a detail type; -1 (entry 0's value) outside 0..32.
  static std::int32_t EquipPos(std::int32_t detailType);
  // Whether the element `source` generates (overcomes) `target`; false for a source outside 0..5.
  static bool g_IsAccrue(std::int32_t source, std::int32_t target);
  static bool g_IsConquer(std::int32_t source, std::int32_t target);

  static void LoadEffects(const pugi::xml_node& root);  // adds to ListEffects
  static void LoadSkillAttribute(const pugi::xml_node& root);
  static void LoadEnchantSkill(const pugi::xml_node& root);
  static void LoadAutoSkill(const pugi::xml_node& root);
  // Reads SkillAttributeLists, so it runs after LoadSkillAttribute.
  static void LoadSkillData(const pugi::xml_node& root);
  static void LoadBulletConfig(const pugi::xml_node& root);

  // Action sets; the binary tables take the file's bytes and write the animation managers' tables,
  // so they are built with the game (load/).
  static void LoadCharacterActionSetXML(const pugi::xml_node& root);
  static void LoadCharacterActionSetLayerSort(const pugi::xml_node& root);
  static void LoadMonsterActionSetXML(const pugi::xml_node& root);
  static void LoadBulletActionSetXML(const pugi::xml_node& root);
  static void LoadWeaponEnhanceEffectConfig(const pugi::xml_node& root);
  static void LoadActionConfig(std::span<const std::uint8_t> bytes);
  static void LoadCharacterActionSetSound(std::span<const std::uint8_t> bytes);
  static void LoadMonsterActionSetSound(std::span<const std::uint8_t> bytes);
  static void LoadBulletActionSetSound(std::span<const std::uint8_t> bytes);

  static void LoadMapConfig(const pugi::xml_node& root);
  // Reads Maps, so it runs after LoadMapConfig.
  static void LoadAutoPaths(const pugi::xml_node& root);
  static void LoadWorldMap(const pugi::xml_node& root);
  static void LoadCrossServerMap(const pugi::xml_node& root);
  static void LoadColonyMaps(const pugi::xml_node& root);

  static void LoadTasks(const pugi::xml_node& root);
  static void LoadFaction(const pugi::xml_node& root);
  static void LoadFactionIntro(const pugi::xml_node& root);
  static void LoadRoleAvarta(const pugi::xml_node& root);
  static void LoadPetConfig(const pugi::xml_node& root);
  static void LoadPets(const pugi::xml_node& root);  // adds to ListPets
  static void LoadRoleTitles(const pugi::xml_node& root);
  static void LoadSpecialTitles(const pugi::xml_node& root);
  static void LoadMantleTitles(const pugi::xml_node& root);
  static void LoadOfficeTitles(const pugi::xml_node& root);
  static void LoadActivities(const pugi::xml_node& root);
  static void LoadReputes(const pugi::xml_node& root);
  static void LoadPlayerPray(const pugi::xml_node& root);
  static void LoadSeashellCircle(const pugi::xml_node& root);
  static void LoadElement(const pugi::xml_node& root);
  // The five element records from ElementXML, with their pictures from the opened element
  // archive (the load sequence's last table step); the archive is unloaded, keeping the pictures.
  static void BuildElements(engine::Archive& pictures);

  // Empties every table (tests, and a second run in one process); LoadConfig::ResetTables also
  // empties what the load wrote in other subsystems.
  static void Reset();

 private:
  static void ResetItemTables();
  static void ResetSkillTables();
  static void ResetActionSetTables();
  static void ResetMapTables();
  static void ResetContentTables();
};

}  // namespace game
