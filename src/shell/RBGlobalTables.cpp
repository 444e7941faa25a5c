/*
 * Holds RBGlobal's fixed tables and its item lists sorted by use. The tables are function-local
 * statics, while each list is filled from Loader::Items on first read and kept until ResetTables.
 */
#include <algorithm>
#include <string_view>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "shell/RBGlobal.h"

namespace game {

// A row is indexed by series minus 1: for equip_ring, series 2 reads index 1 and gives 5.
const std::map<Enum::KE_ITEM_EQUIP_DETAILTYPE, std::array<int, 5>>& RBGlobal::SeriesFix() {
  using enum Enum::KE_ITEM_EQUIP_DETAILTYPE;
  static const std::map<Enum::KE_ITEM_EQUIP_DETAILTYPE, std::array<int, 5>> table = {
      {equip_meleeweapon, {1, 2, 3, 4, 5}}, {equip_rangeweapon, {1, 2, 3, 4, 5}}, {equip_armor, {3, 4, 2, 5, 1}},
      {equip_ring, {2, 5, 4, 1, 3}},        {equip_necklace, {3, 4, 2, 5, 1}},    {equip_amulet, {5, 3, 1, 2, 4}},
      {equip_boots, {5, 3, 1, 2, 4}},       {equip_belt, {2, 5, 4, 1, 3}},        {equip_helm, {1, 2, 3, 4, 5}},
      {equip_cuff, {4, 1, 5, 3, 2}},        {equip_pendant, {4, 1, 5, 3, 2}}};
  return table;
}

const std::map<int, int>& RBGlobal::NpcTaskStateEffects() {
  static const std::map<int, int> table = {{1, 11}, {2, 12}, {3, 67}, {4, 68}, {5, 56}, {6, 57}};
  return table;
}

namespace {

// The name must match exactly, and an item without MedicineProp has no match.
bool HasMedicine(const ItemData& item, std::string_view name) {
  if (!item.MedicineProp) return false;
  return std::ranges::any_of(*item.MedicineProp, [&](const Medicine& m) { return m.MagicName == name; });
}

template <class Test>
const RBGlobal::ItemCatalogue& Build(std::optional<RBGlobal::ItemCatalogue>& list, Test test) {
  // An empty result is kept too, since the optional is set before the scan. Entries point into
  // Loader::Items, so the lists must be reset before those templates are replaced.
  if (list) return *list;
  list.emplace();
  for (const auto& [id, item] : Loader::Items) {
    if (test(item)) list->Set(id, &item);
  }
  return *list;
}

}  // namespace

const RBGlobal::ItemCatalogue& RBGlobal::ListPetHPMedicines() {
  return Build(listPetHPMedicines, [](const ItemData& item) { return HasMedicine(item, "skill_param2_v"); });
}

const RBGlobal::ItemCatalogue& RBGlobal::ListHPMedicines() {
  if (listHPMedicines) return *listHPMedicines;
  // The companion list is built first because the test below excludes its items: one with both
  // effects stays out of this list.
  const ItemCatalogue& pet = ListPetHPMedicines();
  return Build(listHPMedicines, [&](const ItemData& item) {
    return HasMedicine(item, "lifepotion_v") && !pet.Contains(item.ItemID);
  });
}

const RBGlobal::ItemCatalogue& RBGlobal::ListMPMedicines() {
  return Build(listMPMedicines, [](const ItemData& item) { return HasMedicine(item, "manapotion_v"); });
}

const RBGlobal::ItemCatalogue& RBGlobal::ListFoods() {
  return Build(listFoods, [](const ItemData& item) {
    return HasMedicine(item, "lifegrow_v") || HasMedicine(item, "managrow_v");
  });
}

const RBGlobal::ItemCatalogue& RBGlobal::ListWines() {
  return Build(listWines, [](const ItemData& item) {
    // Both ends count: 48 and 52 are in, 53 is out.
    return item.DetailType == 1 && item.ParticularType >= 48 && item.ParticularType <= 52;
  });
}

// The life list is derived from the companion list, so the two must be dropped together.
void RBGlobal::ResetTables() {
  LastPrivateToRoleName.clear();
  listPetHPMedicines.reset();
  listHPMedicines.reset();
  listMPMedicines.reset();
  listFoods.reset();
  listWines.reset();
}

}  // namespace game
