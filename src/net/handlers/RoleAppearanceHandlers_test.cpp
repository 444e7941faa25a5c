/*
 * Plays the role appearance commands both ways on a Replay: requests are made through the
 * RB_TCPHandler senders and read back from r.w.sent, while replies enter through Receive and so
 * pass the real dispatch and router. Effects are checked in the RoleData record, which exists
 * without a sprite, in the sprite's Character view, and in the error log for replies that do not
 * read. The string helpers print pieces in the reply's field order, so packet, record and view
 * compare directly. Id 1 is the leader, 7 and 8 are roles the client holds, and 9 is one it does
 * not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "net/CommandTable.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/handlers/ReplayTestSupport.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/SpriteFromArchive.h"
#include "world/objects/Character.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// "robe outer-hat wings ornament" as a role's record holds them.
std::string StoredHideFlags(const RoleData& role) {
  return std::to_string(role.hidegarment()) + " " + std::to_string(role.hideouthat()) + " " +
         std::to_string(role.hidewind()) + " " + std::to_string(role.hidetrangsuc());
}

// Clears what an earlier reply stored, so that a later check can pass only through the reply under
// test.
void StoreNoHideFlags(RoleData& role) {
  role.set_hidegarment(0);
  role.set_hideouthat(0);
  role.set_hidewind(0);
  role.set_hidetrangsuc(0);
}

// Worn robe 18, wings 17, outer hat 19 and ornament 20, as the sample items place them.
void WearCostume(RoleData& role) {
  // Slot, item id and goods id share one number, so a piece that shows reads as its own slot: 18
  // in the robe's place means the robe is visible.
  for (int position : {17, 18, 19, 20}) {
    GoodsData* item = role.add_goodsdatalist();
    item->set_id(position);
    item->set_goodsid(position);
    item->set_using_(position);
  }
}

// "robe outer-hat wings ornament" as a character shows them; -1 for a hidden or missing piece.
std::string ShownCostume(const GSprite& sprite) {
  // The cast also gives null for a sprite without a character component, and the text returned
  // then fails the comparison instead of crashing the test.
  auto* view = dynamic_cast<Character*>(sprite.ComponentCharacter());
  if (!view) return "no view";
  return std::to_string(view->Data.garmentid()) + " " + std::to_string(view->Data.outhatid()) + " " +
         std::to_string(view->Data.windid()) + " " + std::to_string(view->Data.trangsucid());
}

TEST(RoleAppearanceHandlersTest, TheAttributesRequestCarriesTheFirstOfTenQuickBarSkills) {
  Replay r;
  struct Case {
    // Nine or eleven items give -1 even though the first one reads as 31; a first item that is
    // empty or not a number gives -1 as well. In the second case the -1 is the parsed key itself.
    const char* keys;
    const char* sent;
  } cases[] = {
      {"31|2|3|4|5|6|7|8|9|10", "1:31"},
      {"-1|2|3|4|5|6|7|8|9|10", "1:-1"},
      {"31|2|3|4|5|6|7|8|9", "1:-1"},
      {"31|2|3|4|5|6|7|8|9|10|11", "1:-1"},
      {"x|2|3|4|5|6|7|8|9|10", "1:-1"},
      {"|2|3|4|5|6|7|8|9|10", "1:-1"},
      {"", "1:-1"},
  };
  for (const Case& c : cases) {
    r.w.role->set_mainquickbarkeys(c.keys);
    r.w.sent.clear();
    RB_TCPHandler::SendGetRoleAttributes();
    ASSERT_EQ(r.w.sent.size(), 1u) << c.keys;
    EXPECT_EQ(r.w.sent[0].cmd, 50001);
    EXPECT_EQ(r.w.sent[0].payload, c.sent) << c.keys;
  }
  // The sender tests this flag before it reads the session's role id, so nothing at all goes out.
  r.w.game->CurrentSession.PlayGame = false;
  r.w.sent.clear();
  RB_TCPHandler::SendGetRoleAttributes();
  EXPECT_TRUE(r.w.sent.empty()) << "not playing";
}

TEST(RoleAppearanceHandlersTest, ThePortraitAndHidingRequestsSendTheirCommandAlone) {
  Replay r;
  // Drops whatever starting the screen sent, because the whole list is compared below.
  r.w.sent.clear();
  RB_TCPHandler::SendRoleAvartaChanged(12);
  // The order here is the order of the expected list: the nine senders give 50155 to 50163 in
  // turn, and a sender wired to another piece's command shows up as a wrong number.
  for (auto send : {RB_TCPHandler::SendRoleHideGarment, RB_TCPHandler::SendRoleHideOuthat,
                    RB_TCPHandler::SendRoleHideWind, RB_TCPHandler::SendRoleHide, RB_TCPHandler::SendRoleHideGarment1,
                    RB_TCPHandler::SendRoleHideOuthat1, RB_TCPHandler::SendRoleHideWind1,
                    RB_TCPHandler::SendRoleHideTrangSuc, RB_TCPHandler::SendRoleHideTrangSuc1}) {
    send();
  }
  std::vector<std::string> sent;
  for (const Sent& s : r.w.sent) {
    sent.push_back(std::to_string(s.cmd) + " " + s.payload);
    // The command table must describe these requests as text too, in agreement with what the
    // senders write.
    const CommandInfo* row = ClientSentCommand(s.cmd);
    ASSERT_NE(row, nullptr) << s.cmd;
    EXPECT_EQ(row->sent, SentKind::AsciiText) << s.cmd;
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"50055 12", "50155 0", "50156 0", "50157 0", "50158 0", "50159 0",
                                            "50160 0", "50161 0", "50162 0", "50163 0"}));
}

TEST(RoleAppearanceHandlersTest, TheAttributesReplyIsReadWithOrWithoutItsRecordAndFlag) {
  Replay r;
  // The cases are both fields, the flag false, the flag absent (read as false) and no Key. The
  // last one returns before any window is touched, even though its flag is true.
  for (const char* fields : {R"({"Key": {"Damage": 5, "OtherProperties": {"3": 4}}, "Value": true})",
                             R"({"Key": {"Damage": 5}, "Value": false})", R"({"Key": {}})", R"({"Value": true})"}) {
    r.Receive(CMD_RB_ROLE_ATRIBUTES, RecordBytes("RoleAttributesReply", fields));
  }
  r.w.game->CurrentSession.PlayGame = false;
  r.Receive(CMD_RB_ROLE_ATRIBUTES, RecordBytes("RoleAttributesReply", R"({"Key": {"Damage": 5}, "Value": true})"));
  EXPECT_FALSE(r.w.zone->UIRoleInfo.IsOpen()) << "this screen has no window templates";
  EXPECT_EQ(r.w.log.Text("Error").find("dropped"), std::string::npos) << r.w.log.Text("Error");
  // These two bytes announce field 1 with a length of five and then end, so the record cannot be
  // parsed and the error names the command.
  r.Receive(CMD_RB_ROLE_ATRIBUTES, "\x0A\x05");
  EXPECT_NE(r.w.log.Text("Error").find("Command 50001"), std::string::npos);
}

TEST(RoleAppearanceHandlersTest, AFullHidingReplyStoresTheLeadersFlagsAndRebuildsTheLeaderWhenShown) {
  struct Case {
    TCPGameServerCmds cmd;
    const char* text;
    const char* stored;
    const char* shown;  // robe outer-hat wings ornament of the rebuilt leader
  } cases[] = {
      {CMD_RB_HIE_GARMENT, "1:1:0:0:0", "1 0 0 0", "-1 19 17 20"},
      {CMD_RB_HIE_OUTHAT, "1:0:2:0:0", "0 2 0 0", "18 -1 17 20"},
      {CMD_RB_HIE_WIND, "1:0:0:1:0", "0 0 1 0", "18 19 -1 20"},
      {CMD_RB_HIE, "1:1:1:1:1", "1 1 1 1", "-1 -1 -1 -1"},
      {CMD_RB_HIE_TRANGSUC, "1:0:0:0:1", "0 0 0 1", "18 19 17 -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new world for each case keeps flags and sprites of the previous one out of the result.
    Replay r;
    WearCostume(*r.w.role);
    r.w.scene().ClearScene();  // between maps: the flags are kept for the leader's return
    // With no sprite for id 1 the handler skips the rebuild but still stores the flags.
    r.Receive(c.cmd, c.text);
    EXPECT_EQ(StoredHideFlags(*r.w.role), c.stored);
    EXPECT_FALSE(r.w.scene().GetLeader());
    EXPECT_FALSE(RBGlobal::FindSpriteByID(1));

    // Without this the map would load a leader with pieces already hidden, and the stored flags
    // checked later could be left over from the first reply.
    StoreNoHideFlags(*r.w.role);
    r.w.LoadMap();
    // Holding the old sprite keeps its address in use, so the pointer comparison below really
    // tells a rebuilt leader from the same one.
    std::shared_ptr<GSprite> before = r.w.scene().GetLeader();
    ASSERT_TRUE(before);
    EXPECT_EQ(ShownCostume(*before), "18 19 17 20");
    // Only the record moves here, not the sprite; finding the new leader at 40, 50 proves that the
    // rebuild takes its position from the record.
    r.w.role->set_posx(40);
    r.w.role->set_posy(50);
    r.Receive(c.cmd, c.text);
    EXPECT_EQ(StoredHideFlags(*r.w.role), c.stored);
    std::shared_ptr<GSprite> leader = r.w.scene().GetLeader();
    ASSERT_TRUE(leader);
    EXPECT_NE(leader, before) << "rebuilt";
    EXPECT_EQ(leader->PosX(), 40);
    EXPECT_EQ(leader->PosY(), 50);
    EXPECT_EQ(ShownCostume(*leader), c.shown);
  }
}

TEST(RoleAppearanceHandlersTest, HidingRepliesForOthersAreKeptForRolesTheClientHoldsAndRedrawnByTheFullForm) {
  Replay r;
  r.w.LoadMap();
  std::shared_ptr<RoleData> shown = r.w.Other(7);
  // The items go into the record before the sprite is loaded from it, so that there is a full
  // costume to hide.
  WearCostume(*shown);
  r.w.scene().ToLoadOtherRole(shown, 0, 0, 0, 1);
  r.w.Step(5);
  std::shared_ptr<GSprite> sprite = r.w.scene().FindSprite(std::int64_t{7});
  ASSERT_TRUE(sprite);
  std::shared_ptr<RoleData> away = r.w.Other(8);  // held, not in the scene
  std::shared_ptr<GSprite> leader = r.w.scene().GetLeader();

  // The command names the wings, yet all four flags apply: 1:0:1:0 hides the robe as well, which
  // turns 18 19 17 20 into -1 19 -1 20.
  r.Receive(CMD_RB_HIE_WIND, "7:1:0:1:0");
  EXPECT_EQ(StoredHideFlags(*shown), "1 0 1 0");
  EXPECT_EQ(ShownCostume(*sprite), "-1 19 -1 20");
  // The record goes back to zeros while the sprite keeps the look of the previous reply, so the
  // two differ on purpose here.
  r.Receive(CMD_RB_HIE_GARMENT1, "7:0:0:0:0");  // the flag form redraws no one
  EXPECT_EQ(StoredHideFlags(*shown), "0 0 0 0");
  EXPECT_EQ(ShownCostume(*sprite), "-1 19 -1 20");

  // Role 8 has a record but no sprite, so both forms end with the flags stored.
  r.Receive(CMD_RB_HIE_OUTHAT, "8:0:1:0:0");
  EXPECT_EQ(StoredHideFlags(*away), "0 1 0 0");
  r.Receive(CMD_RB_HIE_TRANGSUC1, "8:0:1:0:1");
  EXPECT_EQ(StoredHideFlags(*away), "0 1 0 1");

  r.Receive(CMD_RB_HIE, "9:1:1:1:1");  // a role the client does not hold
  r.Receive(CMD_RB_HIE_WIND1, "9:1:1:1:1");
  EXPECT_FALSE(Global::Data->OtherRoles.contains(9));
  EXPECT_EQ(StoredHideFlags(*r.w.role), "0 0 0 0");
  // The same pointer as before shows that replies about other roles did not rebuild the leader.
  EXPECT_EQ(r.w.scene().GetLeader(), leader);
  EXPECT_EQ(r.w.log.Text("Error").find("dropped"), std::string::npos) << r.w.log.Text("Error");
}

TEST(RoleAppearanceHandlersTest, TheFlagFormStoresTheLeadersFlagsWithoutRebuildingAndABadReplyStoresNothing) {
  Replay r;
  r.Receive(CMD_RB_HIE_OUTHAT1, "1:0:1:0:0");  // the leader not in the scene
  EXPECT_EQ(StoredHideFlags(*r.w.role), "0 1 0 0");
  r.w.LoadMap();
  std::shared_ptr<GSprite> leader = r.w.scene().GetLeader();
  for (TCPGameServerCmds cmd : {CMD_RB_HIE_GARMENT1, CMD_RB_HIE_OUTHAT1, CMD_RB_HIE_WIND1, CMD_RB_HIE_TRANGSUC1}) {
    r.Receive(cmd, "1:1:0:1:0");
    EXPECT_EQ(StoredHideFlags(*r.w.role), "1 0 1 0") << CmdId(cmd);
    // Zeros between commands make the next one store 1 0 1 0 by itself, and leave a known state
    // for the bad replies below.
    r.Receive(cmd, "1:0:0:0:0");
  }
  EXPECT_EQ(r.w.scene().GetLeader(), leader);

  // The first has four fields where the rule wants more than four; the others have a field that is
  // not a number. Each carries ones, so a reply let through for the leader would change the zeros
  // checked below.
  for (const char* bad : {"1:1:1:1", "1:1:x:1:1", "y:1:1:1:1"}) {
    r.Receive(CMD_RB_HIE_GARMENT, bad);
    r.Receive(CMD_RB_HIE_GARMENT1, bad);
  }
  EXPECT_EQ(StoredHideFlags(*r.w.role), "0 0 0 0");
  EXPECT_EQ(r.w.scene().GetLeader(), leader);
  EXPECT_NE(r.w.log.Text("Error").find("Command 50155"), std::string::npos);
  EXPECT_NE(r.w.log.Text("Error").find("Command 50159"), std::string::npos);
}

TEST(RoleAppearanceHandlersTest, APortraitChangeSetsTheRolesPictureAndEveryPortraitOfIt) {
  Replay r;
  std::shared_ptr<RoleData> other = r.w.Other(7);
  // Makes a bare portrait with its image and role id set by hand. The three made from it exist
  // before the first reply, so an update that ignored the role id would show in the wrong one.
  auto portraitOf = [&](int roleID) {
    engine::SceneObject* object = r.w.loop.scene().CreateObject("UIRoleAvarta");
    object->AddComponent<engine::RectTransform>();
    auto* portrait = object->AddComponent<UIRoleAvarta>();
    portrait->UIImage_Avarta = object->AddComponent<SpriteFromArchive>();
    portrait->RoleID = roleID;
    return portrait;
  };
  UIRoleAvarta* mine = portraitOf(1);
  UIRoleAvarta* theirs = portraitOf(7);
  UIRoleAvarta* stranger = portraitOf(9);

  r.Receive(CMD_RB_CHANGE_AVARTA, "1:4");
  r.Receive(CMD_RB_CHANGE_AVARTA, "7:5");
  r.Receive(CMD_RB_CHANGE_AVARTA, "9:6");  // no record, but a portrait
  EXPECT_EQ(r.w.role->rolepic(), 4);
  EXPECT_EQ(other->rolepic(), 5);
  EXPECT_FALSE(Global::Data->OtherRoles.contains(9));
  EXPECT_EQ(mine->AvartaID(), 4);
  EXPECT_EQ(theirs->AvartaID(), 5);
  EXPECT_EQ(stranger->AvartaID(), 6);

  // One field is too few for a rule of more than one, and the other two do not read as numbers.
  // The picture must stay at 4.
  for (const char* bad : {"1", "1:x", "z:3"}) r.Receive(CMD_RB_CHANGE_AVARTA, bad);
  EXPECT_EQ(r.w.role->rolepic(), 4);
  EXPECT_EQ(mine->AvartaID(), 4);
  EXPECT_NE(r.w.log.Text("Error").find("Command 50055"), std::string::npos);
}

TEST(RoleAppearanceHandlersTest, AWornItemChangeHasTheHidingStateSentAgain) {
  Replay r;
  r.w.LoadMap();
  r.w.Other(7);
  // Wears goods 18 in slot 18, the robe, for the given role.
  auto change = [&](int roleID) {
    r.Receive(CMD_SPR_CHGCODE,
              Rec("ChangeEquipData",
                  {{"RoleID", roleID}, {"Type", -1}, {"EquipGoodsData", {{"Id", 5}, {"GoodsID", 18}, {"Using", 18}}}}));
  };
  change(1);
  change(7);
  change(9);  // not held: ignored
  r.Receive(CMD_RB_G2C_UPDATE_OTHERROLE_EQUIP, Rec("RoleDataMini", {{"RoleID", 7}, {"GarmentID", 18}}));
  r.Receive(CMD_RB_G2C_UPDATE_OTHERROLE_EQUIP, Rec("RoleDataMini", {{"RoleID", 9}, {"GarmentID", 18}}));
  std::vector<std::string> sent;
  // Takes only the hiding requests, so other traffic does not matter. Five packets give three
  // requests: the item changes of 1 and 7 and the update of 7, while both packets for 9 give none.
  for (const Sent& s : r.w.SentOf(CMD_RB_HIE)) sent.push_back(s.payload);
  EXPECT_EQ(sent, (std::vector<std::string>{"0", "0", "0"}));
}

}  // namespace
}  // namespace game
