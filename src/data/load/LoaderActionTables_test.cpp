// The four binary action and sound tables, which fill the animation managers' tables, and the
// sample's action sets with them.

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ActionSets.h"
#include "data/BinaryText.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "data/XmlAttributes.h"
#include "data/testdata/ErrorOf.h"
#include "data/load/LoadConfig.h"
#include "engine/Archive.h"
#include "engine/SoundClip.h"
#include "engine/Sprite.h"
#include "engine/TestSupport.h"
#include "shell/SampleDataTestSupport.h"
#include "world/objects/BulletAnimationManager.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/MonsterAnimationManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Type = Enum::PlayerActionType;

// "01 6B ..." -> bytes.
std::vector<std::uint8_t> Hex(std::string_view text) {
  // Spaces only separate: the two digits of a byte have to stand together. "01 6B" gives the bytes
  // 0x01 and 0x6B.
  std::vector<std::uint8_t> bytes;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == ' ') continue;
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(at, 2)), nullptr, 16)));
    // Steps over the second digit; the loop's own increment steps over the first.
    ++at;
  }
  return bytes;
}

// Text fields made with the encoder, for tables too long to write out by hand.
std::vector<std::uint8_t> Fields(std::initializer_list<std::string_view> texts) {
  std::vector<std::uint8_t> bytes;
  // Each text becomes a length byte and then its characters, so "soi" takes four bytes and an
  // empty text a single zero byte. The offsets expected further down are counted this way.
  for (std::string_view t : texts) BinaryText::AppendText(bytes, t);
  return bytes;
}

// Lets a table be put together from hand-written count bytes and encoded records. The left side is
// taken by value, so a chain of additions goes on extending its own copy.
std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using testsupport::ErrorOf;

// The managers are singletons whose tables outlive a test, so the tables are reset both before and
// after each one. The members refer straight to the managers' tables and therefore show what a
// loader has just stored.
struct ActionTablesTest : ::testing::Test {
  ActionTablesTest() { LoadConfig::ResetTables(); }
  ~ActionTablesTest() override { LoadConfig::ResetTables(); }

  CharacterAnimationManager& character = CharacterAnimationManager::Instance();
  std::map<std::string, MonsterAnimationManager::SoundByRes>& monsterSounds = MonsterAnimationManager::Instance().Sounds;
  std::map<std::int32_t, BulletAnimationManager::SoundInfo>& bulletSounds = BulletAnimationManager::Instance().Sounds;
};

// Collects the warning lines written while it lives.
struct WarningLog : engine::CapturedLog {
  WarningLog() : CapturedLog("action_sets") {}
};

// ---- the binary tables; every byte value below follows the character table of docs/wire.md.

TEST_F(ActionTablesTest, HandMadeActionNamesFillTheirWeaponKind) {
  // The first byte counts the on-foot records and the last one the riding records; between them
  // stands one record of twelve texts, the weapon kind and eleven action names.
  Loader::LoadActionConfig(Hex(
      "01"                                   // one on-foot record
      " 01 77"                               // weapon kind "w"
      " 01 61 01 62 01 63 01 64 01 65"       // types 1-5: "a" to "e"
      " 01 66 01 67 01 68 01 69"             // types 6-9: "f" to "i"
      " 04 6E 67 A9 69"                      // type 10: "ngồi", ồ = 0x80 + 41
      " 00"                                  // type 11: empty
      " 00"));                               // no riding record
  ASSERT_EQ(character.ActionNames.size(), 1u);
  const auto& w = character.ActionNames.at("w");
  EXPECT_EQ(w.WeaponID, "w");
  // The record names eleven types, yet there are twelve actions: the loader adds RunAttack, which
  // has no field of its own.
  ASSERT_EQ(w.Actions.size(), 12u);
  // Indexed by type - 1. The last entry repeats "d", the name of type 4, because running attacks
  // take the running name.
  const char* normal[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "ngồi", "", "d"};
  for (int type = 1; type <= 12; ++type) {
    const auto& action = w.Actions.at(static_cast<Type>(type));
    EXPECT_EQ(action.Type, static_cast<Type>(type));
    EXPECT_EQ(action.Normal, normal[type - 1]) << "type " << type;
    // The riding count is zero, so no Ride name is ever written.
    EXPECT_EQ(action.Ride, "") << "type " << type;
  }
}

