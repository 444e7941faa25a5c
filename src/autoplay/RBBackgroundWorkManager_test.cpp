#include "autoplay/RBBackgroundWorkManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "autoplay/RBSystemSetting.h"
#include "world/GScene.h"
#include "world/SceneTestSupport.h"
#include "world/objects/Character.h"
#include "world/objects/CharacterAnimation2D.h"
#include "world/objects/GSprite.h"
#include "world/objects/Monster.h"
#include "world/objects/MonsterAnimation2D.h"

namespace game {
namespace {

// The leader, players 7, 8 and 9, monsters 20 and 21 on the sample map; every view shown.
struct SysSetCrowd {
  testing::SceneWorld w;
  std::vector<std::shared_ptr<GSprite>> others, monsters;

  SysSetCrowd() {
    w.LoadMap();
    for (int id : {7, 8, 9}) w.scene().ToLoadOtherRole(w.Other(id), 400 + 20 * id, 500, 0, 1);
    for (int id : {20, 21}) w.scene().ToLoadMonster(w.Monster(id), 300, 200 + 10 * id, 0);
    w.Step(20);  // the scene loads its waiting objects a few a frame
    for (int id : {7, 8, 9}) others.push_back(w.scene().FindSprite(std::int64_t{id}));
    for (int id : {20, 21}) monsters.push_back(w.scene().FindSprite(std::int64_t{id}));
    for (const auto& s : others) EXPECT_TRUE(s && s->ComponentCharacter());
    for (const auto& s : monsters) EXPECT_TRUE(s && s->ComponentMonster());
  }
  static bool Hidden(const std::shared_ptr<GSprite>& sprite) {
    if (!sprite) return false;
    if (auto* view = dynamic_cast<Character*>(sprite->ComponentCharacter())) return view->animation->IsPausing;
    if (auto* view = dynamic_cast<Monster*>(sprite->ComponentMonster())) return view->animation->IsPausing;
    return false;
  }
  // The objects whose views took the hide settings: the leader first, then players and monsters.
  std::vector<bool> HiddenNow() {
    std::vector<bool> hidden = {Hidden(w.scene().GetLeader())};
    for (const auto& s : others) hidden.push_back(Hidden(s));
    for (const auto& s : monsters) hidden.push_back(Hidden(s));
    return hidden;
  }
  static void HideEverything() {
    RBSystemSetting::SetHideRole(true);
    RBSystemSetting::SetHideOtherRole(true);
    RBSystemSetting::SetHideNPC(true);
  }
};

TEST(RBBackgroundWorkManagerTest, ViewsTakeTheSettingsOneAFrameLeaderFirst) {
  SysSetCrowd c;
  ASSERT_EQ(c.HiddenNow(), std::vector<bool>(6, false));
  RBBackgroundWorkManager* manager = RBBackgroundWorkManager::Instance();
  ASSERT_NE(manager, nullptr);
  SysSetCrowd::HideEverything();
  RBSystemSetting::Apply();
  // Five objects besides the leader: six views over six frames, the first one at once.
  std::vector<bool> expected(6, false);
  for (std::size_t frame = 0; frame < 6; ++frame) {
    expected[frame] = true;
    EXPECT_EQ(c.HiddenNow(), expected) << "frame " << frame;
    EXPECT_TRUE(manager->Running());
    c.w.Step();
  }
  EXPECT_FALSE(manager->Running());
}

TEST(RBBackgroundWorkManagerTest, ANewPassStopsTheOldOneAndARemovedObjectCostsNoFrame) {
  SysSetCrowd c;
  RBBackgroundWorkManager* manager = RBBackgroundWorkManager::Instance();
  ASSERT_NE(manager, nullptr);
  SysSetCrowd::HideEverything();
  manager->ExecuteSystemSetting();
  c.w.Step();
  EXPECT_EQ(c.HiddenNow(), (std::vector<bool>{true, true, false, false, false, false}));

  // A second pass starts over from the leader; player 9 leaves after it took its list.
  manager->ExecuteSystemSetting();
  c.others[2].reset();
  c.w.scene().ServerRoleLeave(9);
  c.w.Step();  // player 7 again; the first pass would have reached player 8
  EXPECT_EQ(c.HiddenNow(), (std::vector<bool>{true, true, false, false, false, false}));
  c.w.Step();
  EXPECT_EQ(c.HiddenNow(), (std::vector<bool>{true, true, true, false, false, false}));
  c.w.Step();  // 9 skipped: monster 20 in the frame that would have been 9's
  EXPECT_EQ(c.HiddenNow(), (std::vector<bool>{true, true, true, false, true, false}));
  c.w.Step();
  EXPECT_EQ(c.HiddenNow(), (std::vector<bool>{true, true, true, false, true, true}));
  EXPECT_TRUE(manager->Running());
  c.w.Step();
  EXPECT_FALSE(manager->Running());
}

}  // namespace
}  // namespace game
