// The item templates and the item rule tables of the registry.

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/XmlAttributes.h"
#include "engine/Archive.h"
#include "shell/RBGlobal.h"
#include "shell/ResourceLoader.h"

namespace game {

Table<std::int32_t, ItemData> Loader::Items;
std::vector<MagicAttribLevel> Loader::MagicAttribLevels;
std::vector<SuiteActiveProp> Loader::SuiteActiveProps;
Table<std::int32_t, ActiveByItem> Loader::g_anEquipActive;
std::shared_ptr<ItemValueCaculation> Loader::ItemValues;
Table<std::int32_t, SingNetExp> Loader::SignetExps;
std::vector<EquipRefineStoneXML> Loader::EquipRefineRecipesStone;
std::vector<EquipRefineXML> Loader::EquipRefineRecipes;
std::shared_ptr<LifeSkill> Loader::LifeSkills;

namespace {

// In load order; item identifiers are unique across all of them.
constexpr std::array<const char*, 40> kItemFiles = {
    "Assets/Config/Items/BasicItem/mask.xml",
    "Assets/Config/Items/BasicItem/wind.xml",
    "Assets/Config/Items/BasicItem/trangsuc.xml",
    "Assets/Config/Items/BasicItem/garment.xml",
    "Assets/Config/Items/BasicItem/outhat.xml",
    "Assets/Config/Items/BasicItem/amulet.xml",
    "Assets/Config/Items/BasicItem/armor.xml",
    "Assets/Config/Items/BasicItem/belt.xml",
    "Assets/Config/Items/BasicItem/book.xml",
    "Assets/Config/Items/BasicItem/boots.xml",
    "Assets/Config/Items/BasicItem/chop.xml",
    "Assets/Config/Items/BasicItem/cuff.xml",
    "Assets/Config/Items/BasicItem/helm.xml",
    "Assets/Config/Items/BasicItem/horse.xml",
    "Assets/Config/Items/BasicItem/mantle.xml",
    "Assets/Config/Items/BasicItem/meleeweapon.xml",
    "Assets/Config/Items/BasicItem/necklace.xml",
    "Assets/Config/Items/BasicItem/pendant.xml",
    "Assets/Config/Items/BasicItem/rangeweapon.xml",
    "Assets/Config/Items/BasicItem/ring.xml",
    "Assets/Config/Items/BasicItem/signet.xml",
    "Assets/Config/Items/BasicItem/zhen.xml",
    "Assets/Config/Items/Crafting/amulet.xml",
    "Assets/Config/Items/Crafting/armor.xml",
    "Assets/Config/Items/Crafting/belt.xml",
    "Assets/Config/Items/Crafting/boots.xml",
    "Assets/Config/Items/Crafting/cuff.xml",
    "Assets/Config/Items/Crafting/helm.xml",
    "Assets/Config/Items/Crafting/meleeweapon.xml",
    "Assets/Config/Items/Crafting/necklace.xml",
    "Assets/Config/Items/Crafting/pendant.xml",
    "Assets/Config/Items/Crafting/rangeweapon.xml",
    "Assets/Config/Items/Crafting/ring.xml",
    "Assets/Config/Items/SetItem/greenequip.xml",
    "Assets/Config/Items/BasicItem/PetEquip.xml",
    "Assets/Config/Items/BasicItem/PetEquip1.xml",
    "Assets/Config/Items/Other/medicine.xml",
    "Assets/Config/Items/Other/scriptitem.xml",
    "Assets/Config/Items/Other/stuffitem.xml",
    "Assets/Config/Items/Other/taskquest.xml",
};
constexpr const char* kMagicAttribLevels = "Assets/Config/Items/MagicAttribLevel.xml";
constexpr const char* kSuiteActiveProps = "Assets/Config/Items/SuiteActiveProp.xml";

// The file that first stored each ItemID, for the duplicate's message.
using ItemOrigins = std::unordered_map<std::int32_t, std::string_view>;

std::unique_ptr<pugi::xml_document> ReadDocument(const engine::Archive& archive, const char* path) {
  std::unique_ptr<pugi::xml_document> doc = ResourceLoader::LoadXMLFromBundle(&archive, path);
  if (!doc)
    throw GameDataError(fmt::format("{0}: {1}", path,
                                    archive.Contains(path) ? "the file is not well-formed XML"
                                                           : "the file is not in the archive"));
  return doc;
}

// Parses every child element of the file's root with Record::Parse, its error naming the file,
// and hands the record to store.
template <class Record, class Store>
void ForEachRecord(const engine::Archive& archive, const char* path, Store store) {
  std::unique_ptr<pugi::xml_document> doc = ReadDocument(archive, path);
  for (pugi::xml_node e : doc->document_element().children()) {
    if (e.type() != pugi::node_element) continue;
    store([&] {
      try {
        return Record::Parse(e);
      } catch (const GameDataError& error) {
        throw GameDataError(fmt::format("{0}: {1}", path, error.what()));
      }
    }());
  }
}

void LoadItemFromPath(const engine::Archive& archive, const char* path, ItemOrigins& origins) {
  ForEachRecord<ItemData>(archive, path, [&](ItemData item) {
    auto [first, added] = origins.try_emplace(item.ItemID, path);
    if (!added)
      throw GameDataError(fmt::format("duplicate ItemID {0} in {1}, first in {2}", item.ItemID, path, first->second));
    Loader::Items.Set(item.ItemID, std::move(item));
  });
}

template <class Record>
void LoadList(const pugi::xml_node& root, const char* name, std::vector<Record>& list) {
  list.clear();
  for (pugi::xml_node e : root.children(name)) list.push_back(Record::Parse(e));
}

bool g_InternalIsAccrueConquer(const std::array<std::int32_t, 6>& series, std::int32_t source, std::int32_t target) {
  auto index = static_cast<std::uint32_t>(source);  // a negative source becomes too large
  return index < series.size() && series[index] == target;
}

}  // namespace

void Loader::LoadItems(const engine::Archive& archive) {
  Items.Clear();
  MagicAttribLevels.clear();
  SuiteActiveProps.clear();
  ItemOrigins origins;
  for (const char* path : kItemFiles) LoadItemFromPath(archive, path, origins);
  ForEachRecord<MagicAttribLevel>(archive, kMagicAttribLevels,
                                  [](MagicAttribLevel r) { MagicAttribLevels.push_back(std::move(r)); });
  ForEachRecord<SuiteActiveProp>(archive, kSuiteActiveProps,
                                 [](SuiteActiveProp r) { SuiteActiveProps.push_back(std::move(r)); });
  ActivateItemConfig();
  LoadAccrueSeries();
}

void Loader::LoadItemValue(const pugi::xml_node& root) {
  ItemValues = std::make_shared<ItemValueCaculation>(ItemValueCaculation::Parse(root));
}

void Loader::LoadSignetExp(const pugi::xml_node& root) {
  SignetExps.Clear();
  for (pugi::xml_node e : root.children("SingNetExp")) {
    SingNetExp r = SingNetExp::Parse(e);
    SignetExps.Set(r.Level, r);
  }
}

void Loader::LoadEquipRefine(const pugi::xml_node& root) { LoadList(root, "Refine", EquipRefineRecipes); }

void Loader::LoadEquipRefineStone(const pugi::xml_node& root) {
  LoadList(root, "RefineStone", EquipRefineRecipesStone);
}

void Loader::LoadLifeSkills(const pugi::xml_node& root) {
  LifeSkills = std::make_shared<LifeSkill>(LifeSkill::Parse(root));
}

void Loader::ActivateItemConfig() {
  g_anEquipActive.Clear();
  // Head to pendant: each is activated by two others.
  static constexpr std::array<ActiveByItem, 10> kPairs = {{
      {1, 8}, {7, 2}, {9, 5}, {8, 1}, {3, 0}, {4, 6}, {0, 3}, {5, 9}, {2, 7}, {6, 4},
  }};
  for (std::size_t pos = 0; pos < kPairs.size(); ++pos)
    g_anEquipActive.Set(static_cast<std::int32_t>(pos), kPairs[pos]);
  // Horse, mask and book by themselves.
  for (std::uint8_t pos = 10; pos <= 12; ++pos) g_anEquipActive.Set(pos, {pos, pos});
  for (std::uint8_t pos = 13; pos <= 26; ++pos) {
    auto pair = static_cast<std::uint8_t>(pos + 4);
    g_anEquipActive.Set(pos, {pair, pair});
  }
}

void Loader::LoadAccrueSeries() {
  g_nAccrueSeries = {0, 3, 4, 2, 5, 1};
  g_nConquerSeries = {0, 2, 5, 4, 1, 3};
  g_nAccruedSeries = {0, 5, 3, 1, 2, 4};
  g_nConqueredSeries = {0, 4, 1, 5, 3, 2};
}

std::int32_t Loader::EquipPos(std::int32_t detailType) {
  if (detailType < 0 || static_cast<std::size_t>(detailType) >= g_anEquipPos.size()) return g_anEquipPos[0];
  return g_anEquipPos[static_cast<std::size_t>(detailType)];
}

bool Loader::g_IsAccrue(std::int32_t source, std::int32_t target) {
  return g_InternalIsAccrueConquer(g_nAccrueSeries, source, target);
}

bool Loader::g_IsConquer(std::int32_t source, std::int32_t target) {
  return g_InternalIsAccrueConquer(g_nConquerSeries, source, target);
}

void Loader::ResetItemTables() {
  Items.Clear();
  MagicAttribLevels.clear();
  SuiteActiveProps.clear();
  g_anEquipActive.Clear();
  ItemValues.reset();
  SignetExps.Clear();
  EquipRefineRecipesStone.clear();
  EquipRefineRecipes.clear();
  LifeSkills.reset();
  // The stone catalogues point into Items.
  RBGlobal::listCrystalStones.reset();
  RBGlobal::listCrystalStonesnew.reset();
  RBGlobal::listttla.reset();
  g_nAccrueSeries.fill(0);
  g_nConquerSeries.fill(0);
  g_nAccruedSeries.fill(0);
  g_nConqueredSeries.fill(0);
}

}  // namespace game