TEST_F(ActionTablesTest, RideNamesComeOnlyFromTheSecondSection) {
  // Builds one record whose names carry their type number: prefix "n" gives "n1" to "n11". A name
  // stored under the wrong type or in the wrong section then shows at once.
  auto record = [](std::string_view kind, std::string_view prefix) {
    std::vector<std::string> names{std::string(kind)};
    for (int type = 1; type <= 11; ++type) names.push_back(fmt::format("{0}{1}", prefix, type));
    std::vector<std::uint8_t> bytes;
    for (const std::string& n : names) BinaryText::AppendText(bytes, n);
    return bytes;
  };
  // On foot come "kiem" and "dao", riding "kiem" and "thuong". The kind in both sections has to
  // end up as one entry with both sets of names, and the other two must each keep one side empty.
  Loader::LoadActionConfig(Hex("02") + record("kiem", "n") + record("dao", "n") + Hex("02") + record("kiem", "r") +
                           record("thuong", "r"));
  // Four records but three kinds, since "kiem" is met twice.
  ASSERT_EQ(character.ActionNames.size(), 3u);
  for (int type = 1; type <= 12; ++type) {
    SCOPED_TRACE(type);
    const int from = type == 12 ? 4 : type;  // running attacks take the running names
    const auto t = static_cast<Type>(type);
    EXPECT_EQ(character.ActionNames.at("kiem").Actions.at(t).Normal, fmt::format("n{0}", from));
    EXPECT_EQ(character.ActionNames.at("kiem").Actions.at(t).Ride, fmt::format("r{0}", from));
    EXPECT_EQ(character.ActionNames.at("dao").Actions.at(t).Ride, "");
    EXPECT_EQ(character.ActionNames.at("thuong").Actions.at(t).Normal, "");
    EXPECT_EQ(character.ActionNames.at("thuong").Actions.at(t).Ride, fmt::format("r{0}", from));
  }
  // Under two bytes there is nothing to load; what an earlier load left is gone.
  for (const char* tiny : {"", "01"}) {
    // The first pass clears the three kinds loaded above. A lone count byte is too short as well,
    // even though it announces a record.
    Loader::LoadActionConfig(Hex(tiny));
    EXPECT_TRUE(character.ActionNames.empty()) << tiny;
  }
}

TEST_F(ActionTablesTest, HandMadeSoundTablesLoseTheirFileEndingsWhereTheyShould) {
  // The header keeps its ".rpk", because only the sound names go through the removal of endings.
  // The lengths count encoded characters, one byte each: "đá.mp3" is six long, though it takes
  // more bytes in UTF-8.
  Loader::LoadCharacterActionSetSound(Hex(
      "05 63 2E 72 70 6B"                    // archive "c.rpk"
      " 03 68 69 74"                         // action "hit"
      " 07 68 69 74 2E 77 61 76"             // male "hit.wav"
      " 06 91 80 2E 6D 70 33"));             // female "đá.mp3": đ = 0x80 + 17, á = 0x80
  EXPECT_EQ(Loader::CharacterActionSetSoundBundleDir, "c.rpk");
  ASSERT_EQ(character.MaleSounds.size(), 1u);
  EXPECT_EQ(character.MaleSounds.at("hit").ActionName, "hit");
  EXPECT_EQ(character.MaleSounds.at("hit").SoundName, "hit");
  EXPECT_EQ(character.FemaleSounds.at("hit").SoundName, "đá");

  // A monster record is its ResID and seven sounds. Five zero bytes in the middle are five empty
  // names, so "bit" lands in the last field only if each of them is read as a field.
  Loader::LoadMonsterActionSetSound(Hex(
      "05 6D 2E 72 70 6B"                    // archive "m.rpk"
      " 04 77 6F 6C 66"                      // ResID "wolf"
      " 08 72 6F 61 72 2E 77 61 76"          // FightStand "roar.wav"
      " 00 00 00 00 00 03 62 69 74"));       // NormalStand to NormalAttack empty, CritAttack "bit"
  EXPECT_EQ(Loader::MonsterActionSetSoundBundleDir, "m.rpk");
  ASSERT_EQ(monsterSounds.size(), 1u);
  const auto& wolf = monsterSounds.at("wolf");
  EXPECT_EQ(wolf.ResID, "wolf");
  EXPECT_EQ(wolf.FightStand, "roar.wav") << "monster sound names stay as they are";
  EXPECT_EQ(std::vector<std::string>({wolf.NormalStand, wolf.Run, wolf.Wound, wolf.Die, wolf.NormalAttack}),
            std::vector<std::string>(5));
  EXPECT_EQ(wolf.CritAttack, "bit");

  // There is no archive name in front: the very first text is the bullet's identifier, written as
  // decimal digits.
  Loader::LoadBulletActionSetSound(Hex(
      "03 31 30 31"                          // ID "101"
      " 07 66 6C 79 2E 77 61 76"             // fly "fly.wav"
      " 00"                                  // no fade-out sound
      " 08 62 6F 6F 6D 2E 6D 70 33"));       // explosion "boom.mp3"
  ASSERT_EQ(bulletSounds.size(), 1u);
  // The key is the parsed number, not the text "101".
  const auto& bullet = bulletSounds.at(101);
  EXPECT_EQ(bullet.ID, 101);
  EXPECT_EQ(bullet.SoundFly, "fly");
  EXPECT_EQ(bullet.SoundFadeOut, "");
  EXPECT_EQ(bullet.SoundExplode, "boom");
}

