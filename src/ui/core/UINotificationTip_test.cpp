/*
 * Posts lines through RBGlobal::AddNotification and compares the tip's list with what should be
 * left after a limit change, after a fade, and with a line template that does not exist.
 */
#include "ui/core/UINotificationTip.h"

#include <gtest/gtest.h>

#include "engine/TestSupport.h"
#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// Setting a limit trims to one below it. With limit 2 and four lines, only "4" is kept; "a" then
// fits beside it, and "b" pushes "4" out, leaving "a" and "b".
TEST_F(PopupTest, NotificationLimitsKeepTheNewestLines) {
  struct Case {
    std::int32_t limit;
    Lines before;    // posted under the default limit of 4
    Lines kept;      // once the limit is set
    Lines afterTwo;  // then "a" and "b" posted
  } cases[] = {
      {4, {"1", "2", "3", "4"}, {"2", "3", "4"}, {"3", "4", "a", "b"}},  // at the limit: one goes
      {2, {"1", "2", "3", "4"}, {"4"}, {"a", "b"}},
      {0, {"1", "2"}, {}, {"b"}},  // below 1 counts as 1
  };
  UINotificationTip& tip = *canvas->UINotificationTip;
  for (const Case& c : cases) {
    tip.SetMaxCapacity(4);
    // A limit of 1 empties the list, which gives each row a fresh start before the default limit
    // returns.
    tip.SetMaxCapacity(1);
    loop.Step(0.01f);
    tip.SetMaxCapacity(4);
    for (const std::string& text : c.before) RBGlobal::AddNotification(text);
    tip.SetMaxCapacity(c.limit);
    EXPECT_EQ(Notifications(), c.kept) << "limit " << c.limit;
    EXPECT_EQ(tip.MaxCapacity(), std::max(1, c.limit));
    for (const char* text : {"a", "b"}) RBGlobal::AddNotification(text);
    EXPECT_EQ(Notifications(), c.afterTwo) << "limit " << c.limit;
  }
}

TEST_F(PopupTest, AFadedLineLeavesTheListSoNoOtherGoesEarly) {
  RBGlobal::AddNotification("x");
  // "x" is 1.5 s old when the others are posted, so it fades out well before them.
  loop.Steps(6, 0.25f);
  for (const char* text : {"y", "z", ""}) RBGlobal::AddNotification(text);
  EXPECT_EQ(Notifications(), (Lines{"x", "y", "z", ""})) << "an empty text still makes a line";
  loop.Steps(8, 0.25f);  // "x" has waited 2 s and faded for 1 s
  EXPECT_EQ(Notifications(), (Lines{"y", "z", ""}));
  RBGlobal::AddNotification("w");
  // Four lines fit only because "x" has left the list; if it still counted, "w" would have pushed
  // out "y".
  EXPECT_EQ(Notifications(), (Lines{"y", "z", "", "w"}));
  loop.Step();
  // The scene must agree with the list: the faded line's object is gone too.
  EXPECT_EQ(canvas->UINotificationTip->gameObject().transform().childCount(), 4u);
}

TEST_F(PopupTest, AMissingLineTemplateIsAnErrorNamingItAndNoLine) {
  engine::CapturedLog log("tip");
  canvas->UINotificationTip->LineTemplate = "Talvor/Templates/UINew/MainGame/NoSuchLine";
  RBGlobal::AddNotification("x");
  EXPECT_TRUE(Notifications().empty());
  EXPECT_NE(log.Text("Error").find("MainGame/NoSuchLine"), std::string::npos);
}

}  // namespace
}  // namespace game
