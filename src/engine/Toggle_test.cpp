/*
 * Drives toggles in one group and records their events in order, to check that one at most is on,
 * whichever way members switch, join, leave or are destroyed.
 */
#include "engine/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TestLoop.h"

namespace engine {
namespace {

struct ToggleTest : ::testing::Test {
  TestLoop loop;
  ToggleGroup* group = loop.scene().CreateObject("Slots")->AddComponent<ToggleGroup>();
  std::vector<std::string> seen;
  Toggle* Make(const char* name) {
    auto* t = loop.scene().CreateObject(name, &group->gameObject())->AddComponent<Toggle>();
    // Records "a+" for on and "a-" for off. Subscribed before the toggle joins, so a change caused
    // by joining would be recorded too.
    t->onValueChanged.Subscribe([this, name](bool on) { seen.push_back(std::string(name) + (on ? "+" : "-")); });
    t->SetGroup(group);
    return t;
  }
};

TEST_F(ToggleTest, OneOnAtATimeThePreviousReportedOffFirst) {
  Toggle* a = Make("a");
  Toggle* b = Make("b");
  a->SetIsOn(true);
  b->SetIsOn(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"a+", "a-", "b+"}));
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b});
  // Without switch-off the last one stays on; a press on it does nothing visible.
  b->SetIsOn(false);
  // Click returns true because the press was accepted, though the group refuses the change.
  EXPECT_TRUE(b->Click());
  EXPECT_TRUE(b->isOn());
  group->allowSwitchOff = true;
  EXPECT_TRUE(b->Click());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, JoiningOnLeavingAndDestroyedMembersKeepTheGroupExclusive) {
  Toggle* a = Make("a");
  a->SetIsOn(true);
  auto* lone = loop.scene().CreateObject("c")->AddComponent<Toggle>();
  lone->SetIsOn(true);
  lone->SetGroup(group);  // joins on: the member that was on goes off
  EXPECT_FALSE(a->isOn());
  lone->SetGroup(nullptr);
  a->SetIsOn(true);
  EXPECT_TRUE(lone->isOn());  // no longer in the group
  Destroy(&a->gameObject());
  // The member was on when it was destroyed; after a frame its handle must no longer count.
  loop.Step();
  EXPECT_TRUE(group->ActiveToggles().empty());
  Toggle* b = Make("b");
  b->SetIsOn(true);
  group->SetAllTogglesOff();
  EXPECT_FALSE(b->isOn());
  b->interactable = false;
  EXPECT_FALSE(b->Click());
}

}  // namespace
}  // namespace engine