TEST_F(ActionTablesTest, SoundRecordsReplaceByKeyAndEveryEndingGoes) {
  // After the header the texts go in threes: action, male sound, female sound. "chem" comes twice,
  // and "dam" has a repeated ending and a name that is nothing but an ending.
  Loader::LoadCharacterActionSetSound(Fields({"c.rpk", "chem", "a.wav", "b.wav", "chem", "x.wav.mp3", "y.mp3.wav",
                                              "dam", "dam.wav.wav", ".wav"}));
  EXPECT_EQ(character.MaleSounds.size(), 2u);
  EXPECT_EQ(character.MaleSounds.at("chem").SoundName, "x") << "the later record replaces";
  EXPECT_EQ(character.FemaleSounds.at("chem").SoundName, "y");
  EXPECT_EQ(character.MaleSounds.at("dam").SoundName, "dam");
  // The name is empty once its ending is gone, but the record is still stored under its action.
  EXPECT_EQ(character.FemaleSounds.at("dam").SoundName, "");

  // Records of four texts, with the identifier 7 at both ends and a negative one between them.
  // Three records leave two entries, and the later 7 replaces the earlier one.
  Loader::LoadBulletActionSetSound(Fields({"7", "a", "b", "c", "-7", "d.mp3", "", "", "7", "e", "", ""}));
  ASSERT_EQ(bulletSounds.size(), 2u);
  EXPECT_EQ(bulletSounds.at(7).SoundFly, "e");
  EXPECT_EQ(bulletSounds.at(-7).SoundFly, "d");
}

TEST_F(ActionTablesTest, ATableWithNoRecordsAfterItsHeaderLoadsOnlyTheArchiveName) {
  // These first loads put a record into each map, so the emptiness checked below shows that a new
  // load clears what the last one left.
  Loader::LoadCharacterActionSetSound(Fields({"old.rpk", "chem", "a", "b"}));
  Loader::LoadMonsterActionSetSound(Fields({"old.rpk", "soi", "", "", "", "", "", "", ""}));
  Loader::LoadCharacterActionSetSound(Hex("05 63 2E 72 70 6B"));  // "c.rpk"
  // A single zero byte is a complete header with an empty archive name, which differs from a file
  // with no bytes at all: that one is an error.
  Loader::LoadMonsterActionSetSound(Hex("00"));                  // the empty name
  EXPECT_EQ(Loader::CharacterActionSetSoundBundleDir, "c.rpk");
  EXPECT_TRUE(character.MaleSounds.empty());
  EXPECT_TRUE(character.FemaleSounds.empty());
  EXPECT_EQ(Loader::MonsterActionSetSoundBundleDir, "");
  EXPECT_TRUE(monsterSounds.empty());
  // Without a header to miss, an empty bullet table loads without an error.
  Loader::LoadBulletActionSetSound({});
  EXPECT_TRUE(bulletSounds.empty());
}

