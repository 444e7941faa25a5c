/*
 * Drives the free-point dialog through a replayed HUD: a made-up attributes reply opens the
 * character window, the window opens the dialog, and clicks, holds and message-box OKs then act on
 * its widgets. The tests read back labels, button states, points left and the messages recorded in
 * w.sent. They play the server as well, through Receive, so what becomes of an accepted spread
 * depends on the reply a test feeds in.
 */
#include "ui/character/UIRoleRemainPoint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/UIRoleInfo.h"
#include "ui/core/UIHoverableObject.h"
#include "ui/core/UIMessageBox.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using enum TCPGameServerCmds;
using A = UIRoleRemainPoint;

// The character window open with strength 10, dexterity 20, stamina 30, intelligence 40 and the
// free points given; then the dialog from its properties tab.
struct RemainPointReplay : testing::HudReplay {
  // The templates are registered before the reply arrives, since the windows are built from them.
  // The steps in between let the character window come up before it is asked for the dialog.
  explicit RemainPointReplay(int free) {
    RegisterCharacterTemplates();
    Receive(CMD_RB_ROLE_ATRIBUTES,
            testing::Rec("RoleAttributesReply", {{"Key", {{"Str", 10}, {"Dex", 20}, {"Sta", 30}, {"Int", 40},
                                                          {"RemainPoint", free}}},
                                                 {"Value", true}}));
    w.Step(2);
    zone().UIRoleInfo.Get()->OpenRoleRemainPointFrame();
    w.Step();
    // Opening the windows may have sent messages of its own; dropping them lets a test claim that
    // nothing is sent before OK.
    w.sent.clear();
  }
  // Looks the dialog up in the zone at each call, so after a reopening it gives the new one while
  // a pointer kept from before does not follow.
  UIRoleRemainPoint& dialog() const { return *zone().UIRoleRemainPoint.Get(); }
  // The enum value is the index, so the array has to keep the order Str 0, Dex 1, Sta 2, Int 3.
  bool AddUsable(A::Attribute a) const {
    const engine::Handle<engine::Button> adds[] = {dialog().UIButton_AddStr, dialog().UIButton_AddDex,
                                                   dialog().UIButton_AddSta, dialog().UIButton_AddInt};
    return adds[a]->interactable;
  }
  // Confirms the newest message box and runs a frame. A failed ASSERT here leaves only this
  // helper, not the test that called it.
  void Ok() {
    ASSERT_FALSE(Boxes().empty());
    ASSERT_TRUE(Boxes().back()->UIButton_OK->Click());
    w.Step();
  }
};

TEST(UIRoleRemainPointTest, FreePointsGateTheAddButtonsAndOneAddEmptiesOne) {
  RemainPointReplay none(0);
  for (A::Attribute a : {A::Str, A::Dex, A::Sta, A::Int}) EXPECT_FALSE(none.AddUsable(a));
  EXPECT_FALSE(none.dialog().UIButton_Accept->interactable);
  EXPECT_FALSE(none.dialog().UIButton_Cancel->interactable);
  EXPECT_EQ(none.dialog().UIText_Str->text(), "10");

  RemainPointReplay one(1);
  ASSERT_TRUE(one.AddUsable(A::Dex));
  ASSERT_TRUE(one.dialog().UIButton_AddDex->Click());
  EXPECT_EQ(one.dialog().UIText_Dex->text(), "21");
  EXPECT_EQ(one.dialog().UIText_RemainPoint->text(), "0");
  // The single point went to dexterity, 1 - 1 = 0, and that locks all four add buttons, not just
  // the one clicked.
  for (A::Attribute a : {A::Str, A::Dex, A::Sta, A::Int}) EXPECT_FALSE(one.AddUsable(a));
  EXPECT_TRUE(one.dialog().UIButton_SubDex->interactable);
  EXPECT_FALSE(one.dialog().UIButton_SubStr->interactable);
  EXPECT_TRUE(one.dialog().UIButton_Accept->interactable);
  // Taking the point back brings dexterity from 21 to its stored 20, where the button locks; the
  // refused second click must leave the label at 20.
  ASSERT_TRUE(one.dialog().UIButton_SubDex->Click());
  EXPECT_FALSE(one.dialog().UIButton_SubDex->interactable) << "never below the stored value";
  EXPECT_FALSE(one.dialog().UIButton_SubDex->Click());
  EXPECT_EQ(one.dialog().UIText_Dex->text(), "20");
}

