/*
 * Plays server packets into a replayed canvas, presses the create window's buttons and compares
 * the notices and sent packets with what is expected.
 */
#include "ui/social/UICreateFamily.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/DialogRecords.pb.h"
#include "ui/core/UIMessageBox.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/SocialTemplates.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

struct CreateFamilyTest : ::testing::Test {
  testing::CanvasReplay r;
  // The templates are registered before any test body runs, because the open packet has to find
  // the window's template.
  CreateFamilyTest() { RegisterFamilyTemplates(); }
  PlayZone& Zone() const { return *r.w.zone; }
};

TEST_F(CreateFamilyTest, TheCreateWindowRefusesEmptyAndSpecialNamesAndClosesOnTheReply) {
  G2C_OpenUI open;
  open.set_uiname("UICreateFamily");
  r.Receive(CMD_RB_G2C_OPEN_UI, open.SerializeAsString());
  ::game::UICreateFamily* create = Zone().UICreateFamily.Get();
  ASSERT_TRUE(create);
  struct Case {
    const char* name;
    const char* notice;
  } cases[] = {{"", "Hãy nhập tên gia tộc!"}, {"@#$ !", "Tên không thể chứa ký tự đặc biệt!"}, {"Thiên Long", ""}};
  for (const Case& c : cases) {
    // Clearing the sent packets and counting the notices before each press keeps one case's
    // results out of the next.
    r.w.sent.clear();
    const std::size_t before = r.Notifications().size();
    create->UIInputFied_NameFamily->SetText(c.name);
    create->UIButton_Create->Click();
    // An empty notice marks a name that must pass: "Thiên Long", with accents and an inner space,
    // raises no notice and sends one packet.
    if (*c.notice) {
      EXPECT_EQ(r.LastNotification(), c.notice);
      EXPECT_TRUE(r.w.sent.empty()) << c.name;
    } else {
      EXPECT_EQ(r.Notifications().size(), before);
      ASSERT_EQ(r.w.SentOf(CMD_RB_FAMILY_CREATE).size(), 1u);
      EXPECT_EQ(r.w.SentOf(CMD_RB_FAMILY_CREATE)[0].payload, "1:Thiên Long");
    }
  }
  EXPECT_TRUE(Zone().UICreateFamily.IsOpen()) << "open until the reply";
  r.Receive(CMD_RB_FAMILY_CREATE, "1");
  EXPECT_FALSE(Zone().UICreateFamily.IsOpen());

  // The reply closed the first window, so a second is opened to show that cancel closes it without
  // one.
  r.Receive(CMD_RB_G2C_OPEN_UI, open.SerializeAsString());
  ASSERT_TRUE(Zone().UICreateFamily.Get());
  Zone().UICreateFamily.Get()->UIButton_Cancel->Click();
  EXPECT_FALSE(Zone().UICreateFamily.IsOpen());
}

}  // namespace
}  // namespace game
