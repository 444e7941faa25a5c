/*
 * Turns the item a character wears into the identifier of the look to draw, and a role's weapon
 * fields into a goods record. The public getters differ only in the PartKind they hand to
 * ResourceOf, which goes from item ID to the item's resource code for the sex, and from that code
 * to the catalogue entry. A look that cannot be found comes back as an empty string.
 */
#include <memory>
#include <string>
#include <string_view>

#include "data/ActionSets.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"

namespace game {
namespace {

using Catalogue = CharacterActionSetXML;
using ByCode = Catalogue::ByCode;

// The tables are held as pointers to members, so these constants can exist before the catalogue is
// loaded.
struct PartKind {
  std::string_view name;
  ByCode Catalogue::* male;
  ByCode Catalogue::* female;
  bool fallsBack;  // always drawn: the code-0 look stands in
};

constexpr PartKind kArmor{"armour", &Catalogue::MaleArmorByCode, &Catalogue::FemaleArmorByCode, true};
constexpr PartKind kHelm{"helmet", &Catalogue::MaleHeadByCode, &Catalogue::FemaleHeadByCode, true};
constexpr PartKind kWeapon{"weapon", &Catalogue::MaleWeaponByCode, &Catalogue::FemaleWeaponByCode, true};
constexpr PartKind kGarment{"garment", &Catalogue::MaleGarmentByCode, &Catalogue::FemaleGarmentByCode, true};
constexpr PartKind kOuthat{"outer hat", &Catalogue::MaleOuthatByCode, &Catalogue::FemaleOuthatByCode, true};
constexpr PartKind kTrangSuc{"ornament", &Catalogue::MaleTrangSucByCode, &Catalogue::FemaleTrangSucByCode, false};
constexpr PartKind kWind{"wings", &Catalogue::MaleWindByCode, &Catalogue::FemaleWindByCode, false};
constexpr PartKind kMantle{"cloak", &Catalogue::MaleMantleByCode, &Catalogue::FemaleMantleByCode, false};
// Mounts have one table for both sexes, and GetHorseResByID reads the male code for every rider.
constexpr PartKind kHorse{"mount", &Catalogue::RiderByCode, &Catalogue::RiderByCode, false};

std::string Blank(const PartKind& kind, bool female, int itemID) {
  RBDebug::LogError("No {0} look for sex {1}, item {2}", kind.name, female ? 1 : 0, itemID);
  return {};
}

// Example: armour whose code has no entry gets the entry for code 0, and so does an unknown armour
// ID. An ornament with an unlisted code is logged and left blank, while an unknown ornament ID
// gives an empty string without a log line.
std::string ResourceOf(const PartKind& kind, int itemID, bool female) {
  const Catalogue* catalogue = Loader::CharacterActionSetXML.get();
  const ItemData* item = Loader::Items.Find(itemID);
  // Nothing worn there: not a fault.
  if (!kind.fallsBack && !item) return {};
  if (!catalogue) return Blank(kind, female, itemID);
  // The parentheses pick the member first; the arrow then applies it to the loaded catalogue.
  const ByCode& byCode = catalogue->*(female ? kind.female : kind.male);
  if (item) {
    auto found = byCode.find(female ? item->ResFemale : item->ResMale);
    if (found != byCode.end()) return found->second.ID;
    if (!kind.fallsBack) return Blank(kind, female, itemID);
  }
  // Reached only by kinds that fall back, so a missing code 0 is an error here.
  auto plain = byCode.find(0);
  if (plain == byCode.end()) return Blank(kind, female, itemID);
  return plain->second.ID;
}

// Sexes other than the two known read the male look.
bool IsFemale(int sex) { return sex == 1; }

}  // namespace

std::string RBGlobal::GetArmorResByID(int armorID, int sex) { return ResourceOf(kArmor, armorID, IsFemale(sex)); }
std::string RBGlobal::GetHelmResByID(int helmID, int sex) { return ResourceOf(kHelm, helmID, IsFemale(sex)); }
std::string RBGlobal::GetWeaponResByID(int weaponID, int sex) { return ResourceOf(kWeapon, weaponID, IsFemale(sex)); }
std::string RBGlobal::GetGarmentResByID(int garmentID, int sex) {
  return ResourceOf(kGarment, garmentID, IsFemale(sex));
}
std::string RBGlobal::GetOuthatResByID(int outhatID, int sex) { return ResourceOf(kOuthat, outhatID, IsFemale(sex)); }
std::string RBGlobal::GetTrangSucResByID(int trangsucID, int sex) {
  return ResourceOf(kTrangSuc, trangsucID, IsFemale(sex));
}
std::string RBGlobal::GetWindResByID(int windID, int sex) { return ResourceOf(kWind, windID, IsFemale(sex)); }
std::string RBGlobal::GetMantleResByID(int mantleID, int sex) { return ResourceOf(kMantle, mantleID, IsFemale(sex)); }
std::string RBGlobal::GetHorseResByID(int horseID) { return ResourceOf(kHorse, horseID, false); }

std::shared_ptr<GoodsData> RBGlobal::GetWeaponData(const RoleDataMini* mini) {
  // Null for a missing role or a weapon ID outside the item table, so callers must check the
  // result.
  if (!mini || !Loader::Items.Contains(mini->weaponid())) return nullptr;
  auto weapon = std::make_shared<GoodsData>();
  weapon->set_goodsid(mini->weaponid());
  weapon->set_gcount(1);
  weapon->set_forge_level(mini->weaponenhancelevel());
  weapon->set_series(mini->weaponseries());
  return weapon;
}

}  // namespace game