// Each case gives a loader broken bytes and compares the whole message, so the wording and the
// offsets are both fixed here. It also checks how many entries were stored before the fault, since
// the loaders don't undo a partial load.
TEST_F(ActionTablesTest, ACutOrForeignTableIsAnErrorNamingTheRecordAndTheOffset) {
  using Load = void (*)(std::span<const std::uint8_t>);
  struct Case {
    const char* name;
    // The loaders share one signature, so a plain function pointer lets a single loop run them
    // all.
    Load load;
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Counts entries of the map that the case's own counter looks at, starting from the tables the
    // fixture has reset.
    std::size_t kept;  // whole records stored before the fault
  };
  // The counters are called only after the load, so they give the size left behind by the error
  // rather than the size when the list was built.
  auto actions = [&] { return character.ActionNames.size(); };
  auto sounds = [&] { return character.MaleSounds.size(); };
  auto monsters = [&] { return monsterSounds.size(); };
  auto bullets = [&] { return bulletSounds.size(); };
  // Offsets count from the start of the table. In the missing riding count, one count byte, two
  // bytes for "w" and eleven empty texts make 14. In the cut second character record, the header
  // and the first record take 2 + 6 = 8 bytes, then "hit" takes 4 and "hit.wav" 8, so the data
  // ends at 20. The identifier "1O1" has a letter O in the middle, and 2147483648 is one more than
  // a signed 32-bit integer can hold.
  const std::vector<std::pair<Case, std::function<std::size_t()>>> cases = {
      {{"actions: record missing fields", &Loader::LoadActionConfig, Hex("01 01 77 01 61"),
        "on-foot record #1 (from offset 1): the data ends at offset 5, where a text field was due", 0},
       actions},
      {{"actions: length past the end", &Loader::LoadActionConfig, Hex("01 05 77 61"),
        "on-foot record #1 (from offset 1): the text field at offset 1 holds 5 bytes but only 2 remain", 0},
       actions},
      {{"actions: no riding count", &Loader::LoadActionConfig,
        Hex("01") + Fields({"w", "", "", "", "", "", "", "", "", "", "", ""}),
        "the riding record count (from offset 14): the data ends at offset 14, where a count byte was due", 1},
       actions},
      {{"actions: bytes after the last record", &Loader::LoadActionConfig, Hex("00 00 00"),
        "1 stray byte(s) after the last record, from offset 2", 0},
       actions},
      {{"character: header cut", &Loader::LoadCharacterActionSetSound, Hex("05 63 2E"),
        "the header (from offset 0): the text field at offset 0 holds 5 bytes but only 2 remain", 0},
       sounds},
      {{"character: second record cut", &Loader::LoadCharacterActionSetSound,
        Fields({"c", "a", "b", "c", "hit", "hit.wav"}),
        "record #2 (from offset 8): the data ends at offset 20, where a text field was due", 1},
       sounds},
      {{"character: empty file", &Loader::LoadCharacterActionSetSound, {},
        "the header (from offset 0): the data ends at offset 0, where a text field was due", 0},
       sounds},
      {{"monster: seven fields", &Loader::LoadMonsterActionSetSound, Fields({"m", "soi", "", "", "", "", "", ""}),
        "record #1 (from offset 2): the data ends at offset 12, where a text field was due", 0},
       monsters},
      {{"bullet: no explosion sound", &Loader::LoadBulletActionSetSound, Hex("03 31 30 31 00 00"),
        "record #1 (from offset 0): the data ends at offset 6, where a text field was due", 0},
       bullets},
      {{"bullet: identifier not a number", &Loader::LoadBulletActionSetSound, Fields({"1O1", "", "", ""}),
        "record #1 (from offset 0): the bullet identifier \"1O1\" at offset 0 is not a 32-bit integer", 0},
       bullets},
      {{"bullet: identifier past 32 bits", &Loader::LoadBulletActionSetSound, Fields({"2147483648", "", "", ""}),
        "record #1 (from offset 0): the bullet identifier \"2147483648\" at offset 0 is not a 32-bit integer", 0},
       bullets},
      {{"a byte without a character", &Loader::LoadMonsterActionSetSound, Hex("02 6D C3"),
        "the header (from offset 0): byte 0xC3 at offset 2 has no character", 0},
       monsters},
      {{"a control byte", &Loader::LoadBulletActionSetSound, Hex("02 31 09 00 00 00"),
        "record #1 (from offset 0): byte 0x09 at offset 2 has no character", 0},
       bullets},
  };
  // The earlier cases' entries don't add up: each loader clears its own table before it reads
  // anything.
  for (const auto& [c, kept] : cases) {
    SCOPED_TRACE(c.name);
    // The load must run inside the callable, so that its exception is turned into the text to
    // compare.
    EXPECT_EQ(ErrorOf([&] { c.load(c.bytes); }), c.error);
    EXPECT_EQ(kept(), c.kept);
  }
}

