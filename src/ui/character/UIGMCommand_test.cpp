/*
 * Tests the console through a replayed play zone: its help rows and paste buttons, hiding and
 * showing, sending a command, and the right it depends on. Each test opens the console as the game
 * does, through ShowGMCommand, then works its real buttons and looks at the input, the
 * notifications or the messages sent. The fixture grants the right beforehand, so only the last
 * test has to change it.
 */
#include "ui/character/UIGMCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "net/RBCrypto.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/UIGMCommand_Item.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

std::string GMConsoleHex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // Read as unsigned char, since a signed byte of 0x80 or more would shift to a negative index.
  // The byte 0x4b gives 4 and 11, written as 4b.
  for (unsigned char b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

struct GMConsoleTest : ::testing::Test {
  testing::CanvasReplay r;
  GMConsoleTest() {
    RegisterSkillAndSettingTemplates();
    RBCrypto::SetSaltAndVector("qwmbtu72vnpe51hd", "hv3jf9wpjh9las6w");
    r.w.role->set_gmauth(1);
  }
  ::game::UIGMCommand* Console() const { return r.w.zone->UIGMCommand.Get(); }
  ::game::UIGMCommand& Open() {
    r.w.zone->ShowGMCommand();
    // Gives Start time to run and fill the list before a test reads the rows.
    r.w.Step(3);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function has to return a reference.
    EXPECT_TRUE(Console());
    return *Console();
  }
  void Type(const std::string& text) const { Console()->UIInput_Command->SetText(text); }
};

TEST_F(GMConsoleTest, TheHelpListHasItsRowsAndAPasteReplacesTheInputWithTheCommandWord) {
  ::game::UIGMCommand& console = Open();
  std::vector<UIGMCommand_Item*> rows = console.Rows();
  ASSERT_EQ(rows.size(), 69u);
  EXPECT_EQ(rows[0]->Command(), "CreatePet <color=#fff133>targetID</color> <color=#fff133>petID</color>");
  EXPECT_EQ(rows[7]->Description(), "Trạng thái tàng hình cho bản thân (0 hoặc 1).");
  EXPECT_EQ(rows[68]->Command(), "ReloadSeashellCircle");
  EXPECT_NE(rows[37]->Description().find("nội dung  (<color=orange>dấu cách</color>"), std::string::npos);
  // Text is typed first so that the check below tells replacing from appending; the parameters of
  // GoTo must not be pasted either.
  Type("AddExp 1 100");
  rows[15]->UIButton_Paste->Click();
  EXPECT_EQ(console.UIInput_Command->text(), "GoTo");
}

TEST_F(GMConsoleTest, ClosingHidesTheWindowAndShowingItAgainEmptiesTheInput) {
  ::game::UIGMCommand& console = Open();
  Type("Heal");
  r.w.zone->ShowGMCommand();
  EXPECT_EQ(console.UIInput_Command->text(), "Heal") << "a visible console is left as it is";
  console.UIButton_Close->Click();
  r.w.Step();
  // The same address as before shows that closing hid the console instead of making a new one
  // necessary.
  ASSERT_EQ(Console(), &console) << "kept, hidden";
  EXPECT_FALSE(console.Visible());
  r.w.zone->ShowGMCommand();
  EXPECT_TRUE(console.Visible());
  EXPECT_EQ(console.UIInput_Command->text(), "");
  EXPECT_EQ(console.Rows().size(), 69u) << "the list is built once";
  EXPECT_EQ(console.transform().parent(), &r.canvas->DynamicUIRoot->transform());
}

TEST_F(GMConsoleTest, TheTypedCommandGoesOutEncipheredAndAnEmptyOneIsRefused) {
  ::game::UIGMCommand& console = Open();
  // The input is still empty here, which tests the refusal before anything is typed.
  console.UIButton_Process->Click();
  EXPECT_EQ(r.LastNotification(), "Chưa nhập lệnh GM!!!");
  EXPECT_TRUE(r.w.SentOf(CMD_RB_GM_COMMAND).empty());

  // Seeded right before sending, since the payload depends on the password drawn; a random draw
  // added in between would change the expected bytes.
  engine::Random::Seed(2027);
  Type("AddExp 1 100");
  console.UIButton_Process->Click();
  std::vector<testing::Sent> sent = r.w.SentOf(CMD_RB_GM_COMMAND);
  ASSERT_EQ(sent.size(), 1u);
  // That seed draws the password "K9P4U87"; the payload as the stand-in makes it for that password
  // (gmcipher.payload), and its decipher reads the command back.
  EXPECT_EQ(GMConsoleHex(sent[0].payload),
            "074b39503455383773784c76512b5a314c637662617371397a78497037413d3d");
  EXPECT_EQ(console.UIInput_Command->text(), "AddExp 1 100") << "kept";
  EXPECT_TRUE(console.Visible());
}

TEST_F(GMConsoleTest, WithoutTheRightTheConsoleDoesNotOpenAndSendsNothing) {
  r.w.role->set_gmauth(0);
  r.w.zone->ShowGMCommand();
  EXPECT_FALSE(Console());
  // Sending is tested apart from opening: the console is opened with the right, which is then
  // taken away before the click.
  r.w.role->set_gmauth(1);
  ::game::UIGMCommand& console = Open();
  r.w.role->set_gmauth(0);
  Type("Heal");
  console.UIButton_Process->Click();
  EXPECT_TRUE(r.w.SentOf(CMD_RB_GM_COMMAND).empty());
}

}  // namespace
}  // namespace game
