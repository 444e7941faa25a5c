// The binary action and sound tables the tool writes, read back by the client's own loaders.

#include "ActionTables.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Pack.h"
#include "data/Loader.h"
#include "data/load/LoadConfig.h"
#include "engine/testdata/AssetTestSupport.h"
#include "world/objects/BulletAnimationManager.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/MonsterAnimationManager.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using game::Loader;
using Type = game::Enum::PlayerActionType;

// Calls the tool's entry point within the test process. The arguments are taken by value because
// argv needs writable characters that live until Main returns.
int Pack(std::vector<std::string> args) {
  // Fills the program name's slot, argv[0]. It goes in before the pointers are gathered, since
  // inserting later could move the strings they lead to.
  args.insert(args.begin(), "pack");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return Main(static_cast<int>(argv.size()), argv.data());
}

// The loaders fill instances shared by the whole process, so the tables are reset on both sides of
// a test to keep its records from reaching another.
struct ActionTablesTest : ::testing::Test {
  ActionTablesTest() { game::LoadConfig::ResetTables(); }
  ~ActionTablesTest() override { game::LoadConfig::ResetTables(); }

  // Writes the source, runs the tool on it and returns the table's bytes.
  std::vector<std::uint8_t> Written(const std::string& kind, const json& source) {
    // The stream is a temporary, closed at the end of this statement, so the source is complete on
    // disk before the tool reads it.
    std::ofstream(dir / "source.json") << source.dump(2);
    // The "out" folder is not made here, so this also covers the tool creating the parent of its
    // output.
    EXPECT_EQ(Pack({"table", kind, (dir / "source.json").string(), (dir / "out/table.xml").string()}), 0);
    return engine::testsupport::ReadBytes(dir / "out/table.xml");
  }

  engine::testsupport::TempFolder dir;
};

// In the order of the action types 1 to 11: the test looks up type t under kActionNames[t - 1], so
// FightStand has to match 1 and Jump 11.
const char* const kActionNames[] = {"FightStand", "NormalStand", "Walk",       "Run",   "Wound", "Die",
                                    "NormalAttack", "CritAttack", "Magic", "Sit",   "Jump"};

// Gives every action its own text, such as "đứng_Run" for Run, so that two fields swapped on the
// way cannot pass unnoticed.
json ActionRecord(const std::string& weapon, const std::string& prefix) {
  json r = {{"Weapon", weapon}};
  for (const char* name : kActionNames) r[name] = prefix + name;
  return r;
}

TEST_F(ActionTablesTest, EachTableReadsBackAsItsSource) {
  // Action names: every kind and type, on foot and riding.
  json actions = {{"OnFoot", {ActionRecord("kiem", "đứng_"), ActionRecord("đao", "")}},
                  {"Riding", {ActionRecord("kiem", "ngựa_")}}};
  // An empty text must come back as an empty field and not shift its neighbours.
  actions["OnFoot"][1]["Jump"] = "";
  Loader::LoadActionConfig(Written("actions", actions));
  auto& names = game::CharacterAnimationManager::Instance().ActionNames;
  // Three records make two entries, because "kiem" stands in both lists and its foot and riding
  // names meet under one weapon.
  ASSERT_EQ(names.size(), 2u);
  for (const auto& [section, ride] : {std::pair{"OnFoot", false}, std::pair{"Riding", true}}) {
    for (const json& record : actions[section]) {
      const auto& weapon = names.at(record["Weapon"].get<std::string>());
      for (int type = 1; type <= 11; ++type) {
        const auto& action = weapon.Actions.at(static_cast<Type>(type));
        EXPECT_EQ(ride ? action.Ride : action.Normal, record[kActionNames[type - 1]].get<std::string>())
            << section << " " << type;
      }
    }
  }

  json characterSounds = {{"BundleDir", "Resources/Sound/âm_thanh.rpk"},
                          {"Sounds", {{{"Action", "chém"}, {"Male", "chém_nam.wav"}, {"Female", "chém_nữ"}},
                                      {{"Action", "ngã"}, {"Male", ""}, {"Female", "ngã.mp3"}}}}};
  Loader::LoadCharacterActionSetSound(Written("character-sounds", characterSounds));
  auto& character = game::CharacterAnimationManager::Instance();
  EXPECT_EQ(Loader::CharacterActionSetSoundBundleDir, "Resources/Sound/âm_thanh.rpk");
  // The loader drops the extension: "chém_nam.wav" is read back as "chém_nam", while a name
  // without one and an empty name stay as they are.
  EXPECT_EQ(character.MaleSounds.at("chém").SoundName, "chém_nam");
  EXPECT_EQ(character.FemaleSounds.at("chém").SoundName, "chém_nữ");
  EXPECT_EQ(character.MaleSounds.at("ngã").SoundName, "");
  EXPECT_EQ(character.FemaleSounds.at("ngã").SoundName, "ngã");

  json monster = {{"ResID", "hổ"}, {"FightStand", "gầm.wav"}, {"NormalStand", ""}, {"Run", "chạy"},
                  {"Wound", "rống"}, {"Die", "chết"}, {"NormalAttack", "vồ"}, {"CritAttack", "cắn"}};
  Loader::LoadMonsterActionSetSound(
      Written("monster-sounds", {{"BundleDir", "Resources/Sound/MonsterSound.rpk"}, {"Sounds", {monster}}}));
  EXPECT_EQ(Loader::MonsterActionSetSoundBundleDir, "Resources/Sound/MonsterSound.rpk");
  // Monster sounds keep their extension, so "gầm.wav" is expected whole, unlike the character
  // sounds above.
  const auto& tiger = game::MonsterAnimationManager::Instance().Sounds.at("hổ");
  EXPECT_EQ((std::vector<std::string>{tiger.ResID, tiger.FightStand, tiger.NormalStand, tiger.Run, tiger.Wound, tiger.Die,
                                      tiger.NormalAttack, tiger.CritAttack}),
            (std::vector<std::string>{"hổ", "gầm.wav", "", "chạy", "rống", "chết", "vồ", "cắn"}));

  Loader::LoadBulletActionSetSound(Written(
      "bullet-sounds", {{"Sounds",
                         {{{"ID", 2147483647}, {"Fly", "bay.wav"}, {"FadeOut", "tan.mp3"}, {"Explode", "nổ"}},
                          {{"ID", -2147483648LL}, {"Fly", ""}, {"FadeOut", ""}, {"Explode", ""}}}}}));
  const auto& bullets = game::BulletAnimationManager::Instance().Sounds;
  // The two IDs are the ends of the 32-bit range, the furthest values the tool accepts.
  ASSERT_EQ(bullets.size(), 2u);
  const auto& top = bullets.at(2147483647);
  EXPECT_EQ((std::vector<std::string>{top.SoundFly, top.SoundFadeOut, top.SoundExplode}),
            (std::vector<std::string>{"bay", "tan", "nổ"}));
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would give a wider type.
  EXPECT_TRUE(bullets.contains(-2147483647 - 1));
}

