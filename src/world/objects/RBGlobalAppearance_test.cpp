/*
 * Checks how RBGlobal turns an item id and a sex into a look id, and how it reads worn items and
 * the weapon out of role records. The fixture fills the static tables in Loader before each test:
 * items give a code per sex, and the catalogue maps that code to a look id. The tests therefore
 * share global state and depend on ResetGameState running around each of them. One table of kinds
 * drives both the filling of the catalogue and the checks, so a kind added there is covered by
 * both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "data/ActionSets.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/TestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using Catalogue = CharacterActionSetXML;

constexpr int kWorn = 100;     // male code 3, female code 7
constexpr int kOddCode = 101;  // code 9, in no map
// SetUp stores no item under this id, so a lookup finds no template at all, unlike 101, whose
// template exists but whose code has no look.
constexpr int kUnknown = 999;

// One row per kind of look. The member pointers let the same loop reach a different pair of
// catalogue maps for each row.
struct Kind {
  const char* name;
  std::function<std::string(int, int)> look;
  Catalogue::ByCode Catalogue::* male;
  // Equal to `male` for a kind with a single map for both sexes; the loops compare the two
  // pointers to detect that.
  Catalogue::ByCode Catalogue::* female;
  // Whether an item without a look of its own gets the code 0 look of that sex instead of a blank.
  bool fallsBack;
};

// The rider row wraps its lookup in a lambda that drops the sex, since GetHorseResByID takes the
// item id alone.
const Kind kKinds[] = {
    {"armor", RBGlobal::GetArmorResByID, &Catalogue::MaleArmorByCode, &Catalogue::FemaleArmorByCode, true},
    {"head", RBGlobal::GetHelmResByID, &Catalogue::MaleHeadByCode, &Catalogue::FemaleHeadByCode, true},
    {"weapon", RBGlobal::GetWeaponResByID, &Catalogue::MaleWeaponByCode, &Catalogue::FemaleWeaponByCode, true},
    {"garment", RBGlobal::GetGarmentResByID, &Catalogue::MaleGarmentByCode, &Catalogue::FemaleGarmentByCode, true},
    {"outhat", RBGlobal::GetOuthatResByID, &Catalogue::MaleOuthatByCode, &Catalogue::FemaleOuthatByCode, true},
    {"trangsuc", RBGlobal::GetTrangSucResByID, &Catalogue::MaleTrangSucByCode, &Catalogue::FemaleTrangSucByCode,
     false},
    {"wind", RBGlobal::GetWindResByID, &Catalogue::MaleWindByCode, &Catalogue::FemaleWindByCode, false},
    {"mantle", RBGlobal::GetMantleResByID, &Catalogue::MaleMantleByCode, &Catalogue::FemaleMantleByCode, false},
    {"rider", [](int id, int) { return RBGlobal::GetHorseResByID(id); }, &Catalogue::RiderByCode,
     &Catalogue::RiderByCode, false},
};

// Keeps the map key and the component's own Code equal, and replaces an entry already stored under
// that code.
void Put(Catalogue::ByCode& map, int code, const std::string& id) {
  Catalogue::Component c;
  c.Code = code;
  c.ID = id;
  map[code] = c;
}

class RBGlobalAppearanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    // The two codes differ, and neither is in the other sex's map: code 3 is only in the male maps
    // and 7 only in the female ones. A lookup that mixes up the sexes cannot produce the expected
    // text.
    ItemData worn;
    worn.ItemID = kWorn;
    worn.ResMale = 3;
    worn.ResFemale = 7;
    Loader::Items.Set(kWorn, worn);
    ItemData odd;
    odd.ItemID = kOddCode;
    odd.ResMale = odd.ResFemale = 9;
    Loader::Items.Set(kOddCode, odd);
    // A new catalogue for each test, so one that erases entries or drops the whole catalogue does
    // not affect the next.
    auto catalogue = std::make_shared<Catalogue>();
    for (const Kind& k : kKinds) {
      std::string name = k.name;
      Put(catalogue.get()->*k.male, 0, "m_" + name + "0");
      Put(catalogue.get()->*k.male, 3, "m_" + name + "3");
      // With a single map, the female entries would overwrite "m_rider0" with "f_rider0" and add a
      // code 7.
      if (k.female != k.male) {
        Put(catalogue.get()->*k.female, 0, "f_" + name + "0");
        Put(catalogue.get()->*k.female, 7, "f_" + name + "7");
      }
    }
    Loader::CharacterActionSetXML = catalogue;
  }
  void TearDown() override { ResetGameState(); }
};

TEST_F(RBGlobalAppearanceTest, LooksBySexWithTheirFallbacks) {
  for (const Kind& k : kKinds) {
    const std::string name = k.name;
    const bool mount = k.female == k.male;
    // For armor, item 100 with sex 1 has code 7 and gives "f_armor7"; item 101 has code 9, which
    // is missing, and falls back to "f_armor0". For wind, which has no fallback, item 101 gives a
    // blank. The rider gives "m_rider3" for either sex.
    struct Case {
      int item, sex;
      std::string expected;
    } cases[] = {
        {kWorn, 0, "m_" + name + "3"},
        {kWorn, 1, mount ? "m_" + name + "3" : "f_" + name + "7"},
        // Any sex but 1 reads the male look.
        {kWorn, 2, "m_" + name + "3"},
        {kWorn, -1, "m_" + name + "3"},
        {kOddCode, 0, k.fallsBack ? "m_" + name + "0" : ""},
        {kOddCode, 1, k.fallsBack ? (mount ? "m_" : "f_") + name + "0" : ""},
        {kUnknown, 1, k.fallsBack ? (mount ? "m_" : "f_") + name + "0" : ""},
        {0, 0, k.fallsBack ? "m_" + name + "0" : ""},
    };
    for (const Case& c : cases) EXPECT_EQ(k.look(c.item, c.sex), c.expected) << name << " " << c.item << " " << c.sex;
  }
}

// Four lookups run under the captured log, three of them blank or failing to find a look, yet only
// two may log an error: a helmet whose fallback is gone and a cloak item whose code has no look.
TEST_F(RBGlobalAppearanceTest, AMissingLookIsBlankWithOneErrorLine) {
  // Takes away the female fallback itself, so item 999 has nothing left to show for sex 1.
  Loader::CharacterActionSetXML->FemaleHeadByCode.erase(0);
  engine::CapturedLog log("appearance_missing");
  RBDebug::EnableDebug = true;
  EXPECT_EQ(RBGlobal::GetHelmResByID(kUnknown, 1), "");
  EXPECT_EQ(RBGlobal::GetHelmResByID(kWorn, 0), "m_head3");  // the other sex keeps its looks
  // Mantles have no fallback, so code 9 ends in a blank, and because the item does exist this is
  // the second logged error.
  EXPECT_EQ(RBGlobal::GetMantleResByID(kOddCode, 1), "");
  EXPECT_EQ(RBGlobal::GetMantleResByID(kUnknown, 1), "");  // nothing worn: no error
  RBDebug::EnableDebug = false;
  const std::string errors = log.Text("Error");
  EXPECT_NE(errors.find("No helmet look for sex 1, item 999"), std::string::npos) << errors;
  EXPECT_NE(errors.find("No cloak look for sex 1, item 101"), std::string::npos) << errors;
  // Each error ends in one newline, so a count of 2 also proves that the male helmet and the
  // unknown mantle logged nothing.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;

  // With no catalogue at all, even an item with a valid code must give a blank.
  Loader::CharacterActionSetXML.reset();
  EXPECT_EQ(RBGlobal::GetArmorResByID(kWorn, 0), "");
}

TEST_F(RBGlobalAppearanceTest, WornItemsByPositionAndTheWeaponRecord) {
  RoleData role;
  EXPECT_TRUE(RBGlobal::GetEquips(role).empty());
  struct Item {
    int id, at;
  };
  // Each pair is a goods id and its position. Ids 1 and 2 compete for position 3, -1 and 31 lie
  // just outside the accepted range, and 30 and 0 are its two ends. That leaves ids 2, 5 and 6.
  for (Item i : {Item{1, 3}, Item{2, 3}, Item{3, -1}, Item{4, 31}, Item{5, 30}, Item{6, 0}}) {
    GoodsData* g = role.add_goodsdatalist();
    g->set_goodsid(i.id);
    g->set_using_(i.at);
  }
  auto worn = RBGlobal::GetEquips(role);
  // Stops the test here on a wrong count, before the at() calls below, which throw on a missing
  // position.
  ASSERT_EQ(worn.size(), 3u);  // bag items (-1, 31) are not worn
  EXPECT_EQ(worn.at(Enum::KE_EQUIP_POSITION::emEQUIPPOS_WEAPON).goodsid(), 2);  // the later one
  EXPECT_EQ(worn.at(static_cast<Enum::KE_EQUIP_POSITION>(30)).goodsid(), 5);
  EXPECT_EQ(worn.at(Enum::KE_EQUIP_POSITION::emEQUIPPOS_HEAD).goodsid(), 6);

  EXPECT_FALSE(RBGlobal::GetWeaponData(nullptr));
  RoleDataMini mini;
  mini.set_roleid(4);
  mini.set_rolesex(1);
  mini.set_weaponenhancelevel(9);
  mini.set_weaponseries(2);
  EXPECT_FALSE(RBGlobal::GetWeaponData(&mini));  // weapon 0: no template
  // No weapon listed, drawn with the plain weapon look.
  std::shared_ptr<RoleData> converted = RBGlobal::RoleDataMiniToRoleData(&mini);
  ASSERT_TRUE(converted);
  EXPECT_FALSE(RBGlobal::GetEquips(*converted).contains(Enum::KE_EQUIP_POSITION::emEQUIPPOS_WEAPON));
  EXPECT_EQ(RBGlobal::GetWeaponResByID(mini.weaponid(), converted->rolesex()), "f_weapon0");

  // The same record with a weapon that has a template now yields goods: a single piece, with its
  // forge level and series taken from the record's enhance level and weapon series.
  mini.set_weaponid(kWorn);
  std::shared_ptr<GoodsData> weapon = RBGlobal::GetWeaponData(&mini);
  ASSERT_TRUE(weapon);
  EXPECT_EQ(weapon->goodsid(), kWorn);
  EXPECT_EQ(weapon->gcount(), 1);
  EXPECT_EQ(weapon->forge_level(), 9);
  EXPECT_EQ(weapon->series(), 2);
}

}  // namespace
}  // namespace game
