#include "autoplay/RBAutoAttackSetting.h"

#include <gtest/gtest.h>

#include "net/proto/RoleRecords.pb.h"

namespace game {
namespace {

TEST(RBAutoAttackSettingTest, KeepsTheSettingsTextOfTheLatestRoleRecord) {
  struct Case {
    const char* settings;  // nullptr: the record has no AutoSettings
    const char* kept;
  } cases[] = {{"CAEQAQ==", "CAEQAQ=="}, {nullptr, ""}, {"", ""}, {"EgIIAQ==", "EgIIAQ=="}};
  for (const auto& c : cases) {
    RoleData role;
    if (c.settings) role.set_autosettings(c.settings);
    RBAutoAttackSetting::SetAutoConfig(role);
    EXPECT_EQ(RBAutoAttackSetting::AutoSettings(), c.kept) << (c.settings ? c.settings : "(none)");
  }
  RBAutoAttackSetting::Reset();
  EXPECT_EQ(RBAutoAttackSetting::AutoSettings(), "");
}

TEST(RBAutoAttackSettingTest, CrystalStonesAreTwoRunsOfTwelveLevels) {
  const struct {
    int id;
    int level;  // 0: no crystal stone
  } cases[] = {{182, 0}, {183, 1}, {190, 8}, {194, 12}, {195, 0}, {384, 0}, {385, 1}, {396, 12}, {397, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(RBAutoAttackSetting::IsCrytalItem(c.id), c.level > 0);
    EXPECT_EQ(RBAutoAttackSetting::IsCanPickCrytalItem(c.id, c.level), c.level > 0);
    EXPECT_FALSE(RBAutoAttackSetting::IsCanPickCrytalItem(c.id, c.level + 1));
  }
}

}  // namespace
}  // namespace game
