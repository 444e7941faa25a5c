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

}  // namespace
}  // namespace game
