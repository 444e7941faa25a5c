#include "world/objects/CharacterAnimationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/Loader.h"
#include "engine/TestSupport.h"
#include "shell/SampleDataTestSupport.h"
#include "world/objects/CharacterAnimationTestSupport.h"

#ifndef CLIENT_SAMPLE_DATA
#error "CLIENT_SAMPLE_DATA (the packed sample data) comes from data/CMakeLists.txt"
#endif

namespace game {
namespace {

using namespace game::testing;
using Type = Enum::PlayerActionType;
using Part = CharacterAnimationManager::Part;

struct CharacterAnimationManagerTest : ::testing::Test {
  CharacterAnimationManagerTest() { RBDebug::EnableDebug = true; }
  ~CharacterAnimationManagerTest() override { RBDebug::EnableDebug = false; }

  CharacterWorld world{CLIENT_SAMPLE_DATA, testsupport::SampleResourceKey()};
  CharacterAnimationManager& manager = CharacterAnimationManager::Instance();

  std::string Archive(Part part, Type type, const std::string& res, const std::string& weapon, int sex, bool riding,
                      int dir = 0) {
    auto set = manager.FindSet(part, type, res, weapon, sex, riding, dir);
    return set ? set->Archive + " " + set->Asset : "none";
  }
};

TEST_F(CharacterAnimationManagerTest, ActionAndSoundNamesFollowTheWeaponTheRidingFlagAndTheSex) {
  struct Case {
    Type type;
    const char* weapon;
    int sex;
    bool riding;
    const char* action;
    const char* sound;
  } cases[] = {
      {Type::NormalAttack, "kiem_sat", 0, false, "danh_thuong_kiem", "kiem_chem"},
      {Type::NormalAttack, "kiem_sat", 1, false, "danh_thuong_kiem", "kiem_chem"},
      {Type::NormalAttack, "kiem_sat", 2, false, "danh_thuong_kiem", ""},  // no sound for another sex
      {Type::NormalAttack, "kiem_sat", 0, true, "ngua_chem_kiem", ""},
      {Type::NormalAttack, "tay_khong", 1, false, "dam_thuong", "dam_nu"},
      {Type::Die, "tay_khong", 1, false, "nga_xuong", "nga_nu"},  // the later entry of an action
      {Type::RunAttack, "dao_ngan", 0, true, "", ""},             // not listed while riding
      {Type::Walk, "bua_lon", 0, false, "", ""},                  // an unknown weapon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.weapon);
    EXPECT_EQ(manager.GetActionName(c.type, c.weapon, c.riding), c.action);
    EXPECT_EQ(manager.GetSoundName(c.type, c.weapon, c.sex, c.riding), c.sound);
  }
}

TEST_F(CharacterAnimationManagerTest, ASetIsTheFolderOfThePartByIdAndSexWithOneArchivePerActionAndDirection) {
  const std::string male = "Resources/Character/Male/";
  EXPECT_EQ(Archive(Part::Armor, Type::Walk, "nam_ao_vai", "kiem_sat", 0, false, 3),
            male + "Armor/nam_ao_vai/di_bo_3.rpk di_bo_3");
  // Outer hats are drawn from the head sets; another sex reads the male sets.
  EXPECT_EQ(Archive(Part::Outhat, Type::NormalAttack, "non_la", "kiem_sat", 7, false),
            male + "Outhat/non_la/danh_thuong_kiem_0.rpk danh_thuong_kiem_0");
  // A female rider: the riding names for every part, the mount from the riders.
  EXPECT_EQ(Archive(Part::Armor, Type::NormalStand, "nu_ao_vai", "tay_khong", 1, true, 2),
            "Resources/Character/Female/Armor/nu_ao_vai/ngua_dung_yen_2.rpk ngua_dung_yen_2");
  EXPECT_EQ(Archive(Part::Horse, Type::NormalStand, "ngua_o", "tay_khong", 1, true, 2),
            "Resources/Character/Horse/ngua_o/ngua_dung_yen_2.rpk ngua_dung_yen_2");
  EXPECT_EQ(Archive(Part::Horse, Type::NormalStand, "ngua_o", "tay_khong", 1, false), "none") << "on foot";
  EXPECT_EQ(Archive(Part::Mantle, Type::Walk, "", "kiem_sat", 0, false), "none") << "no cloak worn";
  EXPECT_EQ(Archive(Part::Armor, Type::RunAttack, "nam_ao_vai", "dao_ngan", 0, true), "none") << "no action name";
}

// Every look the sample draws at all (its folder is there) has a set for each action of the action
// table, for every weapon the sample draws for that sex, on foot and riding, in each facing: an
// actor never loses its pictures half-way through what it does.
TEST_F(CharacterAnimationManagerTest, EveryLookTheSampleDrawsHasASetForEveryActionInEveryFacing) {
  namespace fs = std::filesystem;
  const fs::path data = fs::path(CLIENT_SAMPLE_DATA) / "Data";
  const CharacterActionSetXML& catalogue = *Loader::CharacterActionSetXML;
  auto drawn = [&](const CharacterActionSetXML::ByID& byID) {
    std::vector<std::string> ids;
    for (const auto& [id, component] : byID)
      if (fs::is_directory(data / component.BundleDir)) ids.push_back(id);
    return ids;
  };
  const CharacterActionSetXML::ByID* maps[] = {
      &catalogue.MaleArmor,   &catalogue.MaleHead,     &catalogue.MaleWeapon,   &catalogue.MaleMantle,
      &catalogue.MaleWind,    &catalogue.MaleGarment,  &catalogue.MaleOuthat,   &catalogue.MaleTrangSuc,
      &catalogue.FemaleArmor, &catalogue.FemaleHead,   &catalogue.FemaleWeapon, &catalogue.FemaleMantle,
      &catalogue.FemaleWind,  &catalogue.FemaleGarment, &catalogue.FemaleOuthat, &catalogue.FemaleTrangSuc,
      &catalogue.Rider};
  std::vector<std::string> looks;
  for (const auto* byID : maps)
    for (const std::string& id : drawn(*byID)) looks.push_back(id);
  std::vector<std::string> missing;
  int sets = 0;
  for (int sex : {0, 1}) {
    const std::vector<std::string> weapons = drawn(sex == 1 ? catalogue.FemaleWeapon : catalogue.MaleWeapon);
    for (int part = 0; part < CharacterAnimationManager::kPartCount; ++part) {
      for (const std::string& look : looks) {
        // A weapon's sets are those of its own kind.
        const std::vector<std::string> held = static_cast<Part>(part) == Part::Weapon ? std::vector{look} : weapons;
        for (const std::string& weapon : held)
          for (bool riding : {false, true})
            for (int type = 1; type <= static_cast<int>(Type::RunAttack); ++type)
              for (int dir = 0; dir < 8; ++dir) {
                auto set = manager.FindSet(static_cast<Part>(part), static_cast<Type>(type), look, weapon, sex, riding, dir);
                // Not this part's look for this sex, or an action the table leaves without a name.
                if (!set || !fs::is_directory(data / fs::path(set->Archive).parent_path())) continue;
                ++sets;
                if (!fs::is_regular_file(data / set->Archive)) missing.push_back(set->Archive);
              }
      }
    }
  }
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  EXPECT_GT(sets, 2000);
  EXPECT_EQ(missing.size(), 0u) << missing.size() << " missing, among them "
                                << (missing.empty() ? std::string() : missing.front() + " and " + missing.back());
  // The stand-in's swordsman running to the right draws his body, helmet and sword.
  for (const char* set : {"Male/Armor/nam_giap_da_moi/chay_kiem_6.rpk", "Male/Head/nam_mu_da/chay_kiem_6.rpk",
                          "Male/Weapon/kiem_sat/chay_kiem_6.rpk"})
    EXPECT_TRUE(fs::is_regular_file(data / "Resources/Character" / set)) << set;
}

// Loads, gets and releases on the sample archives; a part not worn asks the cache for nothing.
TEST_F(CharacterAnimationManagerTest, ALoadTakesOneReferenceAndTheReleaseGivesItBack) {
  engine::CapturedLog log("character_sets");
  const std::string archive = "Resources/Character/Male/Armor/nam_ao_vai/dung_yen_0.rpk";
  std::vector<std::string> taken;
  int cleared = 0;
  auto load = [&](Part part, const std::string& res) {
    world.cache->StartSequence(manager.LoadSprites(part, Type::NormalStand, res, "kiem_sat", 0, false, 0,
                                                   [&] { ++cleared; },
                                                   [&](const std::string& t) { taken.push_back(t); }));
  };
  load(Part::Armor, "nam_ao_vai");
  EXPECT_EQ(cleared, 1);
  ASSERT_EQ(taken, std::vector<std::string>{archive});
  EXPECT_EQ(world.cache->Cache_Archives.at(archive).ReferenceCount, 1);
  auto sprites = manager.GetArmorSprites(Type::NormalStand, "nam_ao_vai", "kiem_sat", 0, false, 0);
  ASSERT_NE(sprites, nullptr);
  EXPECT_EQ(sprites->size(), 12u) << "four frames of body and both hands";
  load(Part::Garment, "nam_ao_vai");  // the same set, already cached
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(world.cache->Cache_Archives.at(archive).ReferenceCount, 2);
  manager.UnloadArmorSprites(Type::NormalStand, "nam_ao_vai", "kiem_sat", 0, false, 0);
  manager.UnloadGarmentSprites(Type::NormalStand, "nam_ao_vai", "kiem_sat", 0, false, 0);
  EXPECT_EQ(world.cache->Cache_Archives.at(archive).ReferenceCount, 0);

  const auto before = world.cache->Cache_Archives.size();
  const std::string errors = log.Text("Error");
  taken.clear();
  load(Part::Mantle, "");
  load(Part::Wind, "");
  EXPECT_EQ(taken, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(world.cache->Cache_Archives.size(), before);
  EXPECT_EQ(manager.GetMantleSprites(Type::NormalStand, "", "kiem_sat", 0, false, 0), nullptr);
  EXPECT_EQ(log.Text("Error"), errors) << "a part not worn is no error";

  // An id the catalogue lacks: one line naming the kind, the sex and the id.
  load(Part::Armor, "ao_la");
  EXPECT_EQ(taken.back(), "");
  EXPECT_NE(log.Text("Error").find("No armour sprite set for sex 0, id ao_la"), std::string::npos) << log.Text("Error");
  // A set whose archive is missing ends too, holding nothing (the sample leaves the superseded
  // leather armour undrawn).
  load(Part::Armor, "nam_giap_da");
  EXPECT_EQ(taken.back(), "");
  EXPECT_FALSE(world.cache->HasBundle("Resources/Character/Male/Armor/nam_giap_da/dung_yen_0.rpk"));
  // A folder from the data that climbs out of the data folder is refused by the cache.
  Loader::CharacterActionSetXML->MaleWind.at("canh_phuong").BundleDir = "../../outside";
  load(Part::Wind, "canh_phuong");
  EXPECT_EQ(taken.back(), "");
  EXPECT_NE(log.Text("Error").find("Load archive ../../outside/dung_yen_0.rpk refused"), std::string::npos)
      << log.Text("Error");
}

TEST_F(CharacterAnimationManagerTest, TheActionSoundIsLoadedFromTheCharacterSoundArchive) {
  world.loop.scene().CreateObject("Host")->AddComponent<AudioPlayer>()->StartSequence(
      manager.LoadSounds(Type::NormalAttack, "kiem_sat", 0, false));
  EXPECT_TRUE(world.cache->HasAsset(Loader::CharacterActionSetSoundBundleDir, "kiem_chem"));
  const auto count = world.cache->Cache_Resources.size();
  world.cache->StartSequence(manager.LoadSounds(Type::NormalAttack, "kiem_sat", 2, false));
  EXPECT_EQ(world.cache->Cache_Resources.size(), count) << "no sound for another sex";
}

}  // namespace
}  // namespace game
