/*
 * Opens the portrait chooser by clicking the picture in the character window, picks an entry and
 * plays the server's answer. It follows the avatar ID through the list, the message sent, the
 * window's picture and the role record, and checks that the last two change with the reply and not
 * with the click.
 */
#include "ui/character/UISelectAvarta.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "net/TCPGameServerCmds.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/character/UIRoleInfo.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The IDs are out of numeric order on purpose: 5, 9, 4 can come only from table order with the
// male 2 left out, not from sorting.
TEST(UISelectAvartaTest, TheChooserListsTheLeadersSexInTableOrderAndAPickSendsOnce) {
  testing::HudReplay r;
  RegisterCharacterTemplates();
  // Table order: 5 (female), 2 (male), 9 (female), 4 (female).
  for (const auto& [id, sex] : std::vector<std::pair<int, int>>{{5, 1}, {2, 0}, {9, 1}, {4, 1}}) {
    RoleAvartaXML record;
    record.ID = id;
    record.Sex = sex;
    record.BundleDir = "MainGame/Avarta.rpk";
    record.AtlasName = "Avarta";
    record.SpriteName = "Nu_" + std::to_string(id);
    Loader::RoleAvartas.Set(id, record);
  }
  r.w.role->set_rolesex(1);
  r.w.role->set_rolepic(-7);  // no record: the portrait keeps its picture
  r.Receive(CMD_RB_ROLE_ATRIBUTES, testing::Rec("RoleAttributesReply", {{"Key", nlohmann::json::object()}, {"Value", true}}));
  r.w.Step(2);
  UIRoleInfo& window = *r.zone().UIRoleInfo.Get();
  EXPECT_EQ(window.UIImage_Avarta->AvartaID(), -7);
  EXPECT_EQ(window.UIImage_Avarta->UIImage_Avarta->SpriteName, "");

  ASSERT_TRUE(window.UIImage_Avarta->UIButton->Click());
  r.w.Step();
  ASSERT_TRUE(r.zone().UISelectAvarta.IsOpen());
  std::vector<int> listed;
  for (UIRoleAvarta* p : r.zone().UISelectAvarta.Get()->Portraits()) listed.push_back(p->AvartaID());
  EXPECT_EQ(listed, (std::vector<int>{5, 9, 4}));

  r.w.Step();  // the portraits start
  // Leaves the pick as the sole source of messages for the exact comparison below.
  r.w.sent.clear();
  // Index 1 in the filtered list is portrait 9, so the message must carry the record's ID and not
  // its position.
  ASSERT_TRUE(r.zone().UISelectAvarta.Get()->Portraits()[1]->UIButton->Click());
  EXPECT_EQ(r.w.SentPairs(), (std::vector<std::pair<int, std::string>>{{testing::Cmd(CMD_RB_CHANGE_AVARTA), "9"}}));
  EXPECT_FALSE(r.zone().UISelectAvarta.IsOpen());
  EXPECT_EQ(window.UIImage_Avarta->AvartaID(), -7) << "the picture waits for the server";
  r.Receive(CMD_RB_CHANGE_AVARTA, "1:9");
  EXPECT_EQ(window.UIImage_Avarta->AvartaID(), 9);
  EXPECT_EQ(window.UIImage_Avarta->UIImage_Avarta->SpriteName, "Nu_9");
  EXPECT_EQ(r.w.role->rolepic(), 9);
}

}  // namespace
}  // namespace game
