/*
 * Replays server answers through a HUD harness and checks the windows that they open. A serialized
 * record goes in by Receive, and the window is then read back from the play zone with its labels,
 * slots and preview. Both tests send a second answer under another name while the window is open
 * and expect the first name to stay.
 */
#include "ui/character/UIOtherRoleInfo.h"

#include <gtest/gtest.h>

#include "net/TCPGameServerCmds.h"
#include "shell/Object2DFactory.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/UIPlayerInfo.h"
#include "ui/core/UIItemBox.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "world/objects/CharacterPreview.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Covers one window from opening to closing: which pieces fill the slots, what the preview wears,
// the dropped second answer, and the close button.
TEST(UIOtherRoleInfoTest, TheEquipmentWindowShowsTheMainSetWithEveryPieceAndKeepsTheFirstAnswer) {
  testing::HudReplay r;
  RegisterCharacterTemplates();
  Object2DFactory::RegisterTemplates();
  RoleData other;

  other.set_roleid(7);
  other.set_rolename("Bảy");
  other.set_level(42);
  // Set so that the preview check below means something: the robe must appear on the preview
  // although the record asks for it to be hidden.
  other.set_hidegarment(1);
  // Each pair is an item id and its place. Places 3 and 18 are valid slots, 100 is the start of
  // the reserve set, -1 lies below the first slot and 21 is one past the last, index 20. Only
  // items 1 and 3 may therefore show.
  for (const auto& [id, position] : std::vector<std::pair<int, int>>{{1, 3}, {2, 100}, {3, 18}, {4, -1}, {5, 21}}) {
    GoodsData* g = other.add_goodsdatalist();
    g->set_id(id);
    // The template id is kept apart from the item id, so that the slots can be checked by 1 and 3
    // and the preview by 501 and 503.
    g->set_goodsid(500 + id);
    g->set_using_(position);
  }
  r.Receive(CMD_OTHER_ROLE_DATA, other.SerializeAsString());
  r.w.Step();
  UIOtherRoleInfo* window = r.zone().UIOtherRoleInfo.Get();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->UIText_Name->text(), "Bảy");
  EXPECT_EQ(window->UIText_Level->text(), "42");
  std::vector<int> shown;
  // An empty slot is recorded as 0, which no item here uses as its id, so the list also proves
  // which slots stayed empty.
  for (const auto& slot : window->equips.Slots) shown.push_back(slot->Data() ? slot->Data()->id() : 0);
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0}))
      << "the reserve set and other places are not shown";
  ASSERT_TRUE(window->equips.Preview());
  EXPECT_EQ(window->equips.Preview()->Data.garmentid(), 503) << "the player's hide flags are not read";
  EXPECT_EQ(window->equips.Preview()->Data.weaponid(), 501);

  other.set_rolename("Tám");
  r.Receive(CMD_OTHER_ROLE_DATA, other.SerializeAsString());
  r.w.Step();
  EXPECT_EQ(r.zone().UIOtherRoleInfo.Get(), window);
  EXPECT_EQ(window->UIText_Name->text(), "Bảy") << "a second answer is dropped";
  ASSERT_TRUE(window->UIButton_Close->Click());
  r.w.Step();
  EXPECT_FALSE(r.zone().UIOtherRoleInfo.IsOpen());
}

// Both answers arrive before the card is looked at, so the name on it tells which one was kept.
TEST(UIOtherRoleInfoTest, ThePlayerCardShowsTheAnswerAndIsNotReplacedWhileOpen) {
  testing::HudReplay r;
  RegisterCharacterTemplates();
  for (const char* name : {"Một", "Hai"}) {
    RoleDataMini mini;
    mini.set_roleid(9);
    mini.set_rolename(name);
    mini.set_level(12);
    mini.set_familyname("Nhà");
    mini.set_guildname("Bang");
    mini.set_avartaid(3);
    r.Receive(CMD_RB_GET_PLAYER_INFO, mini.SerializeAsString());
  }
  UIPlayerInfo* card = r.zone().UIPlayerInfo.Get();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->UIText_Name->text(), "Một");
  EXPECT_EQ(card->UIText_Level->text(), "12");
  EXPECT_EQ(card->UIText_FamilyName->text(), "Nhà");
  EXPECT_EQ(card->UIText_GuildName->text(), "Bang");
  EXPECT_EQ(card->Data().avartaid(), 3);
}

}  // namespace
}  // namespace game
