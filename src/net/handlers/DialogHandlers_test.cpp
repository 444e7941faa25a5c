/*
 * Checks both directions of the NPC and item dialogs: pages and the close message coming in,
 * answers and clicks going out. Incoming cases look at whether the dialog window is open, and
 * outgoing ones at the recorded payloads, byte for byte for the two answers. The session's
 * PlayGame flag is switched within a test to show that closing, answering and clicking depend on
 * it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "net/CommandTable.h"
#include "net/DataHelper.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/DialogRecords.pb.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/WindowSlotTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The helper wants unsigned bytes, so the string's characters are viewed as such. The size is
// passed along, which keeps zero bytes inside a record.
std::string DialogHex(const std::string& bytes) {
  return DataHelper::Bytes2HexString(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

TEST(DialogHandlersTest, APageThatDoesNotDecodeOpensNothingAndIsLogged) {
  for (TCPGameServerCmds cmd : {CMD_RB_G2C_NPCDIALOG, CMD_RB_G2C_ITEMDIALOG}) {
    CanvasReplay r;
    r.w.sent.clear();
    r.Receive(cmd, "\x0A\x05\x01");  // a text of five bytes cut after one
    EXPECT_FALSE(r.w.zone->UINPCDialog.IsOpen());
    EXPECT_TRUE(r.w.sent.empty());
    // The expected line takes the number and the name from the command table, so it follows a
    // change made there.
    EXPECT_NE(r.w.log.Text("Error").find("Command " + std::to_string(CmdId(cmd)) + " " + CommandName(CmdId(cmd)) +
                                         " dropped: its record does not decode"),
              std::string::npos);
  }
}

TEST(DialogHandlersTest, TheServerClosesTheDialogOnlyWhilePlaying) {
  CanvasReplay r;
  PutStandInWindow(r.w.loop.scene(), r.w.zone->UINPCDialog);
  r.w.game->CurrentSession.PlayGame = false;
  // The same message is sent twice with only PlayGame changed between, so the flag alone explains
  // the different results.
  r.Receive(CMD_RB_G2C_CLOSENPCITEMDIALOG, "");
  EXPECT_TRUE(r.w.zone->UINPCDialog.IsOpen());
  r.w.game->CurrentSession.PlayGame = true;
  r.Receive(CMD_RB_G2C_CLOSENPCITEMDIALOG, "");
  EXPECT_FALSE(r.w.zone->UINPCDialog.IsOpen());
}

// Worked by hand from the records' tags: key 8*tag+type, then the varint or length and bytes.
TEST(DialogHandlersTest, TheAnswersCarryTheirFieldsInTheRecordsBytes) {
  CanvasReplay r;
  r.w.sent.clear();
  DialogItemSelectionInfo item;
  item.set_itemid(100);
  item.set_quantity(1);
  // Set to 0 explicitly, and therefore written: it appears as "1800" in the bytes below instead of
  // being left out.
  item.set_binding(0);
  google::protobuf::RepeatedPtrField<DialogEntry> params;
  DialogEntry* param = params.Add();
  param->set_key(1);
  param->set_value("ab");
  RB_TCPHandler::SendNPCSelection(3, 7, 2, &item, params);
  // The database id 500 is 3 * 128 + 116. A varint puts the low seven bits first and marks that
  // more follow, so 116 becomes F4 and then comes 03, the "F403" below.
  RB_TCPHandler::SendItemSelection(500, 20, 9, -1, nullptr, {});
  ASSERT_EQ(r.w.SentOf(CMD_RB_C2G_NPCDIALOG).size(), 1u);
  ASSERT_EQ(r.w.SentOf(CMD_RB_C2G_ITEMDIALOG).size(), 1u);
  // ID 7, NPCID 3, SelectionID 2, SelectedItem {ItemID 100, Quantity 1, Binding 0}, OtherParams {1: "ab"}.
  EXPECT_EQ(DialogHex(r.w.SentOf(CMD_RB_C2G_NPCDIALOG)[0].payload),
            "0807" "1003" "1802" "2206" "0864" "1001" "1800" "2A06" "0801" "1202" "6162");
  // ID 9, ItemID 20, DbID 500, SelectionID -1 (ten bytes); no item, no parameters.
  EXPECT_EQ(DialogHex(r.w.SentOf(CMD_RB_C2G_ITEMDIALOG)[0].payload),
            "0809" "1014" "18F403" "20FFFFFFFFFFFFFFFFFF01");
}

TEST(DialogHandlersTest, ClicksAndAnswersSendNothingUnlessPlaying) {
  CanvasReplay r;
  r.w.sent.clear();
  r.w.game->CurrentSession.PlayGame = false;
  RB_TCPHandler::NPCClick(5);
  RB_TCPHandler::GrowPointClick(5);
  RB_TCPHandler::SendNPCSelection(3, 7, 2, nullptr, {});
  RB_TCPHandler::SendItemSelection(500, 20, 9, 1, nullptr, {});
  EXPECT_TRUE(r.w.sent.empty());

  r.w.game->CurrentSession.PlayGame = true;
  // This is 2 to the power of 53 plus 1, which a double cannot hold exactly; the unchanged digits
  // show that the id stays an integer all the way.
  RB_TCPHandler::GrowPointClick(9007199254740993);
  ASSERT_EQ(r.w.sent.size(), 1u);
  EXPECT_EQ(r.w.sent[0].cmd, CmdId(CMD_RB_C2G_GROWPOINT_CLICK));
  EXPECT_EQ(r.w.sent[0].payload, "9007199254740993");
}

}  // namespace
}  // namespace game
