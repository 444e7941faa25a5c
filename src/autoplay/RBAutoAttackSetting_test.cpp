/*
 * Checks the settings record from stored text to slot lists and back, using a SceneWorld that
 * supplies the leader's role and keeps the sent packets. The expected defaults are spelled out as
 * bytes and as Base64 text, independently of the builders under test. RBAutoAttackSetting keeps
 * its state in static members, so tests call Reset or SetDefaultConfig before relying on it, and
 * clear w.sent before counting saves.
 */
#include "autoplay/RBAutoAttackSetting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/DataHelper.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/SkillRecords.pb.h"
#include "world/SceneTestSupport.h"

namespace game {
namespace {

// The default record, written out field by field: each part in tag order, every field the
// defaults name and nothing else; a -1 is ten bytes (FF x 9, 01), the lists unpacked.
constexpr const char* kAutoSetDefaultHex =
    "0A60"                                      // 1: SupportAndPkConfig, 96 bytes
    "0801" "1032" "1832" "2001" "2801" "3014"   // IsAutoHp, HpPercent 50, MpPercent 50, IsAutoEat,
    "3801" "4001"                               // IsBuffNM, AutoNMPercent 20, IsAutoReviceTeam, IsAutoPKAgain
    "58FFFFFFFFFFFFFFFFFF01" "58FFFFFFFFFFFFFFFFFF01" "58FFFFFFFFFFFFFFFFFF01"
    "58FFFFFFFFFFFFFFFFFF01" "58FFFFFFFFFFFFFFFFFF01"  // SkillPKSelect -1 x 5
    "60FFFFFFFFFFFFFFFFFF01" "68FFFFFFFFFFFFFFFFFF01"  // HPMedicine, MPMedicine -1
    "900101"                                    // 18 ChaseTarget
    "120E"                                      // 2: PickItemConfig, 14 bytes
    "0801" "1064" "2001" "3001" "3801" "4001" "4804"  // IsAutoPickUp, RadiusPick 100, CrytalLevel 1,
                                                      // StarPick 1, IsAutoSort, IsAutoSellItem, StarWillSell 4
    "1A40"                                      // 3: AutoTrainConfig, 64 bytes
    "0801" "10C801" "1801"                      // IsRadius, Raidus 200, AttackMode 1
    "20FFFFFFFFFFFFFFFFFF01" "20FFFFFFFFFFFFFFFFFF01" "20FFFFFFFFFFFFFFFFFF01"
    "20FFFFFFFFFFFFFFFFFF01" "20FFFFFFFFFFFFFFFFFF01"  // SkillSelect -1 x 5
    "4801"                                      // UseNewbieSkill
    "2216"                                      // 4: QickItemConfig, 22 bytes
    "08FFFFFFFFFFFFFFFFFF01" "10FFFFFFFFFFFFFFFFFF01";
// Its Base64 text, as stored in the role record and sent.
constexpr const char* kAutoSetDefaultText =
    "CmAIARAyGDIgASgBMBQ4AUABWP///////////wFY////////////AVj///////////8BWP///////////wFY////////////"
    "AWD///////////8BaP///////////wGQAQESDggBEGQgATABOAFAAUgEGkAIARDIARgBIP///////////wEg////////////"
    "ASD///////////8BIP///////////wEg////////////AUgBIhYI////////////ARD///////////8B";

// Records are compared by their serialized bytes, which shows a field that is written as well as
// its value: an extra field that merely repeats its default would still make the bytes differ.
std::string AutoSetBytes(const AutoSettingConfig& config) { return config.SerializeAsString(); }

// Hex that does not parse gives an empty string, so a typing error in the constant shows up as a
// failed comparison instead of a read of an empty optional.
std::string AutoSetDefaultBytes() {
  std::optional<std::vector<std::uint8_t>> bytes = DataHelper::HexStringToBytes(kAutoSetDefaultHex);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Encodes a record without going through SaveSettings, so a test can plant a stored text without
// causing a packet.
std::string AutoSetText(const AutoSettingConfig& config) {
  const std::string bytes = config.SerializeAsString();
  return DataHelper::ToBase64(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Returns the payloads in sent order. Comparing them with a one-element vector checks both that a
// single save went out and what it carried.
std::vector<std::string> AutoSetSaves(const testing::SceneWorld& w) {
  std::vector<std::string> payloads;
  for (const auto& s : w.SentOf(TCPGameServerCmds::CMD_RB_C2G_SAVEAUTOSETTINGS)) payloads.push_back(s.payload);
  return payloads;
}

TEST(RBAutoAttackSettingTest, AnUnreadableTextGivesTheDefaultsStoredAndSentOnce) {
  testing::SceneWorld w;
  // The null entry leaves the field unset, while the second sets it to an empty text; both have to
  // end in the defaults.
  const char* texts[] = {nullptr, "", "not Base64!", "////", "CAE"};  // "////": bytes that are no record
  for (const char* text : texts) {
    SCOPED_TRACE(text ? text : "(none)");
    // The previous pass left a complete default record and filled slots behind; without this the
    // next pass could succeed on old state.
    RBAutoAttackSetting::Reset();
    w.sent.clear();
    RoleData role;
    if (text) role.set_autosettings(text);
    RBAutoAttackSetting::SetAutoConfig(role);
    EXPECT_EQ(AutoSetBytes(RBAutoAttackSetting::AutoConfig), AutoSetDefaultBytes());
    // The role passed in is a separate local record, so this shows that the defaults go to the
    // leader's record and not to the argument.
    EXPECT_EQ(w.role->autosettings(), kAutoSetDefaultText);
    EXPECT_EQ(AutoSetSaves(w), std::vector<std::string>{kAutoSetDefaultText});
    // The slot lists are built from the defaults as well: five empty slots each.
    EXPECT_EQ(RBAutoAttackSetting::SkillAutoTrain, std::vector<const SkillDataEx*>(5, nullptr));
    EXPECT_EQ(RBAutoAttackSetting::SkillAutoPK, std::vector<const SkillDataEx*>(5, nullptr));
  }
  // Not playing: stored, not sent.
  w.game->CurrentSession.PlayGame = false;
  w.sent.clear();
  // Cleared so that the text expected below can only come from the next call, not from the loop
  // above.
  w.role->clear_autosettings();
  RBAutoAttackSetting::SetDefaultConfig();
  EXPECT_EQ(w.role->autosettings(), kAutoSetDefaultText);
  EXPECT_TRUE(w.sent.empty());
}

TEST(RBAutoAttackSettingTest, ARoundTripKeepsTheRecordAndSendsNothing) {
  testing::SceneWorld w;
  RBAutoAttackSetting::SetDefaultConfig();
  // A reference to the static record: it sees the Reset and the decode below, while the copy named
  // saved keeps the values from before.
  AutoSettingConfig& config = RBAutoAttackSetting::AutoConfig;
  config.mutable_autopkconfig()->set_hppercent(35);
  config.mutable_pickitemconfig()->set_isautosellitem(false);  // false, now written
  RBAutoAttackSetting::SaveSettings();
  const AutoSettingConfig saved = config;
  // Both the default save and the explicit one have sent a packet by now; dropping them leaves
  // only what SetAutoConfig sends.
  w.sent.clear();

  RBAutoAttackSetting::Reset();
  RBAutoAttackSetting::SetAutoConfig(*w.role);
  EXPECT_EQ(AutoSetBytes(config), AutoSetBytes(saved));
  EXPECT_EQ(config.autopkconfig().pethpmedicine(), 0);
  EXPECT_FALSE(config.autopkconfig().has_pethpmedicine()) << "a default 0 is not written";
  EXPECT_EQ(config.autopkconfig().hppercent(), 35);
  EXPECT_FALSE(config.pickitemconfig().isautosellitem());
  EXPECT_TRUE(w.sent.empty()) << "a whole record is not saved again";
}

TEST(RBAutoAttackSettingTest, ARecordLackingAPartGetsTheDefaultsOfThatPartOnly) {
  testing::SceneWorld w;
  RBAutoAttackSetting::SetDefaultConfig();
  const AutoSettingConfig defaults = RBAutoAttackSetting::AutoConfig;
  AutoSettingConfig chosen = defaults;
  // One field in each part moves away from its default (50 to 70, 100 to 300, 200 to 500, -1 to
  // 9), so the value read back tells whether the part was kept or replaced.
  chosen.mutable_autopkconfig()->set_hppercent(70);
  chosen.mutable_pickitemconfig()->set_radiuspick(300);
  chosen.mutable_autotrainconfig()->set_raidus(500);
  chosen.mutable_qickitemconfig()->set_quickkeyslot1(9);
  enum Part { PK, Pick, Train, Quick };
  for (Part missing : {PK, Pick, Train, Quick}) {
    SCOPED_TRACE(missing);
    AutoSettingConfig stored = chosen;
    if (missing == PK) stored.clear_autopkconfig();
    if (missing == Pick) stored.clear_pickitemconfig();
    if (missing == Train) stored.clear_autotrainconfig();
    if (missing == Quick) stored.clear_qickitemconfig();
    // Written straight into the role record, so the only save counted afterwards is the one made
    // by the repair.
    w.role->set_autosettings(AutoSetText(stored));
    w.sent.clear();
    RBAutoAttackSetting::Reset();
    RBAutoAttackSetting::SetAutoConfig(*w.role);

    const AutoSettingConfig& got = RBAutoAttackSetting::AutoConfig;
    EXPECT_EQ(got.autopkconfig().hppercent(), missing == PK ? 50 : 70);
    EXPECT_EQ(got.pickitemconfig().radiuspick(), missing == Pick ? 100 : 300);
    EXPECT_EQ(got.autotrainconfig().raidus(), missing == Train ? 200 : 500);
    EXPECT_EQ(got.qickitemconfig().quickkeyslot1(), missing == Quick ? -1 : 9);
    // This field was not changed in the chosen record, so it is -1 whether the part was kept or
    // defaulted.
    EXPECT_EQ(got.qickitemconfig().quickkeyslot2(), -1);
    const std::string repaired = w.role->autosettings();
    EXPECT_EQ(AutoSetSaves(w), std::vector<std::string>{repaired}) << "the repaired record is saved once";
    // The stored text has to differ from the planted one, which proves that the added part reached
    // the role record and not just AutoConfig.
    EXPECT_NE(repaired, AutoSetText(stored));
    // Five slots result either way: from the stored list of -1 entries, or from the default list
    // when the train part was the missing one.
    EXPECT_EQ(RBAutoAttackSetting::SkillAutoTrain.size(), 5u);
  }
}

TEST(RBAutoAttackSettingTest, SlotsHoldOnlyLearnedCastableSkillsInStoredOrder) {
  testing::SceneWorld w;
  constexpr int kAttack = 9101, kUnlearned = 9102, kLevelZero = 9103, kAura = 9104, kTypeThree = 9105,
                kUnknown = 9106, kBuff = 9107;
  // kUnknown is left out, so it has no template at all. The others are in the table, and each
  // rejected id fails a single check.
  for (int id : {kAttack, kUnlearned, kLevelZero, kAura, kTypeThree, kBuff}) {
    SkillDataEx skill;
    skill.ID = id;
    skill.Type = id == kBuff ? Enum::SkillType::Buff : Enum::SkillType::Attack;
    if (id == kTypeThree) skill.Type = static_cast<Enum::SkillType>(3);
    skill.IsArua = id == kAura;
    Loader::Skills.Set(id, skill);
  }
  // kUnlearned is missing from this list, while kLevelZero is present at level 0: two different
  // ways of not having a skill.
  for (int id : {kAttack, kLevelZero, kAura, kTypeThree, kBuff}) {
    SkillData* learned = w.role->add_skilldatalist();
    learned->set_skillid(id);
    learned->set_skilllevel(id == kLevelZero ? 0 : 2);
  }
  AutoSettingConfig stored;
  RBAutoAttackSetting::SetDefaultConfig();
  stored = RBAutoAttackSetting::AutoConfig;
  // Rejected ids stand between the two good ones, so the test sees that they leave null slots and
  // do not shift what follows: the attack stays at index 1, the buff at index 7.
  const std::vector<int> train = {kUnknown, kAttack, kUnlearned, kLevelZero, kAura, kTypeThree, -1, kBuff};
  stored.mutable_autotrainconfig()->mutable_skillselect()->Assign(train.begin(), train.end());
  // The default list already holds five -1 entries, and adding appends, so it has to be emptied
  // first to end with exactly two slots.
  stored.mutable_autopkconfig()->clear_skillpkselect();
  stored.mutable_autopkconfig()->add_skillpkselect(kBuff);
  stored.mutable_autopkconfig()->add_skillpkselect(kAttack);
  w.role->set_autosettings(AutoSetText(stored));
  RBAutoAttackSetting::SetAutoConfig(*w.role);

  // The slots hold pointers into the template table, so the expected values are the addresses that
  // Find returns.
  const SkillDataEx* attack = Loader::Skills.Find(kAttack);
  const SkillDataEx* buff = Loader::Skills.Find(kBuff);
  EXPECT_EQ(RBAutoAttackSetting::SkillAutoTrain,
            (std::vector<const SkillDataEx*>{nullptr, attack, nullptr, nullptr, nullptr, nullptr, nullptr, buff}));
  EXPECT_EQ(RBAutoAttackSetting::SkillAutoPK, (std::vector<const SkillDataEx*>{buff, attack}));

  // The settings window's choice: a longer list grows the slots; the record takes the ids.
  RBAutoAttackSetting::SetSkillPK({kAttack, kUnknown, kUnlearned});
  // The list grows from two slots to three. The unlearned skill now has its template, because the
  // setter looks only in the table.
  EXPECT_EQ(RBAutoAttackSetting::SkillAutoPK,
            (std::vector<const SkillDataEx*>{attack, nullptr, Loader::Skills.Find(kUnlearned)}));
  // The record takes the unknown id as given even though its slot is null.
  EXPECT_EQ(std::vector<int>(RBAutoAttackSetting::AutoConfig.autopkconfig().skillpkselect().begin(),
                             RBAutoAttackSetting::AutoConfig.autopkconfig().skillpkselect().end()),
            (std::vector<int>{kAttack, kUnknown, kUnlearned}));
  RBAutoAttackSetting::Reset();
  RBAutoAttackSetting::SetSkillTrain({kBuff});
  EXPECT_EQ(RBAutoAttackSetting::SkillAutoTrain, std::vector<const SkillDataEx*>{buff});
  // Reset removed the train part, so the setter had to create it; its list holds just the one id
  // and none of the default -1 entries.
  EXPECT_EQ(RBAutoAttackSetting::AutoConfig.autotrainconfig().skillselect_size(), 1);
}

TEST(RBAutoAttackSettingTest, CrystalStonesAreTwoRunsOfTwelveLevels) {
  const struct {
    // The ids sit on both sides of each run's edges, plus 190 inside the first run, where 190 -
    // 182 gives level 8.
    int id;
    int level;  // 0: no crystal stone
  } cases[] = {{182, 0}, {183, 1}, {190, 8}, {194, 12}, {195, 0}, {384, 0}, {385, 1}, {396, 12}, {397, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(RBAutoAttackSetting::IsCrytalItem(c.id), c.level > 0);
    // A stone whose level equals the minimum is accepted. For the other ids the minimum is 0, and
    // they are still refused because level 0 is ruled out first.
    EXPECT_EQ(RBAutoAttackSetting::IsCanPickCrytalItem(c.id, c.level), c.level > 0);
    // One level more than the stone has is refused: id 194 is level 12 and fails a minimum of 13.
    EXPECT_FALSE(RBAutoAttackSetting::IsCanPickCrytalItem(c.id, c.level + 1));
  }
}

}  // namespace
}  // namespace game