TEST_F(ActionTablesTest, ASourceTheTableCannotHoldIsRefusedNamingThePlace) {
  json tooMany = {{"OnFoot", json::array()}, {"Riding", json::array()}};
  // 256 records are one more than the count byte can hold; each is valid in itself, so only the
  // count can be refused.
  for (int i = 0; i < 256; ++i) tooMany["OnFoot"].push_back(ActionRecord("k", ""));
  json noJump = ActionRecord("k", "");
  noJump.erase("Jump");
  struct Case {
    const char* kind;
    std::string source;
    std::string said;
  };
  // Sources are kept as text and not as json values, so that the last case can hold a document
  // that breaks off and fails in the parser.
  const std::vector<Case> cases = {
      {"character-sounds", json{{"BundleDir", "Đao.rpk"}, {"Sounds", json::array()}}.dump(),
       "BundleDir: \"Đao.rpk\": the character U+0110 has no byte in the table"},
      // "á" written as "a" and a combining accent: the table holds only the precomposed letter.
      {"character-sounds", json{{"BundleDir", "a\u0301"}, {"Sounds", json::array()}}.dump(),
       "the character U+0301 has no byte in the table"},
      {"character-sounds",
       json{{"BundleDir", "c"}, {"Sounds", {{{"Action", "a"}, {"Male", "b"}, {"Femal", "c"}}}}}.dump(),
       "Sounds[0]: unknown member \"Femal\""},
      {"monster-sounds", json{{"BundleDir", std::string(256, 'x')}, {"Sounds", json::array()}}.dump(),
       "needs 256 bytes; a text field holds at most 255"},
      {"monster-sounds", json{{"BundleDir", 5}, {"Sounds", json::array()}}.dump(), "BundleDir: a text is due"},
      {"actions", json{{"OnFoot", {noJump}}, {"Riding", json::array()}}.dump(),
       "OnFoot[0]: member \"Jump\" is missing"},
      {"actions", tooMany.dump(), "OnFoot: a count byte holds at most 255 records"},
      {"bullet-sounds",
       json{{"Sounds", {{{"ID", 2147483648LL}, {"Fly", ""}, {"FadeOut", ""}, {"Explode", ""}}}}}.dump(),
       "Sounds[0].ID: a 32-bit integer is due"},
      {"bullet-sounds", json{{"Sounds", {{{"ID", "7"}, {"Fly", ""}, {"FadeOut", ""}, {"Explode", ""}}}}}.dump(),
       "Sounds[0].ID: a 32-bit integer is due"},
      {"bullet-sounds", "{\"Sounds\": [", "source.json: "},
  };
  // Each case must end with code 1, name both the place and the source file on stderr, and leave
  // no table behind. The cases share one output path, so a table written by one would also fail
  // those after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    std::ofstream(dir / "source.json") << c.source;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Pack({"table", c.kind, (dir / "source.json").string(), (dir / "table.xml").string()}), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find("source.json"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(dir / "table.xml"));
  }
  testing::internal::CaptureStderr();
  // An unknown table name gives 2, apart from the 1 of a refused source. The capture only keeps
  // the message out of the test's output.
  EXPECT_EQ(Pack({"table", "skill-sounds", (dir / "source.json").string(), (dir / "table.xml").string()}), 2);
  testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace pack
