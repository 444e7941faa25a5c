/*
 * Checks the forge in both directions: the bytes of each request the client sends, and how the
 * open windows take the server's replies. The sender test compares payloads with bytes written out
 * by hand and repeats each request outside play, when nothing may be sent. The reply tests open
 * all ten forge windows through ForgeWindows, feed in one reply, and then count the open windows
 * and search the error log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "net/CommandTable.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/EnhanceRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/WindowSlotTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// An id is enough, since the senders read nothing else from an item.
GoodsData ForgeItem(int id) {
  GoodsData g;
  g.set_id(id);
  return g;
}

std::vector<GoodsData> ForgeItems(std::initializer_list<int> ids) {
  std::vector<GoodsData> items;
  for (int id : ids) items.push_back(ForgeItem(id));
  return items;
}

// Each request's payload worked out by hand from the record's tags (proto2: repeated ids unpacked,
// a negative int32 as a ten-byte varint).
TEST(EnhancementSendersTest, RequestsCarryTheItemsIdsInTheWindowsOrderAndOnlyWhilePlaying) {
  struct Case {
    const char* name;
    std::function<void()> send;
    TCPGameServerCmds cmd;
    const char* hex;
  };
  // Each tag byte is the field number times eight plus the wire type: 10 is field 2 as a varint,
  // 22 is field 4 with a length. Varints put the low seven bits first: 300 is 2 * 128 + 44, so 44
  // with the high bit set gives AC, then 02. In the same way 3001 is 23 * 128 + 57, giving B9 17.
  // The two text requests are plain digits, 35 for "5" and 30 for "0".
  const std::vector<Case> cases = {
      // 1: 5; 2: 7, then 300 (AC 02); 3: 1.
      {"enhance",
       [] {
         RB_TCPHandler::SendEquipEnhance(ForgeItem(5), ForgeItems({7, 300}), 1);
       },
       CMD_RB_EQUIP_ENHANCE, "08 05 10 07 10 AC 02 18 01"},
      // The bound-silver 0 is sent; 7-12: the six locks.
      {"seal washing with locks",
       [] { RB_TCPHandler::SendEquipEnhanceTA(ForgeItem(5), ForgeItems({7}), 0, 1, 0, 1, 0, 0, 1); },
       CMD_RB_EQUIP_TAYAN, "08 05 10 07 18 00 38 01 40 00 48 01 50 00 58 00 60 01"},
      // No stones; 4: "Hỏa" in UTF-8 (ỏ is E1 BB 8F); 5: socket 2; 6: the gem's id 9.
      {"inlay a gem", [] { RB_TCPHandler::SendEquipEnhanOKham1(ForgeItem(5), {}, 1, "Hỏa", 2, ForgeItem(9)); },
       CMD_RB_EQUIP_KHAM, "08 05 18 01 22 05 48 E1 BB 8F 61 28 02 30 09"},
      // 1: 11; 3: 21; 4: 3001 (B9 17); 5-7: 12, 13, 14; the recipe 99 (tag 2) is not there.
      {"stone refine",
       [] {
         RB_TCPHandler::SendEquipRefineStone(ForgeItem(11), ForgeItem(12), ForgeItem(13), ForgeItem(14), ForgeItem(99),
                                             ForgeItems({21}), 3001);
       },
       CMD_RB_CLIENT_DO_REFINESTONE, "08 0B 18 15 20 B9 17 28 0C 30 0D 38 0E"},
      {"equipment refine keeps its recipe",
       [] { RB_TCPHandler::SendEquipRefine(ForgeItem(5), ForgeItem(99), ForgeItems({7}), 3001); },
       CMD_RB_CLIENT_DO_REFINE, "08 05 10 63 18 07 20 B9 17"},
      // The split of a crystal stone, -2, as the window gives it.
      {"split", [] { RB_TCPHandler::SendSplitCrystalStones(ForgeItem(5), -2); }, CMD_RB_SPLIT_CRYSTALSTONES,
       "08 05 10 FE FF FF FF FF FF FF FF FF 01"},
      {"refine into stones, as text", [] { RB_TCPHandler::SendEquipRefineIntoFS(ForgeItem(5)); },
       CMD_RB_C2G_SPLIT_EQUIP_INTO_FS, "35"},
      {"seal's saved candidate, as text", [] { RB_TCPHandler::SendEquipEnhanceTALoad(); }, CMD_RB_EQUIP_TAYANLOAD, "30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh session for each case, because the second half of the loop leaves the session out of
    // play.
    Replay r;
    r.w.sent.clear();  // what the game screen sent as it started
    c.send();
    ASSERT_EQ(r.w.sent.size(), 1u);
    EXPECT_EQ(r.w.sent[0].cmd, Cmd(c.cmd));
    EXPECT_EQ(r.w.sent[0].payload, HexBytes(c.hex));

    // The same request once more with only the session flag changed, so the flag alone accounts
    // for the silence.
    r.w.sent.clear();
    r.w.game->CurrentSession.PlayGame = false;
    c.send();
    EXPECT_TRUE(r.w.sent.empty()) << "not playing";
  }

  // Reads the stone refine back as a record. Being absent is not the same as being 0, so the test
  // asks for the presence of the recipe field and not for its value.
  Replay r;
  r.w.sent.clear();
  RB_TCPHandler::SendEquipRefineStone(ForgeItem(11), ForgeItem(12), ForgeItem(13), ForgeItem(14), ForgeItem(99), {}, 1);
  G2C_EquipRefine sent;
  ASSERT_EQ(r.w.sent.size(), 1u);
  ASSERT_TRUE(sent.ParseFromString(r.w.sent[0].payload));
  EXPECT_FALSE(sent.has_recipedbid());
}

// Holds a canvas session whose ten forge slots are all filled, so a handler that touches the wrong
// window, or closes one, shows up in the count.
struct ForgeWindows : CanvasReplay {
  // Every forge window open: the built ones from their templates, the others as stand-ins.
  ForgeWindows() {
    RegisterWidgetTemplates();
    RegisterInventoryTemplates();
    RegisterForgeTemplates();
    w.zone->OpenUIEnhance();
    w.zone->OpenUISignetEnhance();
    w.zone->OpenUIEnhanceTA();
    w.zone->OpenUICrystalStoneSynthesis();
    w.zone->OpenUISplitEquipCrystalStones(10, 1.0f);
    w.zone->OpenUISplitCrystalStone(10, 1.0f);
    w.zone->OpenUIStoneNang();
    // Fills only the slots that the calls above left closed; a window that is already open keeps
    // its real class and its real steps.
    for (WindowSlotBase* slot : Slots())
      if (!slot->IsOpen()) PutStandInWindow(w.loop.scene(), *slot);
  }
  // The tests expect ten open windows, or nine after a refine, so a slot added here changes those
  // numbers as well.
  std::vector<WindowSlotBase*> Slots() const {
    PlayZone& z = *w.zone;
    return {&z.UIEnhance,
            &z.UIEnhanceTA,
            &z.UIStoneNang,
            &z.UISignetEnhance,
            &z.UICrystalStoneSynthesis,
            &z.UISplitEquipCrystalStones,
            &z.UISplitCrystalStone,
            &z.UIEquipRefineToFS,
            &z.UIEStone,
            &z.UIEquipLevelUp};
  }
  int OpenWindows() const {
    int n = 0;
    // IsOpen counts as 1 or 0 in the sum.
    for (WindowSlotBase* slot : Slots()) n += slot->IsOpen();
    return n;
  }
  std::string Errors() const { return w.log.Text("Error"); }
};

// The malformed texts cover a word, a missing field, an empty text, a number with a letter behind
// it, and 99999999999, which does not fit in 32 bits. None of them may close a window.
TEST(EnhancementHandlersTest, RepliesLeaveTheWindowsAndAMalformedOneIsLoggedByItsId) {
  struct Case {
    TCPGameServerCmds cmd;
    const char* text;
    bool malformed;
  } cases[] = {
      {CMD_RB_EQUIP_ENHANCE, "1", false},
      {CMD_RB_EQUIP_ENHANCE, "-1", false},
      {CMD_RB_EQUIP_ENHANCE, "x", true},
      {CMD_RB_EQUIP_TAYAN, "p", false},
      {CMD_RB_EQUIP_TAYAN1, "p", false},
      {CMD_RB_EQUIP_TAYANDY, "-1:p", false},
      {CMD_RB_EQUIP_TAYANDY, "1", true},
      {CMD_RB_EQUIP_TAYANLOAD, "p", false},
      {CMD_RB_EQUIP_KHAM, "1:p", false},
      {CMD_RB_EQUIP_KHAM, "1", true},
      {CMD_RB_EQUIP_GOKHAM, "1", true},
      {CMD_RB_EQUIP_DUCLO, "1", true},
      {CMD_RB_SIGNET_ENHANCE, "1", false},
      {CMD_RB_SIGNET_ENHANCE, "", true},
      {CMD_RB_COMPOSE_CRYSTALSTONES, "1", false},
      {CMD_RB_COMPOSE_CRYSTALSTONES, "1x", true},
      {CMD_RB_SPLIT_CRYSTALSTONES, "1", false},
      {CMD_RB_SPLIT_CRYSTALSTONES, "99999999999", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(Cmd(c.cmd)) + " \"" + c.text + "\"");
    ForgeWindows r;
    r.Receive(c.cmd, c.text);
    const std::string dropped = "Command " + std::to_string(Cmd(c.cmd)) + " " + CommandName(Cmd(c.cmd)) + " dropped";
    // Compares both ways: a malformed reply must leave the line in the log, and a good one must
    // not.
    EXPECT_EQ(r.Errors().find(dropped) != std::string::npos, c.malformed);
    EXPECT_EQ(r.OpenWindows(), 10);
  }
}

TEST(EnhancementHandlersTest, ARefineClosesTheLevelUpWindowWhateverItCarries) {
  // The command is registered without fields, so an empty text and "1:2" have to behave alike.
  for (const char* text : {"", "1:2"}) {
    ForgeWindows r;
    // Opening the windows may already have logged something, so the log is compared with this
    // state and not with an empty one.
    const std::string before = r.Errors();
    r.Receive(CMD_RB_CLIENT_DO_REFINE, text);
    EXPECT_FALSE(r.w.zone->UIEquipLevelUp.IsOpen()) << text;
    EXPECT_EQ(r.OpenWindows(), 9) << text << ": the other windows stay";
    r.Receive(CMD_RB_CLIENT_DO_REFINE, text);  // closed already: nothing
    EXPECT_EQ(r.Errors(), before) << text;
  }
}

}  // namespace
}  // namespace game