// ---- the sample: the XML files from the source folder, the binary tables from the packed archive.

TEST_F(ActionTablesTest, TheSampleFillsEveryTable) {
  // A failed ASSERT returns from this lambda only, not from the test. The steps after it still
  // run, and the trouble may then show again where the missing table is used.
  auto xml = [](const char* file, void (*load)(const pugi::xml_node&)) {
    ASSERT_TRUE(testsupport::LoadSampleConfigFile(file, load));
  };
  xml("CharacterActionSet.xml", &Loader::LoadCharacterActionSetXML);
  xml("CharacterActionSet/CharacterActionSetLayerSort.xml", &Loader::LoadCharacterActionSetLayerSort);
  xml("MonsterActionSet.xml", &Loader::LoadMonsterActionSetXML);
  xml("BulletActionSet.xml", &Loader::LoadBulletActionSetXML);
  {
    // The log lives just for this block, so it collects what the weapon enhancement load writes
    // and nothing from the loads around it.
    WarningLog log;
    xml("WeaponEnhanceConfig.xml", &Loader::LoadWeaponEnhanceEffectConfig);
    EXPECT_EQ(log.Text(), "") << "the sample's colours all read";
  }

  auto archive = testsupport::SampleConfigArchive();
  auto binary = [&](const char* file, void (*load)(std::span<const std::uint8_t>)) {
    SCOPED_TRACE(file);
    // These entries end in ".xml" but hold the binary format, so their raw bytes go to the loader
    // without any XML parsing.
    auto data = archive->ReadBytes(std::string("Assets/Config/") + file);
    ASSERT_TRUE(data.has_value()) << "not in the packed sample";
    // Reached only when the entry was found, since the ASSERT above leaves the lambda before an
    // empty result could be dereferenced.
    load(*data);
  };
  binary("CharacterActionSet/ActionConfig.xml", &Loader::LoadActionConfig);
  binary("CharacterActionSet/CharacterActionSetSound.xml", &Loader::LoadCharacterActionSetSound);
  binary("MonsterActionSet/MonsterActionSetSound.xml", &Loader::LoadMonsterActionSetSound);
  binary("SkillActionSet/BulletActionSetSound.xml", &Loader::LoadBulletActionSetSound);

  // The loaded set is reached through a pointer, which is why the XML steps have to come before
  // this line.
  const auto& sets = *Loader::CharacterActionSetXML;
  for (const auto* byID : {&sets.MaleArmor, &sets.MaleHead, &sets.MaleWeapon, &sets.MaleMantle, &sets.MaleGarment,
                           &sets.MaleOuthat, &sets.MaleWind, &sets.MaleTrangSuc, &sets.FemaleArmor, &sets.FemaleHead,
                           &sets.FemaleWeapon, &sets.FemaleMantle, &sets.FemaleGarment, &sets.FemaleOuthat,
                           &sets.FemaleWind, &sets.FemaleTrangSuc, &sets.Rider})
    EXPECT_FALSE(byID->empty());
  EXPECT_EQ(sets.MaleArmorByCode.at(1).ID, "nam_giap_da_moi");
  // Every character has a look for the five parts always drawn, and an outer hat is drawn from the
  // head sets.
  for (const auto* byCode : {&sets.MaleArmorByCode, &sets.MaleHeadByCode, &sets.MaleWeaponByCode,
                             &sets.MaleGarmentByCode, &sets.MaleOuthatByCode, &sets.FemaleArmorByCode,
                             &sets.FemaleHeadByCode, &sets.FemaleWeaponByCode, &sets.FemaleGarmentByCode,
                             &sets.FemaleOuthatByCode})
    EXPECT_TRUE(byCode->contains(0));
  // An outer hat has to share its ID with a head entry; the ID is printed so that a failure names
  // the hat.
  for (const auto& [id, hat] : sets.MaleOuthat) EXPECT_TRUE(sets.MaleHead.contains(id)) << id;
  for (const auto& [id, hat] : sets.FemaleOuthat) EXPECT_TRUE(sets.FemaleHead.contains(id)) << id;
  // A set's folder holds one archive per action and direction: the stand facing down is there for
  // the plain look, the worn parts and the mount, and per direction only for a monster that has one.
  const fs::path data = testsupport::SampleData() / "Data";
  // The codes are picked by part: 0 and 1 where both the plain and a worn look are checked, other
  // codes where one worn look is enough.
  for (const auto* c : {&sets.MaleArmorByCode.at(0), &sets.MaleArmorByCode.at(1), &sets.MaleHeadByCode.at(0),
                        &sets.MaleHeadByCode.at(1), &sets.MaleWeaponByCode.at(0), &sets.MaleWeaponByCode.at(1),
                        &sets.MaleGarmentByCode.at(1), &sets.MaleOuthatByCode.at(3), &sets.MaleMantleByCode.at(1)}) {
    // BundleDir has to be a folder, because the action's archive name is appended to it; a path
    // already ending in ".rpk" would be one archive for the whole set.
    EXPECT_FALSE(c->BundleDir.ends_with(".rpk")) << c->BundleDir;
    EXPECT_TRUE(fs::exists(data / (c->BundleDir + "/dung_yen_7.rpk"))) << c->BundleDir;
  }
  // The mount's archive has a prefix of its own before the same action and direction.
  EXPECT_TRUE(fs::exists(data / (sets.RiderByCode.at(1).BundleDir + "/ngua_dung_yen_7.rpk")));
  const auto& monsters = Loader::MonsterActionSetXML->Monsters;
  // The wolf's stand has a direction in its file name, while the two monsters below have one
  // "Stand" archive without any.
  EXPECT_TRUE(fs::exists(data / (monsters.at("monster_wolf").BundleDir + "/NormalStand1_7.rpk")));
  EXPECT_TRUE(fs::exists(data / (monsters.at("monster_bandit").BundleDir + "/Stand.rpk")));
  EXPECT_TRUE(fs::exists(data / (monsters.at("passerby164").BundleDir + "/Stand.rpk"))) << "the gates' model";
  EXPECT_FALSE(Loader::CharacterActionSetLayerSort->MaleActions.empty());
  EXPECT_FALSE(Loader::CharacterActionSetLayerSort->FemaleActions.empty());
  EXPECT_TRUE(Loader::CharacterActionSetLayerSort->MaleActions.contains("DEFAULT"));
  EXPECT_FALSE(Loader::MonsterActionSetXML->Monsters.empty());
  EXPECT_FALSE(Loader::BulletActionSetXML->ResDatas.empty());
  for (int category : {-1, 5, 11, 16}) EXPECT_TRUE(Loader::WeaponEnhanceConfigXMLs.Contains(category)) << category;

  EXPECT_FALSE(character.ActionNames.empty());
  // The action names are kept per weapon look.
  for (const auto& [kind, weapon] : character.ActionNames)
    EXPECT_TRUE(sets.MaleWeapon.contains(kind) || sets.FemaleWeapon.contains(kind)) << kind;
  // The table has no field for RunAttack, so this name can only have come from the Run field of
  // the on-foot record.
  EXPECT_EQ(character.ActionNames.at("dao_ngan").Actions.at(Type::RunAttack).Normal, "chạy_đao");
  EXPECT_EQ(character.ActionNames.at("dao_ngan").Actions.at(Type::RunAttack).Ride, "");
  EXPECT_FALSE(character.MaleSounds.empty());
  EXPECT_FALSE(character.FemaleSounds.empty());
  EXPECT_FALSE(monsterSounds.empty());
  EXPECT_FALSE(bulletSounds.empty());
  // The sound archives the tables name are ones the sample ships.
  for (const std::string& sounds : {Loader::CharacterActionSetSoundBundleDir, Loader::MonsterActionSetSoundBundleDir,
                                    Loader::BulletActionSetXML->SoundBundleDir}) {
    EXPECT_FALSE(sounds.empty());
    EXPECT_TRUE(fs::exists(testsupport::SampleData() / "Data" / sounds)) << sounds;
  }
  // Every action that has a layer order is one a weapon kind names.
  for (const auto* actions : {&Loader::CharacterActionSetLayerSort->MaleActions,
                              &Loader::CharacterActionSetLayerSort->FemaleActions}) {
    for (const auto& [name, info] : *actions) {
      // "DEFAULT" is a key of the layer table itself, so no weapon kind has to name it.
      if (name == "DEFAULT") continue;
      // An action counts as named when any weapon kind uses it, on foot or riding, so the search
      // runs over every kind and type.
      bool named = false;
      for (const auto& [kind, weapon] : character.ActionNames)
        for (const auto& [type, action] : weapon.Actions) named = named || action.Normal == name || action.Ride == name;
      EXPECT_TRUE(named) << name;
    }
  }
}