TEST(UIRoleRemainPointTest, AHoldRepeatsFasterEachTickAndStopsAtNoFreePoints) {
  // With 30 points the hold takes 1+1+1+2+2+2+3+4+5+6 = 27, which leaves 3. The eleventh step is
  // therefore cut to 3 instead of growing further, and the count ends at exactly 0.
  RemainPointReplay r(30);
  UIHoverableObject* hold = r.dialog().UIButton_AddStr->gameObject().GetComponent<UIHoverableObject>();
  ASSERT_TRUE(hold);
  hold->PointerDown();
  std::vector<std::int64_t> added;
  int quietFrames = 0;
  // One pass is one frame. Only frames that change the count are recorded, and the limit of 20
  // entries ends the loop if the steps stay too small.
  for (std::int64_t before = r.dialog().TmpRemainPoint(); r.dialog().TmpRemainPoint() > 0 && added.size() < 20;) {
    r.w.Step();
    const std::int64_t now = r.dialog().TmpRemainPoint();
    if (now != before) added.push_back(before - now);
    else if (added.empty()) ++quietFrames;
    before = now;
  }
  EXPECT_EQ(added, (std::vector<std::int64_t>{1, 1, 1, 2, 2, 2, 3, 4, 5, 6, 3})) << "the last step meets the end";
  EXPECT_GE(quietFrames, 4) << "nothing before 0.2 s";
  // All 30 points land on the stored 10.
  EXPECT_EQ(r.dialog().Pending(A::Str), 40);
  hold->PointerUp();

  // Taken back by a hold, then a new hold of the add button starts again at one a tick.
  UIHoverableObject* back = r.dialog().UIButton_SubStr->gameObject().GetComponent<UIHoverableObject>();
  back->PointerDown();
  while (r.dialog().TmpRemainPoint() < 5) r.w.Step();
  back->PointerUp();
  // Read afresh and not taken to be 5, because a repeated step can move more than one point.
  const std::int64_t before = r.dialog().TmpRemainPoint();
  // The loop ends at the first change. If the speed of the earlier hold were carried over, that
  // first step would be larger than 1.
  hold->PointerDown();
  while (r.dialog().TmpRemainPoint() == before) r.w.Step();
  hold->PointerUp();
  EXPECT_EQ(before - r.dialog().TmpRemainPoint(), 1);
}

TEST(UIRoleRemainPointTest, CancelRestoresTheStoredValuesAndCloseAsksOnlyAfterAChange) {
  RemainPointReplay r(5);
  UIRoleRemainPoint* first = &r.dialog();
  // Nothing has been spent yet, so the close must go through without a message box.
  ASSERT_TRUE(first->UIButton_Close->Click());
  EXPECT_FALSE(r.zone().UIRoleRemainPoint.IsOpen()) << "unchanged: closed at once";
  EXPECT_TRUE(r.Boxes().empty());

  r.zone().ShowUIRoleRemainPoint();
  r.w.Step();
  UIRoleRemainPoint& d = r.dialog();
  // Three clicks make 10 into 13 and leave 2 of the 5 points, so the cancel below has both a value
  // and a remainder to restore.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(d.UIButton_AddStr->Click());
  ASSERT_TRUE(d.UIButton_Cancel->Click());
  EXPECT_EQ(d.UIText_Str->text(), "13") << "not before OK";
  r.Ok();
  EXPECT_EQ(d.UIText_Str->text(), "10");
  EXPECT_EQ(d.UIText_RemainPoint->text(), "5");
  EXPECT_TRUE(r.AddUsable(A::Str));
  EXPECT_FALSE(d.UIButton_SubStr->interactable);
  EXPECT_FALSE(d.UIButton_Accept->interactable);

  // The cancel has put everything back, so this one added point is the sole reason for the
  // question on closing.
  ASSERT_TRUE(d.UIButton_AddInt->Click());
  ASSERT_TRUE(d.UIButton_Close->Click());
  EXPECT_TRUE(r.zone().UIRoleRemainPoint.IsOpen()) << "changed: it asks first";
  r.Ok();
  EXPECT_FALSE(r.zone().UIRoleRemainPoint.IsOpen());
}

