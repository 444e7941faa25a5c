#include "ui/core/UIToggleSprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/TestLoop.h"
#include "engine/Toggle.h"

namespace game {
namespace {

// Reports every change once, nothing for a state it already has, and an on-state it starts
// with one frame after it starts.
TEST(UIToggleSprite, ReportsChangesAndAStartingOnStateOnce) {
  engine::TestLoop loop;
  for (bool startOn : {false, true}) {
    SCOPED_TRACE(startOn);
    engine::SceneObject* object = loop.scene().CreateObject("toggle");
    auto* toggle = object->AddComponent<engine::Toggle>();
    auto* sprite = object->AddComponent<UIToggleSprite>();
    std::vector<bool> reports;
    sprite->OnSelected = [&reports](bool on) { reports.push_back(on); };
    toggle->SetIsOn(startOn);
    if (startOn) reports.clear();  // the change before the start is not what is tested here
    loop.Steps(3);
    EXPECT_EQ(reports, startOn ? std::vector<bool>{true} : std::vector<bool>{});
    reports.clear();
    sprite->SetActive(startOn);
    EXPECT_TRUE(reports.empty());
    sprite->SetActive(!startOn);
    EXPECT_EQ(sprite->Active(), !startOn);
    ASSERT_TRUE(toggle->Click());
    EXPECT_EQ(reports, (std::vector<bool>{!startOn, startOn}));
  }
}

}  // namespace
}  // namespace game
