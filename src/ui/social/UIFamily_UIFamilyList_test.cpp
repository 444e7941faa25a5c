/*
 * Feeds family list replies to the zone and checks the browser's rows, its selection and the join
 * request from button to sent command. The single test runs as one sequence: the player's family
 * id and the selection change between presses, so each step relies on the state left by the one
 * before.
 */
#include "ui/social/UIFamily_UIFamilyList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/TeamRecords.pb.h"
#include "ui/core/UIMessageBox.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/SocialTemplates.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

struct FamilyBrowserTest : ::testing::Test {
  testing::CanvasReplay r;
  FamilyBrowserTest() { RegisterFamilyTemplates(); }
  PlayZone& Zone() const { return *r.w.zone; }
  // The one box's text, answered OK; empty when there is none.
  std::string ConfirmFamilyJoin() {
    std::vector<UIMessageBox*> boxes = r.Boxes();
    // Several boxes give a text no expectation matches, so the comparison fails instead of
    // answering one of them.
    if (boxes.size() != 1) return boxes.empty() ? std::string() : "several boxes";
    std::string text = boxes[0]->UIText_Content->text();
    boxes[0]->UIButton_OK->Click();
    r.w.Step();
    return text;
  }
};

FamilyInfo FamilyTestListed(std::int32_t id, const std::string& name, std::int32_t members) {
  FamilyInfo f;
  f.set_familyid(id);
  f.set_familyname(name);
  f.set_learder("Trưởng " + name);
  f.set_totalmember(members);
  // Points follow from the id, so family 13 shows 1300.
  f.set_totalpoint(id * 100);
  f.set_requestnotify("Điều kiện " + name);
  f.set_guildname("Bang");
  return f;
}

TEST_F(FamilyBrowserTest, TheBrowserAsksToJoinAFamilyUnderThirtyForAPlayerWithoutOne) {
  r.w.role->set_familyid(0);
  // One family just under the limit of 30 and one at it.
  r.Receive(CMD_RB_FAMILY_GETLISTFAMILY, testing::ListPayload(std::vector{FamilyTestListed(12, "Một", 29),
                                                                          FamilyTestListed(13, "Hai", 30)}));
  ::game::UIFamily_UIFamilyList* list = Zone().UIFamily_UIFamilyList.Get();
  ASSERT_TRUE(list);
  std::vector<UIFamily_UIFamilyList_FamilyInfo*> rows = list->Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->UIText_FamilyMasterName->text(), "Trưởng Hai");
  EXPECT_EQ(rows[1]->UIText_MembersCount->text(), "30");
  EXPECT_EQ(rows[1]->UIText_TotalRank->text(), "1300");
  EXPECT_EQ(list->UIText_FamilyAskToJoinRequirement->text(), "Điều kiện Một") << "the first is selected";
  ASSERT_TRUE(list->UIButton_AskToJoin->gameObject().activeSelf());
  list->UIButton_AskToJoin->Click();
  EXPECT_EQ(ConfirmFamilyJoin(), "Xác nhận xin vào gia tộc <color=yellow>[Một]</color> không?");
  ASSERT_EQ(r.w.SentOf(CMD_RB_FAMILY_REQUESTJOIN).size(), 1u);
  // The second number is the id of the first family, selected without a click.
  EXPECT_EQ(r.w.SentOf(CMD_RB_FAMILY_REQUESTJOIN)[0].payload, "1:12");

  rows[1]->UIToggle->Click();
  EXPECT_EQ(list->UIText_FamilyAskToJoinRequirement->text(), "Điều kiện Hai");
  list->UIButton_AskToJoin->Click();
  EXPECT_EQ(r.LastNotification(), "Gia tộc này đã đầy, hãy chọn một gia tộc khác!");
  // The refusal comes before any box is opened.
  EXPECT_TRUE(r.Boxes().empty());

  // The player gains a family after selecting. The button is still there, so the press reaches the
  // check in ClickAskToJoin; the selection that follows hides it.
  r.w.role->set_familyid(4);
  list->UIButton_AskToJoin->Click();
  EXPECT_EQ(r.LastNotification(), "Bạn có gia tộc, không thể gia nhập gia tộc khác!");
  rows[0]->UIToggle->Click();
  EXPECT_FALSE(list->UIButton_AskToJoin->gameObject().activeSelf());

  list->UIButton_Close->Click();
  EXPECT_FALSE(Zone().UIFamily_UIFamilyList.IsOpen());
  r.w.role->set_familyid(0);
  // An empty payload still opens the browser, with no rows. The pointer is fetched again because
  // the former window was closed.
  r.Receive(CMD_RB_FAMILY_GETLISTFAMILY, "");
  list = Zone().UIFamily_UIFamilyList.Get();
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->Rows().empty());
  EXPECT_FALSE(list->UIButton_AskToJoin->gameObject().activeSelf());
  // The button is hidden, so its listeners are run directly. With the family id back at 0 the
  // first check passes, and the missing selection is what gets refused.
  list->UIButton_AskToJoin->onClick.Invoke();
  EXPECT_EQ(r.LastNotification(), "Hãy chọn một gia tộc!");
}

}  // namespace
}  // namespace game