TEST(UIRoleRemainPointTest, AcceptSendsTheAdditionsAndTheReplyReopensAnOpenDialog) {
  RemainPointReplay r(10);
  UIRoleRemainPoint* d = &r.dialog();
  // Spends all ten points as strength 2, dexterity 1, stamina 3 and intelligence 4. The counts all
  // differ, so two swapped fields would show in the payload, where intelligence comes before
  // dexterity, unlike in the Accept event.
  for (auto* button : {&d->UIButton_AddStr, &d->UIButton_AddStr, &d->UIButton_AddDex, &d->UIButton_AddSta,
                       &d->UIButton_AddSta, &d->UIButton_AddSta, &d->UIButton_AddInt, &d->UIButton_AddInt,
                       &d->UIButton_AddInt, &d->UIButton_AddInt})
    ASSERT_TRUE((*button)->Click());
  ASSERT_TRUE(d->UIButton_Accept->Click());
  EXPECT_TRUE(r.w.sent.empty()) << "not before OK";
  r.Ok();
  ASSERT_EQ(r.w.SentOf(CMD_SPR_EXECUTERECOMMENDPROPADDPOINT).size(), 1u);
  // Role 1, strength 2, intelligence 4, dexterity 1, constitution (stamina) 3.
  EXPECT_EQ(r.w.SentOf(CMD_SPR_EXECUTERECOMMENDPROPADDPOINT)[0].payload,
            std::string("\x08\x01\x10\x02\x18\x04\x20\x01\x28\x03", 10));
  EXPECT_EQ(&r.dialog(), d) << "it stays open for the reply";

  r.Receive(CMD_SPR_EXECUTERECOMMENDPROPADDPOINT, "0:-1");
  EXPECT_EQ(r.Notifications().back(), "Cộng điểm tiềm năng thất bại!");
  EXPECT_EQ(&r.dialog(), d);
  // The pending 10 + 2 survives the failure, so the player can try again without spreading the
  // points anew.
  EXPECT_EQ(d->UIText_Str->text(), "12") << "a failure leaves it as it was";

  r.Receive(CMD_SPR_EXECUTERECOMMENDPROPADDPOINT, "0:1");
  EXPECT_EQ(r.Notifications().back(), "Cộng điểm tiềm năng thành công!");
  ASSERT_TRUE(r.zone().UIRoleRemainPoint.IsOpen());
  // From here d serves only as an address to compare with; the dialog it pointed to has been
  // replaced and must not be used through it.
  EXPECT_NE(&r.dialog(), d) << "reopened";
  // This reply carries no attributes, so the new dialog starts from the values of the first
  // attributes reply: strength 10 and 10 free points.
  EXPECT_EQ(r.dialog().UIText_Str->text(), "10") << "from the window's record";
  EXPECT_EQ(r.dialog().UIText_RemainPoint->text(), "10");

  r.zone().CloseUIRoleRemainPoint();
  r.Receive(CMD_SPR_EXECUTERECOMMENDPROPADDPOINT, "0:1");
  EXPECT_FALSE(r.zone().UIRoleRemainPoint.IsOpen()) << "a closed dialog is not opened by the reply";
}

}  // namespace
}  // namespace game
