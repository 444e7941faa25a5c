/*
 * Checks the settings through their public properties against a test world's role record: reading
 * the text, saving it back and applying it to the camera and rendering objects. The first and last
 * tests run tables of texts, setting each on the record and comparing what follows; the saving
 * test compares the stored text and the packets sent. The settings are static, so state carries
 * over from row to row, and row order matters where a result depends on what came before.
 */
#include "autoplay/RBSystemSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/PostProcessing.h"
#include "engine/SceneObject.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/Global.h"
#include "world/SceneTestSupport.h"

namespace game {
namespace {

using SysSetValues = RBSystemSetting::Values;
// Written out again because the class keeps its own defaults private; both lists must change
// together.
constexpr SysSetValues kSysSetDefaults = {100, 100, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// Every value as the properties read it, in text order.
SysSetValues SysSetRead() {
  // Going through the properties brings in the volume clamp and the camera size fallback; the bool
  // flags convert to 0 or 1.
  return {RBSystemSetting::MusicVolume(),          RBSystemSetting::SkillVolume(),
          RBSystemSetting::FieldOfView(),          RBSystemSetting::HideOtherName(),
          RBSystemSetting::HideOtherHPBar(),       RBSystemSetting::HideRole(),
          RBSystemSetting::HideOtherRole(),        RBSystemSetting::HideNPC(),
          RBSystemSetting::HideSkillCastEffect(),  RBSystemSetting::HideSkillExplodeEffect(),
          RBSystemSetting::HideSkillBullet(),      RBSystemSetting::HideSkillBuffEffect(),
          RBSystemSetting::DisableTrailEffect(),   RBSystemSetting::HideWeaponEnhanceEffect(),
          RBSystemSetting::EffectQualitySetting()};
}

// Each row replaces the record's text without telling the settings, so the first property read
// must notice the change. The rows of a wrong count hold 14, 16 and 1 fields, and the first of
// them follows a row of other values, so leftovers would show.
TEST(RBSystemSettingTest, TheTextIsReadAgainWhenTheRoleRecordChangesIt) {
  testing::SceneWorld w;
  const struct {
    const char* text;
    SysSetValues values;
  } cases[] = {
      {"", kSysSetDefaults},
      {"50|30|250|1|0|0|0|0|0|0|0|0|0|0|2", {50, 30, 250, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
      {"0|1|2|1|1|1|1|1|1|1|1|1|1|1|0", {0, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
      // Another count: all defaults, even the values that were there.
      {"50|30|250|1|0|0|0|0|0|0|0|0|0|0", kSysSetDefaults},
      {"50|30|250|1|0|0|0|0|0|0|0|0|0|0|2|7", kSysSetDefaults},
      {"50", kSysSetDefaults},
      // No number: that value's default; a flag is set only by 1.
      {"abc|7.5||2|yes|1|0x1|-1|01|0|0|0|0|1|q", {100, 100, 300, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1}},
      {" 40 |+30|\t250|1|0|0|0|0|0|0|0|0|0|0|3", {40, 30, 250, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
      // A degenerate camera reads the default size; volumes read within 0..100.
      {"150|-20|0|0|0|0|0|0|0|0|0|0|0|0|1", {100, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"100|100|-250|0|0|0|0|0|0|0|0|0|0|0|1", kSysSetDefaults},
      {"100|100|99999999999|0|0|0|0|0|0|0|0|0|0|0|1", kSysSetDefaults},  // beyond 32 bits: no number
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    w.role->set_systemsettings(c.text);
    EXPECT_EQ(SysSetRead(), c.values);
  }
  // A value written through its property holds until the text changes again.
  w.role->set_systemsettings("50|30|250|1|0|0|0|0|0|0|0|0|0|0|2");
  // The setter is the first access after the text changed, so it must parse that text before
  // writing; the music volume of 50 below shows that it did.
  RBSystemSetting::SetHideNPC(true);
  EXPECT_TRUE(RBSystemSetting::HideNPC());
  EXPECT_EQ(RBSystemSetting::MusicVolume(), 50);
  w.role->set_systemsettings("");
  EXPECT_FALSE(RBSystemSetting::HideNPC());
  EXPECT_EQ(RBSystemSetting::MusicVolume(), 100);
}

TEST(RBSystemSettingTest, SavingWritesTheFifteenValuesAndSendsThemWhilePlaying) {
  testing::SceneWorld w;
  // Leaves only the packets of the saves below for SentPairs.
  w.sent.clear();
  RBSystemSetting::SaveSettings();
  EXPECT_EQ(w.role->systemsettings(), "100|100|300|0|0|0|0|0|0|0|0|0|0|0|1");

  RBSystemSetting::SetMusicVolume(40);
  RBSystemSetting::SetSkillVolume(250);  // saved as it reads
  RBSystemSetting::SetHideOtherHPBar(true);
  RBSystemSetting::SetDisableTrailEffect(true);
  RBSystemSetting::SetEffectQualitySetting(2);
  RBSystemSetting::SaveSettings();
  // Counted from 0, HideOtherHPBar is field 4 and DisableTrailEffect field 12; the skill volume of
  // 250 is written as 100.
  const std::string changed = "40|100|300|0|1|0|0|0|0|0|0|0|1|0|2";
  EXPECT_EQ(w.role->systemsettings(), changed);
  EXPECT_EQ(RBSystemSetting::MusicVolume(), 40) << "the saved text is the one the values came from";
  EXPECT_EQ(w.SentPairs(), (std::vector<std::pair<int, std::string>>{
                               {50014, "100|100|300|0|0|0|0|0|0|0|0|0|0|0|1"}, {50014, changed}}));

  // Outside play the record still takes the new text, with field 5 now 1, but nothing is sent.
  w.game->CurrentSession.PlayGame = false;
  w.sent.clear();
  RBSystemSetting::SetHideRole(true);
  RBSystemSetting::SaveSettings();
  EXPECT_EQ(w.role->systemsettings(), "40|100|300|0|1|1|0|0|0|0|0|0|1|0|2");
  EXPECT_TRUE(w.sent.empty());
}

TEST(RBSystemSettingTest, ApplySetsTheQualityStepsAndTheCameraSize) {
  testing::SceneWorld w;
  engine::SceneObject* eye = w.loop.scene().CreateObject("MainCamera");
  Global::MainCamera = eye->AddComponent<engine::Camera>();
  auto* layer = eye->AddComponent<engine::PostProcessLayer>();
  auto* mobile = eye->AddComponent<engine::MobilePostProcessing>();
  engine::SceneObject* pipeline = w.loop.scene().CreateObject("RenderPipeline2D");
  Global::RenderPipeline2D = pipeline;
  auto* bloom = pipeline->AddComponent<engine::Bloom>();
  // Row order matters for bloom: quality 2 turns it on, 0 and 1 leave it on, and 3 turns it off.
  // Quality -1 counts as full without bloom, and the stored size of 0 in that row reads 300.
  const struct {
    const char* text;
    bool pipeline, layer, mobile, bloom;
    float size;
  } cases[] = {
      {"100|100|300|0|0|0|0|0|0|0|0|0|0|0|2", true, true, false, true, 300},
      {"100|100|250|0|0|0|0|0|0|0|0|0|0|0|0", false, false, false, true, 250},  // bloom left as it was
      {"100|100|300|0|0|0|0|0|0|0|0|0|0|0|1", false, false, true, true, 300},
      {"100|100|400|0|0|0|0|0|0|0|0|0|0|0|3", true, true, false, false, 400},
      {"100|100|0|0|0|0|0|0|0|0|0|0|0|0|-1", true, true, false, false, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    w.role->set_systemsettings(c.text);
    RBSystemSetting::Apply();
    EXPECT_EQ(pipeline->activeSelf(), c.pipeline);
    EXPECT_EQ(layer->enabled(), c.layer);
    EXPECT_EQ(mobile->enabled(), c.mobile);
    EXPECT_EQ(bloom->enabled(), c.bloom);
    EXPECT_FLOAT_EQ(Global::MainCamera->orthographicSize, c.size);
  }
}

}  // namespace
}  // namespace game
