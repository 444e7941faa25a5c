/*
 * Checks the animator and its name and sound lookups against a test world with a wolf, a bandit
 * and a tiger model. Most cases start a request, move the world's clock in fixed steps and compare
 * the drawn picture, written as archive:picture, with the expected one. Others read hook counters,
 * archive reference counts, the log or the audible sources. The manager is a singleton, so a test
 * that fills its sound table has to clear it again.
 */
#include "world/objects/MonsterAnimation2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/AudioPlayer.h"
#include "engine/AudioSource.h"
#include "engine/SpriteRenderer.h"
#include "world/GTeleport.h"
#include "world/objects/MonsterAnimationManager.h"
#include "world/objects/MonsterTestSupport.h"

namespace game {
namespace {

using Enum::Direction;
using Enum::MonsterActionType;

// The members are initialised in order: world must come first because view is made from it, and
// animator and body are taken from view.
struct MonsterAnimation2DTest : ::testing::Test {
  testing::MonsterWorld world;

  // The wolf's view, its animator and renderer.
  Monster* view = world.View(GSpriteTypes::Monster, "monster_wolf");
  MonsterAnimation2D* animator = view->animation.get();
  engine::SpriteRenderer* body = view->bodySpriteRenderer.get();

  // Starts the request on the animator itself, with no wait between cycles and always from the
  // first frame.
  void Play(MonsterActionType action, Direction dir, float duration, int repeat, std::function<void()> done = nullptr) {
    animator->StartSequence(animator->DoActionAsync(action, dir, duration, repeat, 0, false, std::move(done)));
  }
  std::string Drawn() { return world.Drawn(view->gameObject()); }
  // An archive that the cache doesn't list counts as 0, so callers needn't tell "released" from
  // "never loaded".
  int References(const std::string& archive) {
    auto it = world.cache->Cache_Archives.find(archive);
    return it == world.cache->Cache_Archives.end() ? 0 : it->second.ReferenceCount;
  }
};

// Checks each action's long name, short name and sound in one table. The sounds all differ, so a
// swapped field shows up, while the attack pair and the run pair share their picture names. The
// value 9 stands outside the handled actions and must give empty names.
TEST(MonsterAnimationManagerTest, ActionAndSoundNames) {
  MonsterAnimationManager& manager = MonsterAnimationManager::Instance();
  manager.Sounds["wolf"] = {"wolf", "fight", "stand", "run", "wound", "die", "bite", "crit"};
  struct Case {
    MonsterActionType action;
    const char *normal, *shortName, *sound;
  } cases[] = {
      {MonsterActionType::None, "", "", ""},
      {MonsterActionType::FightStand, "FightStand", "Stand", "fight"},
      {MonsterActionType::NormalStand, "NormalStand1", "Stand", "stand"},
      {MonsterActionType::Wound, "Wound", "Hurt", "wound"},
      {MonsterActionType::Run, "NormalRun", "Run", "run"},
      {MonsterActionType::NormalAttack, "Attack1", "Attack", "bite"},
      {MonsterActionType::CritAttack, "Attack1", "Attack", "crit"},
      {MonsterActionType::Die, "Die", "Die", "die"},
      {MonsterActionType::RunAttack, "NormalRun", "Run", "run"},
      {static_cast<MonsterActionType>(9), "", "", ""},
  };
  for (const Case& c : cases) {
    int n = static_cast<int>(c.action);
    EXPECT_EQ(MonsterAnimationManager::GetActionName(c.action, false), c.normal) << n;
    EXPECT_EQ(MonsterAnimationManager::GetActionName(c.action, true), c.shortName) << n;
    EXPECT_EQ(manager.GetSoundNameByActionType("wolf", c.action), c.sound) << n;
    // An empty id and an id without an entry must both give no sound rather than fail.
    EXPECT_EQ(manager.GetSoundNameByActionType("", c.action), "") << n;
    EXPECT_EQ(manager.GetSoundNameByActionType("tiger", c.action), "") << n;
  }
  EXPECT_EQ(MonsterAnimationManager::SoundAssetName("soi_gam.wav"), "soi_gam");
  EXPECT_EQ(MonsterAnimationManager::SoundAssetName("ho.mp3"), "ho");
  // Later tests use the same manager instance and must not find this entry.
  manager.Sounds.clear();
}

// The model of every monster and NPC template of the sample (a later template of an id replacing
// the earlier, as the game loads them) and the gates' model have a set for each action a monster
// view can play, in each facing the model draws.
TEST(MonsterAnimationManagerTest, EveryModelOfTheSampleTemplatesAndTheGatesHasASetForEveryAction) {
  namespace fs = std::filesystem;
  testing::MonsterWorld world;  // the sample's monster catalogue
  ASSERT_TRUE(testsupport::LoadSampleConfigFile("Monster.xml", &Loader::LoadMonsters));
  ASSERT_TRUE(testsupport::LoadSampleConfigFile("Npc.xml", &Loader::LoadNPCs));
  std::vector<std::string> models{GTeleport::kDefaultResID};
  for (const auto& [id, monster] : Loader::ListMonsters) models.push_back(monster.ResID);
  // Without a minimum, a template file that loaded almost nothing would let the test pass with
  // hardly a model checked.
  ASSERT_GE(models.size(), 7u);
  const fs::path data = fs::path(CLIENT_SAMPLE_DATA) / "Data";
  std::vector<std::string> missing;
  for (const std::string& model : models) {
    for (int type = 1; type <= static_cast<int>(MonsterActionType::RunAttack); ++type)
      for (int dir = 0; dir < 8; ++dir) {
        std::string archive, asset;
        ASSERT_TRUE(MonsterAnimationManager::SetName(model, static_cast<MonsterActionType>(type),
                                                     static_cast<Direction>(dir), archive, asset))
            << model << " " << type;
        // Collected rather than asserted on the spot, so one run reports every missing archive.
        if (!fs::is_regular_file(data / archive)) missing.push_back(archive);
      }
  }
  // A model without a set per direction names the same archive for all eight, and short names map
  // both stands to one. Sorting first puts the duplicates side by side, as unique needs.
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  EXPECT_EQ(missing, std::vector<std::string>{});
}

// Twelve frames are enough to tell the two orders apart: by name, NormalRun_10 would come straight
// after NormalRun_1.
TEST_F(MonsterAnimation2DTest, FramesPlayInFrameNumberOrderNotInNameOrder) {
  Play(MonsterActionType::Run, Direction::DOWN, 1.5f, 0);  // twelve frames of 0.125 s
  std::vector<std::string> shown, expected;
  for (int i = 0; i < 12; ++i) {
    // The first reading is taken before any step, so frame 0 must be drawn as soon as the request
    // is started.
    shown.push_back(Drawn());
    expected.push_back("Resources/Monster/monster_wolf/NormalRun_0.rpk:NormalRun_" + std::to_string(i));
    world.Step(0.125f);
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(MonsterAnimation2DTest, APictureWithoutANumberIsLeftOutWithAWarning) {
  std::vector<std::shared_ptr<engine::Sprite>> owned;
  SubAssetMap set;
  // Three names have usable numbers. The others lack an underscore, have a letter after it, or
  // have nothing after it.
  for (const char* name : {"Run_10", "Run", "Run_2", "Run_x1", "Run_", "Run_1"}) {
    owned.push_back(std::make_shared<engine::Sprite>(name, nullptr, engine::PixelRect{0, 0, 1, 1}, 0.5f, 0.f));
    set[name] = engine::AssetHandle<engine::Asset>(owned.back());
  }
  std::vector<std::string> names;
  for (const auto& frame : MonsterAnimation2D::FramesInOrder(set, "m/Run.rpk")) names.push_back(frame->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Run_1", "Run_2", "Run_10"}));
  std::string warnings = world.log.Text("Warning");
  // The closing quote is part of the searched text, so "Run" can't be found inside the warning for
  // "Run_x1".
  for (const char* skipped : {"\"Run\" of m/Run.rpk", "\"Run_x1\" of m/Run.rpk", "\"Run_\" of m/Run.rpk"})
    EXPECT_NE(warnings.find(skipped), std::string::npos) << skipped << "\n" << warnings;
}

// The bandit's one archive must serve all eight directions with flipX off, while the wolf, asked
// for the same action, must switch to the archive numbered after each direction.
TEST_F(MonsterAnimation2DTest, AModelWithoutASetPerDirectionShowsTheSamePicturesInEveryDirectionUnmirrored) {
  Monster* bandit = world.View(GSpriteTypes::Monster, "monster_bandit");
  MonsterAnimation2D* banditAnimator = bandit->animation.get();
  for (int dir = 0; dir < 8; ++dir) {
    auto d = static_cast<Direction>(dir);
    banditAnimator->StartSequence(banditAnimator->DoActionAsync(MonsterActionType::NormalStand, d, 1, 0, 0, false, {}));
    Play(MonsterActionType::NormalStand, d, 1, 0);
    world.Step();
    EXPECT_EQ(world.Drawn(bandit->gameObject()), "Resources/Monster/monster_bandit/Stand.rpk:Stand_0") << dir;
    EXPECT_FALSE(bandit->bodySpriteRenderer->flipX) << dir;
    EXPECT_EQ(Drawn(), "Resources/Monster/monster_wolf/NormalStand1_" + std::to_string(dir) + ".rpk:NormalStand1_0")
        << dir;
  }
}

TEST_F(MonsterAnimation2DTest, DeathPlaysOnceAndStaysOnItsLastFrameWhileAnAttackCyclesOn) {
  int deaths = 0, cycles = 0;
  animator->OnCycleCompleted = [&] { ++cycles; };
  Play(MonsterActionType::Die, Direction::DOWN, 0.5f, 0, [&] { ++deaths; });
  // 40 steps of 0.05 s make 2 s, four times the action's length, so a second death cycle or
  // callback would have time to appear.
  world.Step(0.05f, 40);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(cycles, 1);
  EXPECT_FALSE(animator->IsPlaying);
  EXPECT_EQ(Drawn(), "Resources/Monster/monster_wolf/Die_0.rpk:Die_5");

  int attacks = 0;
  cycles = 0;
  // This repeat count is above the point where DoPlay's counter wraps, so the action never ends by
  // itself and the callback must stay unused.
  Play(MonsterActionType::NormalAttack, Direction::DOWN, 0.5f, 2147483647, [&] { ++attacks; });
  world.Step(0.05f, 60);  // some five cycles
  // Three seconds would hold six cycles of 0.5 s, but each repeat also waits a frame, so the check
  // asks for just four.
  EXPECT_GE(cycles, 4);
  EXPECT_EQ(attacks, 0);
  EXPECT_TRUE(animator->IsPlaying);
}

// The frame loop polls once a frame while paused. Its delay has long run out by the time of
// Resume, so a single step is enough to move from frame 3 to frame 4.
TEST_F(MonsterAnimation2DTest, PauseFreezesTheFrameAndResumeGoesOn) {
  int pauses = 0, resumes = 0;
  animator->OnPause = [&] { ++pauses; };
  animator->OnResume = [&] { ++resumes; };
  Play(MonsterActionType::Run, Direction::DOWN, 1.5f, 0);
  world.Step(0.125f, 3);
  animator->Pause();
  std::string frozen = Drawn();
  EXPECT_EQ(frozen, "Resources/Monster/monster_wolf/NormalRun_0.rpk:NormalRun_3");
  world.Step(0.125f, 5);
  EXPECT_EQ(Drawn(), frozen);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(resumes, 0);
  animator->Resume();
  world.Step(0.125f);
  EXPECT_EQ(Drawn(), "Resources/Monster/monster_wolf/NormalRun_0.rpk:NormalRun_4");
  EXPECT_EQ(resumes, 1);
}

TEST_F(MonsterAnimation2DTest, EachRequestGivesBackTheOneArchiveReferenceItTook) {
  const std::string stand0 = "Resources/Monster/monster_wolf/NormalStand1_0.rpk";
  // Twenty requests go round the eight directions more than twice, so archives that were already
  // released are taken again.
  for (int i = 0; i < 20; ++i) {
    Play(MonsterActionType::NormalStand, static_cast<Direction>(i % 8), 1, 2147483647);
    world.Step();
    int held = 0;
    // Summing over all directions also catches a reference left behind on an earlier one, which a
    // look at the current archive would miss.
    for (int dir = 0; dir < 8; ++dir)
      held += References("Resources/Monster/monster_wolf/NormalStand1_" + std::to_string(dir) + ".rpk");
    EXPECT_EQ(held, 1) << i;
  }
  // Deactivating runs OnDisable, which must give back the last reference although no further
  // request follows.
  view->gameObject().SetActive(false);
  for (int dir = 0; dir < 8; ++dir)
    EXPECT_EQ(References("Resources/Monster/monster_wolf/NormalStand1_" + std::to_string(dir) + ".rpk"), 0) << dir;
  EXPECT_EQ(References(stand0), 0);
}

// The tiger's archive name can be formed but its set can't be loaded. DoPlay then logs an error
// and calls back, so a caller waiting for the end of the action isn't left hanging.
TEST_F(MonsterAnimation2DTest, AMissingArchiveLeavesTheModelBlankWithOneErrorLineAndALaterRequestRetries) {
  Monster* tiger = world.View(GSpriteTypes::Monster, "monster_tiger");
  MonsterAnimation2D* tigerAnimator = tiger->animation.get();
  int done = 0;
  tigerAnimator->StartSequence(
      tigerAnimator->DoActionAsync(MonsterActionType::NormalStand, Direction::DOWN, 1, 0, 0, false, [&] { ++done; }));
  world.Step();
  EXPECT_EQ(world.Drawn(tiger->gameObject()), "");
  EXPECT_EQ(done, 1) << "a missing set calls back at once";
  // Counts how often the archive is named in the error log. DoPlay's message names it once, so
  // each failed request adds one.
  auto lines = [&] {
    std::string errors = world.log.Text("Error");
    int n = 0;
    for (std::size_t at = errors.find("monster_tiger/NormalStand1_0.rpk"); at != std::string::npos;
         at = errors.find("monster_tiger/NormalStand1_0.rpk", at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(lines(), 1);
  // The failed load must leave no bundle entry, and the second request below has to fail afresh
  // with its own log line.
  EXPECT_FALSE(world.cache->HasBundle("Resources/Monster/monster_tiger/NormalStand1_0.rpk"));
  tigerAnimator->StartSequence(
      tigerAnimator->DoActionAsync(MonsterActionType::NormalStand, Direction::DOWN, 1, 0, 0, false, [&] { ++done; }));
  world.Step();
  EXPECT_EQ(done, 2);
  EXPECT_EQ(lines(), 2) << "the next request tries again";
}

TEST_F(MonsterAnimation2DTest, TheActionSoundPlaysAtTheFirstFrame) {
  auto* player = view->gameObject().GetComponent<AudioPlayer>();
  ASSERT_NE(player, nullptr);
  int plays = 0;
  player->OnPlay = [&] { ++plays; };
  // One repeat means two cycles, and the sound starts at frame 0 of each. Twelve steps cover 0.6
  // s, enough to get past the first cycle of 0.5 s and into the second.
  Play(MonsterActionType::NormalAttack, Direction::DOWN, 0.5f, 1);
  world.Step(0.05f, 12);
  EXPECT_EQ(plays, 2);
  const std::vector<engine::AudioSource::Heard> heard = engine::AudioSource::Audible();
  // PlaySound stops the player before starting it again, so two plays must leave a single audible
  // source.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].clip, "soi_can");
  EXPECT_EQ(heard[0].source, view->gameObject().GetComponent<engine::AudioSource>());
  EXPECT_FALSE(player->IsRepeat);
}

}  // namespace
}  // namespace game