// The names the bullet and effect animators and the skill sounds ask for are in the sample: each
// archive holds its sheet, whose pictures are numbered 0 up without a gap.
TEST_F(ActionTablesTest, TheSampleBulletsEffectsAndSkillSoundsHaveTheirArchives) {
  auto xml = [](const char* file, void (*load)(const pugi::xml_node&)) {
    ASSERT_TRUE(testsupport::LoadSampleConfigFile(file, load));
  };
  xml("BulletActionSet.xml", &Loader::LoadBulletActionSetXML);
  xml("StateEffect.xml", &Loader::LoadEffects);
  xml("SkillData.xml", &Loader::LoadSkillData);
  {
    // The bytes are read out and loaded within this block; what the checks below use is the filled
    // sound table, not the packed archive.
    auto packed = testsupport::SampleConfigArchive();
    auto sounds = packed->ReadBytes("Assets/Config/SkillActionSet/BulletActionSetSound.xml");
    ASSERT_TRUE(sounds.has_value());
    Loader::LoadBulletActionSetSound(*sounds);
  }
  const fs::path data = testsupport::SampleData() / "Data";
  // Keeps each archive open for the whole test, since the same sound archive is asked for again
  // and again. The map owns them, and `open` hands out plain pointers that hold as long as the map
  // does.
  std::map<std::string, std::shared_ptr<engine::Archive>> opened;
  auto open = [&](const std::string& archive) -> engine::Archive* {
    // A missing archive leaves a null entry, so the function returns null and looks at the disk
    // again the next time.
    auto& a = opened[archive];
    if (!a && fs::exists(data / archive)) a = engine::Archive::OpenFile(data / archive);
    return a.get();
  };
  // "pictures" of "asset" in "archive": the number of frames, 0 when the archive or sheet is missing.
  auto frames = [&](const std::string& archive, const std::string& asset) -> std::size_t {
    SCOPED_TRACE(archive + " " + asset);
    engine::Archive* a = open(archive);
    // Returning zero instead of failing here leaves the verdict to the caller, whose check for
    // more than zero pictures then fails. An ASSERT couldn't stand in this lambda, because it
    // returns a value.
    if (!a) return 0;
    std::vector<std::int64_t> numbers;
    for (const auto& picture : a->LoadAssetWithSubAssets(asset, engine::AssetKind::Sprite)) {
      EXPECT_NE(dynamic_cast<const engine::Sprite*>(picture.get()), nullptr) << picture->name();
      const std::string& name = picture->name();
      // The number follows the last underscore, so a sheet name with underscores of its own does
      // no harm: "AnimFile2_5_3" is picture 3.
      std::size_t at = name.rfind('_');
      EXPECT_NE(at, std::string::npos) << name;
      if (at != std::string::npos) numbers.push_back(std::stoll(name.substr(at + 1)));
    }
    // Sorted as numbers, so 10 comes after 9 and not after 1. Each number must then equal its
    // index: 0, 1, 3 fails at index 2, and a number that occurs twice fails too.
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<std::int64_t>(i));
    return numbers.size();
  };

  const auto& bullets = Loader::BulletActionSetXML->ResDatas;
  // Two bullets stand for the two ways of drawing. The ASSERTs pin that down first, as the file
  // checks after the loop mean nothing if the flags are otherwise.
  const BulletResData& sixteen = bullets.at(101);
  const BulletResData& plain = bullets.at(102);
  ASSERT_TRUE(sixteen.Use16Dir);
  ASSERT_FALSE(plain.Use16Dir);
  ASSERT_TRUE(plain.HasFadeOutAction);
  for (const auto& [id, res] : bullets) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(res.BundleDir.ends_with(".rpk")) << res.BundleDir;
    // Archive and sheet share one name: "AnimFile2_0" is looked for in "AnimFile2_0.rpk" in the
    // bullet's folder.
    auto archive = [&](const std::string& asset) { return fmt::format("{0}/{1}.rpk", res.BundleDir, asset); };
    // `has` comes from the bullet's own flags, so an action it lacks isn't looked for. `directed`
    // marks the actions that are split by direction; the explosion has a single sheet even for a
    // bullet with 16 directions.
    struct Action {
      bool has;
      const char* asset;
      bool directed;
    } actions[] = {{res.HasFlyAction, "AnimFile2", true},
                   {res.HasFadeOutAction, "AnimFile3", true},
                   {res.HasExplodeAction, "AnimFile4", false}};
    for (const Action& action : actions) {
      if (!action.has) continue;
      if (action.directed && res.Use16Dir) {
        // Directions run from 0 to 15, and each needs an archive with at least one picture.
        for (int dir = 0; dir < 16; ++dir) {
          std::string asset = fmt::format("{0}_{1}", action.asset, dir);
          EXPECT_GT(frames(archive(asset), asset), 0u);
        }
      } else {
        EXPECT_GT(frames(archive(action.asset), action.asset), 0u);
      }
    }
  }
  // A bullet drawn in 16 directions has no direction-less flight; a plain one no directed one.
  EXPECT_FALSE(fs::exists(data / (sixteen.BundleDir + "/AnimFile2.rpk")));
  EXPECT_FALSE(fs::exists(data / (plain.BundleDir + "/AnimFile2_0.rpk")));

  bool buff = false;
  for (const auto& [id, effect] : Loader::ListEffects) {
    SCOPED_TRACE(id);
    ASSERT_FALSE(effect.EffectBundle.empty());
    // The sheet is named after the effect's own ID field, not after the key of the map.
    EXPECT_GT(frames(effect.EffectBundle, std::to_string(effect.ID)), 0u);
    // Remembers whether any effect is a buff; the sample has to contain at least one.
    buff = buff || effect.IsBuff;
  }
  EXPECT_TRUE(buff);

  // The fade-out and cast sounds the tables name are clips of their archives.
  auto clip = [&](const std::string& archive, const std::string& name) {
    SCOPED_TRACE(archive + " " + name);
    engine::Archive* a = open(archive);
    ASSERT_NE(a, nullptr);
    auto asset = a->LoadAsset(MonsterAnimationManager::SoundAssetName(name), engine::AssetKind::Sound);
    EXPECT_NE(dynamic_cast<const engine::SoundClip*>(asset.get()), nullptr);
  };
  // Count the clips that were really checked. Empty names are skipped, so without the two checks
  // at the end a sample with no sounds at all would pass.
  std::size_t fadeOuts = 0, casts = 0;
  for (const auto& [id, sound] : bulletSounds) {
    if (sound.SoundFadeOut.empty()) continue;
    clip(Loader::BulletActionSetXML->SoundBundleDir, sound.SoundFadeOut);
    ++fadeOuts;
  }
  for (const auto& [id, skill] : Loader::Skills) {
    // A skill can have a cast sound for one sex and none for the other, so each name is tested for
    // emptiness by itself.
    for (const std::string* name : {&skill.MaleCastSound, &skill.FemaleCastSound}) {
      if (name->empty()) continue;
      clip(Loader::SkillCastSoundBundleDir, *name);
      ++casts;
    }
  }
  EXPECT_GT(fadeOuts, 0u);
  EXPECT_GT(casts, 0u);
}

}  // namespace
}  // namespace game
