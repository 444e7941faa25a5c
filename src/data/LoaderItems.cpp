// The item templates and the item rule tables of the registry.

#include <array>
#include <memory>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/XmlAttributes.h"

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

// Empties the list, then appends in document order; repeats are kept, and a record that fails to
// parse leaves the ones before it in the list.
template <class Record>
void LoadList(const pugi::xml_node& root, const char* name, std::vector<Record>& list) {
  list.clear();
  for (pugi::xml_node e : root.children(name)) list.push_back(Record::Parse(e));
}

// Source 1 is answered by series[1]; -1 becomes 4294967295, fails the size test and gives false.
// Source 0 matches target 0 alone, as entry 0 is 0.
bool g_InternalIsAccrueConquer(const std::array<std::int32_t, 6>& series, std::int32_t source, std::int32_t target) {
  auto index = static_cast<std::uint32_t>(source);  // a negative source becomes too large
  return index < series.size() && series[index] == target;
}

}  // namespace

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

// Builds 27 entries, positions 0 to 26. Row n of kPairs belongs to position n: position 0 gets 1
// and 8, position 4 gets 3 and 0.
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
  // Each of these is paired with the single position four above it: 13 with 17, 26 with 30. The
  // sum is an int, so it is cast back for the braces below, which reject narrowing.
  for (std::uint8_t pos = 13; pos <= 26; ++pos) {
    auto pair = static_cast<std::uint8_t>(pos + 4);
    g_anEquipActive.Set(pos, {pair, pair});
  }
}

// The last two arrays are the inverses of the first two: 1 generates 3, so g_nAccruedSeries[3] is
// 1; 1 overcomes 2, so g_nConqueredSeries[2] is 1. Until this runs the entries are 0 and
// g_IsAccrue(1, 3) is false.
void Loader::LoadAccrueSeries() {
  g_nAccrueSeries = {0, 3, 4, 2, 5, 1};
  g_nConquerSeries = {0, 2, 5, 4, 1, 3};
  g_nAccruedSeries = {0, 5, 3, 1, 2, 4};
  g_nConqueredSeries = {0, 4, 1, 5, 3, 2};
}

// Detail types 1 and 2 share position 3; -5 and 33 fall outside the 33 entries and give -1.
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

// The position arrays are compile-time constants and stay. The series go back to zeros, so
// LoadAccrueSeries must run again before g_IsAccrue and g_IsConquer are used.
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
  g_nAccrueSeries.fill(0);
  g_nConquerSeries.fill(0);
  g_nAccruedSeries.fill(0);
  g_nConqueredSeries.fill(0);
}

}  // namespace game
