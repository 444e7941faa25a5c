// A whole fight replayed through the router into the scene: the stand-in's fight script, checked
// after each of its items.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/Loader.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/TestSupport.h"
#include "net/handlers/ReplayTestSupport.h"
#include "shell/RBGlobal.h"
#include "shell/RBResourceManager.h"
#include "shell/RBUIElementPoolManager.h"
#include "shell/SampleDataTestSupport.h"
#include "ui/core/UIFlyingText.h"
#include "world/combat/SkillManager.h"

#ifndef CLIENT_DEVSERVER_SCRIPTS
#error "CLIENT_DEVSERVER_SCRIPTS (the stand-in's scripts) comes from tools/devserver/CMakeLists.txt"
#endif

namespace game {
namespace {

using namespace game::testing;

// The leader on the sample map with the sample skills, bullets and state effects, the flying texts
// and a resource cache for the pictures.
struct FightReplay : Replay {
  FightReplay() {
    WithCanvas();
    w.loop.scene().CreateObject("RBResourceManager")->AddComponent<RBResourceManager>();
    for (auto [file, reader] : {std::pair{"StateEffect.xml", &Loader::LoadEffects},
                                {"BulletActionSet.xml", &Loader::LoadBulletActionSetXML},
                                {"BulletConfig.xml", &Loader::LoadBulletConfig},
                                {"SkillData.xml", &Loader::LoadSkillData}}) {
      // An ASSERT returns from its function and cannot be used in a constructor, so a file that
      // fails to load marks the test as failed and the setup still goes on.
      EXPECT_TRUE(testsupport::LoadSampleConfigFile(file, reader));
    }
    RegisterFlyingTextTemplates();
    auto* elements = w.loop.scene().CreateObject("UIPool")->AddComponent<RBUIElementPoolManager>();
    elements->Models = FlyingTextPoolModels();
    elements->MaxSpawnEachFrame = -1;
    w.LoadMap();
    engine::SceneObject* eye = w.loop.scene().CreateObject("MainCamera");
    eye->transform().localPosition = {200, 200, -10};
    eye->AddComponent<engine::Camera>();
    SkillManager::Refresh();  // the map's sweep
    w.Step(5);
  }
  // One row for each flying text on show, as object name, bar and text, in child order. Destroyed
  // and inactive objects are passed over, so a text that has ended is not counted.
  std::vector<std::string> Texts() const {
    std::vector<std::string> shown;
    for (engine::Transform* child : canvas->UnderLayUIRoot->transform().children()) {
      engine::SceneObject& o = child->gameObject();
      auto* text = o.GetComponent<UIFlyingText>();
      if (text && !o.destroyed() && o.activeSelf()) shown.push_back(o.name() + "|" + text->Text());
    }
    return shown;
  }
  // Captures the scene afresh on each call and counts the items whose object name contains the
  // given text anywhere, so "Bullet" also matches longer names.
  static int Drawn(const std::string& object) {
    int n = 0;
    const engine::DrawList list = engine::DrawList::Capture(engine::Application::Current()->scene());
    for (const engine::DrawItem& item : list.items()) {
      if (item.object.find(object) != std::string::npos) ++n;
    }
    return n;
  }
};

TEST(FightReplayTest, TheStandInsFightPlaysThroughTheRouterIntoTheScene) {
  FightReplay f;
  const nlohmann::json script =
      nlohmann::json::parse(engine::ReadWholeFile(std::filesystem::path(CLIENT_DEVSERVER_SCRIPTS) / "fight.json"));
  ASSERT_TRUE(script.is_array());
  std::shared_ptr<GSprite> wolf;
  // Plays the items from up to but not including to, each wrapped in an array of its own. The wolf
  // is looked up after the items have run and then kept, so the later checks look at the same
  // sprite even once it is dead.
  auto run = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) f.Run("[" + script.at(i).dump() + "]");
    if (!wolf) wolf = f.w.scene().FindSprite(std::int64_t{8});
  };
  // Read anew at each call; at() throws if monster 8 has no record, so a lost record cannot pass
  // for 0.
  auto hp = [] { return Global::Data->SystemMonsters.at(8)->hp(); };

  run(0, 2);  // the wolf arrives
  ASSERT_TRUE(wolf);
  // Set by hand, so that finding it false afterwards shows the cast cleared it.
  SkillManager::IsWaitingToUseSkill = true;
  run(2, 3);  // the leader casts
  EXPECT_FALSE(SkillManager::IsWaitingToUseSkill);
  EXPECT_FALSE(RBGlobal::FinishedUseSkillAction()) << "the cast's time runs";

  run(3, 5);  // a bullet flies toward the wolf
  EXPECT_TRUE(SkillManager::bullets.contains(1));
  EXPECT_GE(FightReplay::Drawn("Bullet"), 1) << "its picture is drawn";

  run(5, 10);  // explosion, buff, drag, trap
  EXPECT_TRUE(SkillManager::explodeEffects.contains(&wolf->ComponentMonster()->gameObject()));
  EXPECT_TRUE(wolf->Buffs.contains(3));
  EXPECT_TRUE(SkillManager::bullets.contains(50)) << "the trap";

  run(10, 12);  // a hit, and time for the flights
  EXPECT_EQ(hp(), 40);
  EXPECT_FALSE(SkillManager::bullets.contains(1)) << "the bullet arrived";
  EXPECT_EQ(wolf->PosX(), 350) << "dragged";
  // The whole list is compared, so a second text for the same hit would fail here too.
  EXPECT_EQ(f.Texts(), std::vector<std::string>{"UITextLeaderDamage|60"});

  run(12, 13);  // the trap goes
  EXPECT_FALSE(SkillManager::bullets.contains(50));

  // The end is the script's size, so items appended to the script also run in this step.
  run(13, script.size());  // the last hit kills
  // The last text says 45 while 40 were left, yet hp reads 0 and not -5.
  EXPECT_EQ(hp(), 0);
  EXPECT_TRUE(wolf->IsDeath);
  // The first hit's text is still up when the second arrives, and the older one stays in front.
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{"UITextLeaderDamage|60", "UITextLeaderDamageCrit|45"}));
}

}  // namespace
}  // namespace game
