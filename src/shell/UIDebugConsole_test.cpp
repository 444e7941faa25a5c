/*
 * Checks the tags RBGlobal puts on console lines, and the console's line limit, zoom and removal.
 * Lines are written through RBGlobal without passing a console, so these tests also cover the
 * static instance linking the two. Loop steps let Start, the delayed rebuild and destruction run.
 */
#include "shell/UIDebugConsole.h"

#include <gtest/gtest.h>

#include "engine/TestLoop.h"
#include "shell/RBGlobal.h"

namespace game {
namespace {

using Kind = RBGlobal::DebugConsoleLogType;

TEST(RBGlobalTest, ConsoleLinesCarryTheirKindsTag) {
  struct Case {
    Kind kind;
    const char* line;
  } cases[] = {
      {Kind::Log, "<b><color=#dedede>[LOG]</color></b> x"},
      {Kind::Success, "<b><color=#7eff2e>[SUCCESS]</color></b> x"},
      {Kind::Info, "<b><color=#70c1ff>[INFO]</color></b> x"},
      {Kind::Warning, "<b><color=#ff1f1f>[ERROR]</color></b> x"},
      {Kind::Error, "<b><color=#ffea70>[ERROR]</color></b> x"},
      {Kind::Exception, "<b><color=#ffb92e>[EXCEPTION]</color></b> x"},
  };
  for (const auto& c : cases) EXPECT_EQ(RBGlobal::DebugConsoleLine(c.kind, "x"), c.line);
}

struct ConsoleTest : ::testing::Test {
  engine::TestLoop loop;
  // An engaged zoom text, even an empty one, keeps the console; without it Start removes the
  // object. The values are set before the first step because Start records size and position as
  // the normal ones.
  UIDebugConsole* Make(bool withZoomText) {
    auto* c = loop.scene().CreateObject("console")->AddComponent<UIDebugConsole>();
    if (withZoomText) c->UIText_ButtonZoom = "";
    c->Size = {300, 200};
    c->Position = {10, 20};
    c->MaxSize = {800, 600};
    return c;
  }
};

TEST_F(ConsoleTest, KeepsTheNewestLinesUpToItsCapacity) {
  UIDebugConsole* c = Make(true);
  loop.Step();
  // One line more than the default capacity of 50: adding "51" drops "1", which leaves "2" at the
  // front.
  for (int i = 1; i <= 51; ++i) RBGlobal::WriteDebugConsoleLog(Kind::Log, std::to_string(i));
  ASSERT_EQ(c->Lines().size(), 50u);
  EXPECT_EQ(c->Lines().front(), RBGlobal::DebugConsoleLine(Kind::Log, "2"));
  EXPECT_EQ(c->Lines().back(), RBGlobal::DebugConsoleLine(Kind::Log, "51"));
  EXPECT_TRUE(c->LayoutRebuildPending());
  loop.Step();
  EXPECT_FALSE(c->LayoutRebuildPending());
  EXPECT_EQ(c->LayoutRebuilds(), 1);
  c->OnClickClear();
  EXPECT_TRUE(c->Lines().empty());
}

TEST_F(ConsoleTest, ZoomTogglesSizeAndTextAndRestoresPosition) {
  UIDebugConsole* c = Make(true);
  loop.Step();
  EXPECT_EQ(*c->UIText_ButtonZoom, "Phóng to");
  // Moved after Start, so the check can tell the recorded {10, 20} from the current position.
  c->Position = {99, 99};
  c->OnClickZoom();
  EXPECT_TRUE(c->Maximized);
  EXPECT_EQ(*c->UIText_ButtonZoom, "Thu nhỏ");
  EXPECT_EQ(c->Size, (engine::Vector2{800, 600}));
  EXPECT_EQ(c->Position, (engine::Vector2{10, 20}));
  c->OnClickZoom();
  EXPECT_FALSE(c->Maximized);
  EXPECT_EQ(*c->UIText_ButtonZoom, "Phóng to");
  EXPECT_EQ(c->Size, (engine::Vector2{300, 200}));
}

TEST_F(ConsoleTest, WithoutAZoomTextOrOnCloseItGoesAway) {
  Make(false);
  loop.Step();
  EXPECT_EQ(UIDebugConsole::Instance(), nullptr);
  EXPECT_NO_THROW(RBGlobal::WriteDebugConsoleLog(Kind::Info, "nobody listens"));
  EXPECT_EQ(loop.scene().Find("console"), nullptr);

  UIDebugConsole* c = Make(true);
  loop.Step();
  EXPECT_EQ(UIDebugConsole::Instance(), c);
  c->OnClickClose();
  // The instance is cleared at once, while the object itself is looked for after the step that
  // runs its destruction.
  EXPECT_EQ(UIDebugConsole::Instance(), nullptr);
  loop.Step();
  EXPECT_EQ(loop.scene().Find("console"), nullptr);
}

}  // namespace
}  // namespace game
