/*
 * Drives the options window through a replayed canvas and compares three places: the widgets, the
 * stored options and the packet sent on save. Each test opens the window by way of the play zone,
 * edits through its properties and clicks its real buttons. Opening reads the store, closing
 * leaves it alone, and saving writes it, sends it and closes the window.
 */
#include "ui/character/UISystemSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/RBSystemSetting.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/core/UIMessageBox.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

struct SystemSettingTest : ::testing::Test {
  testing::CanvasReplay r;
  // The window is built from a template, so registration has to come before the first Open.
  SystemSettingTest() { RegisterSkillAndSettingTemplates(); }
  ::game::UISystemSetting* Window() const { return r.w.zone->UISystemSetting.Get(); }
  ::game::UISystemSetting& Open() {
    r.w.zone->ShowSystemSetting();
    r.w.Step(2);
    // Open returns a value, and gtest's ASSERT macros need a void function, so the check is an
    // EXPECT.
    EXPECT_TRUE(Window());
    return *Window();
  }
};

TEST_F(SystemSettingTest, TheWindowShowsTheStoredOptionsOnTheTopLayer) {
  RBSystemSetting::SetMusicVolume(55);
  RBSystemSetting::SetSkillVolume(7);
  RBSystemSetting::SetFieldOfView(320);
  RBSystemSetting::SetHideRole(true);
  RBSystemSetting::SetHideSkillBullet(true);
  RBSystemSetting::SetEffectQualitySetting(2);
  ::game::UISystemSetting& w = Open();
  EXPECT_EQ(w.transform().parent(), &r.canvas->OnTopUIRoot->transform());
  EXPECT_FLOAT_EQ(w.MusicVolume(), 0.55f);
  EXPECT_EQ(w.UIText_MusicVolume->text(), "55%");
  EXPECT_EQ(w.UIText_EffectSoundVolume->text(), "7%");
  EXPECT_EQ(w.UIText_FieldOfView->text(), "320");
  EXPECT_EQ(w.UIText_EffectQualitySetting->text(), "Vừa");
  // The crossed pair: the stored HideRole drives HideLeader, and HideOtherRole below must stay
  // off.
  EXPECT_TRUE(w.HideLeader());
  EXPECT_TRUE(w.HideBullet());
  EXPECT_FALSE(w.HideOtherRole());

  // An unsaved edit, so that the second show would give itself away by reloading 55%.
  w.SetMusicVolume(0.2f);
  r.w.zone->ShowSystemSetting();
  EXPECT_EQ(Window(), &w) << "open already: nothing";
  EXPECT_EQ(w.UIText_MusicVolume->text(), "20%");
  w.UIButton_Close->Click();
  // The window leaves its handle only after a frame has run.
  r.w.Step();
  EXPECT_FALSE(Window());
  EXPECT_EQ(RBSystemSetting::MusicVolume(), 55) << "closing stores nothing";
  EXPECT_EQ(Open().UIText_MusicVolume->text(), "55%");
}

// A float of stored / 100, times 100, can fall just under the whole number (53, 59): truncating
// that would lose a point at every save.
TEST_F(SystemSettingTest, EveryStoredVolumeComesBackUnchangedAndAlmostOneStillTruncates) {
  ::game::UISystemSetting& w = Open();
  for (int stored = 0; stored <= 100; ++stored) {
    RBSystemSetting::SetMusicVolume(stored);
    RBSystemSetting::SetSkillVolume(stored);
    w.LoadFromSettings();
    // Read with no frame in between: loading updates the labels at once.
    EXPECT_EQ(w.UIText_MusicVolume->text(), std::to_string(stored) + "%");
    w.StoreToSettings();
    EXPECT_EQ(RBSystemSetting::MusicVolume(), stored);
    EXPECT_EQ(RBSystemSetting::SkillVolume(), stored);
  }
  // 0.999 x 100 is about 99.9, and the 0.0001 added before truncating is too little to reach 100.
  w.SetMusicVolume(0.999f);
  EXPECT_EQ(w.UIText_MusicVolume->text(), "99%");
  w.StoreToSettings();
  EXPECT_EQ(RBSystemSetting::MusicVolume(), 99);
}

TEST_F(SystemSettingTest, SavingStoresSendsNotifiesAndCloses) {
  ::game::UISystemSetting& w = Open();
  w.SetMusicVolume(0.3f);
  w.SetHideOtherName(true);
  w.SetHideMonsterAndNPC(true);
  w.SetEffectQualitySetting(0);
  w.UIButton_Save->Click();
  r.w.Step();
  std::vector<testing::Sent> sent = r.w.SentOf(CMD_RB_C2G_SAVESYSTEMSETTINGS);
  ASSERT_EQ(sent.size(), 1u);
  // Music comes first as a percent (0.3 gives 30), then the effect volume and the field of view,
  // both untouched. The two switches turned on are the 1s in fourth and eighth place, matching the
  // order the properties are declared in.
  EXPECT_EQ(sent[0].payload, "30|100|300|1|0|0|0|1|0|0|0|0|0|0|0");
  EXPECT_EQ(r.LastNotification(), "Lưu thiết lập hệ thống thành công!");
  EXPECT_FALSE(Window());
}

TEST_F(SystemSettingTest, QuittingAsksFirstAndCancelOnlyClosesTheBox) {
  ::game::UISystemSetting& w = Open();
  int quits = 0;
  // Replaces the owner's callback, so the test counts quits instead of performing one.
  w.QuitGame = [&quits] { ++quits; };
  w.UIButton_QuitGame->Click();
  ASSERT_EQ(r.Boxes().size(), 1u);
  EXPECT_EQ(r.Boxes()[0]->UIText_Title->text(), "Thoát Game");
  EXPECT_EQ(r.Boxes()[0]->UIText_Content->text(), "Xác nhận thoát khỏi Game?");
  r.Boxes()[0]->UIButton_Cancel->Click();
  EXPECT_EQ(quits, 0);
  w.UIButton_QuitGame->Click();
  // The last box, because the cancelled one may still be listed when no frame has run since.
  r.Boxes().back()->UIButton_OK->Click();
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace game
