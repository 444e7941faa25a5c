// The bullet, explosion and state-effect animators on the sample bullet and effect archives.

#include "world/objects/FrameSetAnimation2D.h"

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/Transform.h"
#include "shell/RBResourceManager.h"
#include "shell/ResetGameState.h"
#include "shell/SampleDataTestSupport.h"
#include "world/objects/BulletAnimation2D.h"
#include "world/objects/BulletAnimationManager.h"
#include "world/objects/BulletExplodeEffectAnimation2D.h"
#include "world/objects/EffectAnimation2D.h"
#include "world/objects/EffectAnimationManager.h"

#ifndef CLIENT_SAMPLE_DATA
#error "CLIENT_SAMPLE_DATA (the packed sample data) comes from data/CMakeLists.txt"
#endif

namespace game {
namespace {

using D16 = Enum::Direction16;
constexpr const char* kBulletSounds = "Resources/Sound/BulletSound.rpk";

// Gives each test a fresh scene with a cache, the sample bullet and effect lists, and one camera.
// Frames are checked as text: Drawn describes what one animator shows now, Film collects that over
// several steps, and Golden builds the lines expected.
struct FrameSetAnimationTest : ::testing::Test {
  // Declared first, so it is built before the loop and the cache and destroyed after them; game
  // state is reset while neither exists.
  struct Restart {
    Restart() { ResetGameState(); }
    ~Restart() { ResetGameState(); }
  } restart;
  // Must precede loop, whose configuration takes this folder's path.
  engine::TempFolder persistent;
  engine::TestLoop loop{Config(persistent.path())};
  engine::CapturedLog log{"frame_sets"};
  engine::SceneObject* root = loop.scene().CreateObject("Scene");
  RBResourceManager* cache = root->AddComponent<RBResourceManager>();

  static engine::ApplicationConfig Config(const std::filesystem::path& persistent) {
    engine::ApplicationConfig c;
    c.persistentDataPath = persistent;
    c.builtInDataPath = CLIENT_SAMPLE_DATA;
    return c;
  }

  FrameSetAnimationTest() {
    EXPECT_TRUE(testsupport::LoadSampleConfigFile("BulletActionSet.xml", Loader::LoadBulletActionSetXML));
    EXPECT_TRUE(testsupport::LoadSampleConfigFile("StateEffect.xml", Loader::LoadEffects));
    auto& sounds = BulletAnimationManager::Instance().Sounds;
    // 101 leaves its middle name empty. The explosion test looks for "hoa_cau_no" in the cache,
    // and the silent fade-out test checks that "bang_tan" is not there.
    sounds[101] = {101, "hoa_cau_bay", "", "hoa_cau_no"};
    sounds[102] = {102, "bang_tien_bay", "bang_tan", "bang_vo"};
    cache->LoadArchive(kBulletSounds, RBResourceCacheType::CachedPermenently);
    // Drawn counts only items seen by "MainCamera"; without this object it would give "-"
    // throughout.
    engine::SceneObject* eye = loop.scene().CreateObject("MainCamera");
    eye->transform().localPosition = {0, 0, -10};
    eye->AddComponent<engine::Camera>();
  }

  template <class A>
  A* Animator(const std::string& name) {
    // The name must be unique within a test, as Drawn finds the animator's picture by it.
    engine::SceneObject* object = loop.scene().CreateObject(name);
    auto* animator = object->AddComponent<A>();
    // FrameLoop skips drawing while Body is empty, so it is set here by hand.
    animator->Body = object->AddComponent<engine::SpriteRenderer>();
    return animator;
  }
  void Step(float dt = 0.125f, int frames = 1) { loop.Steps(frames, dt); }

  // "archive:sprite z" of what the animator's body draws, "-" when nothing.
  std::string Drawn(const FrameSetAnimation2D& animator) {
    const std::string& path = animator.gameObject().name();
    engine::DrawList list = engine::DrawList::Capture(loop.scene());
    for (const engine::DrawItem& item : list.items()) {
      if (item.camera != "MainCamera" || item.object != path) continue;
      std::string archive = item.picture.archive;
      // Cuts up to and including "/Data/", six characters, so that the text does not depend on
      // where the sample data lies.
      if (std::size_t at = archive.rfind("/Data/"); at != std::string::npos) archive.erase(0, at + 6);
      const engine::Vector3& at = animator.Body->transform().localPosition;
      return fmt::format("{0}:{1} ({2},{3},{4:.6f})", archive, item.picture.sprite, at.x, at.y, at.z);
    }
    return "-";
  }
  // What the animator draws at each of `frames` steps of dt, the first before any step.
  std::vector<std::string> Film(const FrameSetAnimation2D& animator, int frames, float dt = 0.125f) {
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      // Taken before the step: entry 0 is the state at time 0, and n entries move the clock by n
      // steps.
      shown.push_back(Drawn(animator));
      Step(dt);
    }
    return shown;
  }
  int References(const std::string& archive) {
    // An archive that is not in the cache counts as 0 references.
    auto it = cache->Cache_Archives.find(archive);
    return it == cache->Cache_Archives.end() ? 0 : it->second.ReferenceCount;
  }
};

std::vector<std::string> Golden(const std::string& archive, const std::string& prefix, int frames, float z,
                                int repeatFrom = -1) {
  std::vector<std::string> lines;
  for (int i = 0; i < frames; ++i) lines.push_back(fmt::format("{0}:{1}{2} (0,0,{3:.6f})", archive, prefix, i, z));
  // A looping play starts over: 8 frames with repeatFrom 0 give nine lines, the last equal to the
  // first.
  if (repeatFrom >= 0) lines.push_back(lines[static_cast<std::size_t>(repeatFrom)]);
  return lines;
}

TEST_F(FrameSetAnimationTest, ABulletDrawnIn16DirectionsShowsItsDirectionsSetFrameByFrame) {
  auto* bullet = Animator<BulletAnimation2D>("Bullet");
  bullet->ResID = 101;
  bullet->AdditionSortingOrder = 5;  // a real division: 5 / 10000 is not 0
  int done = 0, cycles = 0, starts = 0, changes = 0;
  bullet->OnCycleCompleted = [&] { ++cycles; };
  bullet->OnStart = [&] { ++starts; };
  bullet->OnFrameChanging = [&] { ++changes; };
  // 0.75 s over six frames is 0.125 s each, just Film's default step, so the first six entries
  // show one new frame each.
  bullet->DoFlyAsync(D16::Up_Right, 0.75f, false, false, 0, [&] { ++done; });
  std::vector<std::string> expected =
      Golden("Resources/Bullet/hoa_cau/AnimFile2_10.rpk", "AnimFile2_", 6, -(0.0005f + 0.000009f));
  expected.push_back(expected.back());  // the last frame stays once the pass is over
  EXPECT_EQ(Film(*bullet, 7), expected);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(cycles, 1);
  EXPECT_EQ(starts, 1);
  // Raised once per frame shown; the count that finds the end of the pass shows none.
  EXPECT_EQ(changes, 6);
  EXPECT_FALSE(bullet->IsPlaying);
  // One past the last frame, 5: the counter has already moved on when the loop sees that the pass
  // is over.
  EXPECT_EQ(bullet->CurrentFrameID, 6);
  EXPECT_EQ(bullet->LastResID, 101);
}

TEST_F(FrameSetAnimationTest, ABulletWithOneSetShowsItInEveryDirectionAndItsFadeOutEndsWithTheCallback) {
  auto* bullet = Animator<BulletAnimation2D>("Bullet");
  bullet->ResID = 102;
  // Each call replaces the looping play before it and starts again at frame 0, as
  // continueFromCurrentFrame is false.
  for (D16 dir : {D16::Down, D16::Left, D16::Down_Down_Right}) {
    bullet->DoFlyAsync(dir, 0.5f, true, false, 0, {});
    EXPECT_EQ(Film(*bullet, 4), Golden("Resources/Bullet/bang_tien/AnimFile2.rpk", "AnimFile2_", 4, -0.000009f))
        << static_cast<int>(dir);
  }
  int done = 0;
  bullet->DoFadeOutAsync(D16::Up, 0.5f, false, false, 0, [&] { ++done; });
  EXPECT_EQ(Film(*bullet, 4), Golden("Resources/Bullet/bang_tien/AnimFile3.rpk", "AnimFile3_", 4, -0.000009f));
  EXPECT_EQ(done, 1) << "the fourth frame's delay ends the pass";
  EXPECT_TRUE(bullet->FadeOutSound());
}

TEST_F(FrameSetAnimationTest, ARepeatWithoutPauseRestartsAtOnceAndAPauseWaitsBetweenPasses) {
  auto* bullet = Animator<BulletAnimation2D>("Bullet");
  bullet->ResID = 102;
  int cycles = 0, done = 0;
  bullet->OnCycleCompleted = [&] { ++cycles; };
  bullet->DoFlyAsync(D16::Down, 0.5f, true, false, 0, [&] { ++done; });
  const std::string fly = "Resources/Bullet/bang_tien/AnimFile2.rpk";
  std::vector<std::string> twice = Golden(fly, "AnimFile2_", 4, -0.000009f);
  std::vector<std::string> again = twice;
  twice.insert(twice.end(), again.begin(), again.end());
  // Two passes of four frames at 0.125 s each, with no extra entry between frame 3 and frame 0.
  EXPECT_EQ(Film(*bullet, 8), twice);
  // The fourth and the eighth step each end a pass.
  EXPECT_EQ(cycles, 2);
  // A repeating play starts over instead of calling back.
  EXPECT_EQ(done, 0);

  // A pause of 0.375 s between passes keeps the last frame three steps longer.
  auto* paused = Animator<BulletAnimation2D>("Paused");
  paused->ResID = 102;
  paused->DoFlyAsync(D16::Down, 0.5f, true, false, 0.375f, {});
  // Frame 3 appears at 0.375 s, its delay ends at 0.5 s and the pause at 0.875 s, which is where
  // the eighth entry shows frame 0 again.
  std::vector<std::string> shown = Film(*paused, 8);
  std::vector<std::string> expected = Golden(fly, "AnimFile2_", 4, -0.000009f);
  for (int i = 0; i < 3; ++i) expected.push_back(expected.back());
  expected.push_back(expected.front());
  EXPECT_EQ(shown, expected);
}

TEST_F(FrameSetAnimationTest, APausedAnimatorKeepsItsFrameUntilResumed) {
  auto* bullet = Animator<BulletAnimation2D>("Bullet");
  bullet->ResID = 101;
  int pauses = 0, resumes = 0;
  bullet->OnPause = [&] { ++pauses; };
  bullet->OnResume = [&] { ++resumes; };
  bullet->DoFlyAsync(D16::Down, 0.75f, false, false, 0, {});
  // Two steps of 0.125 s bring the play from frame 0 to frame 2.
  Step(0.125f, 2);
  bullet->Pause();
  const std::string frozen = Drawn(*bullet);
  EXPECT_NE(frozen.find("AnimFile2_0.rpk:AnimFile2_2"), std::string::npos) << frozen;
  // The delay of frame 2 still runs out, then the loop waits before it counts on; so ten steps
  // leave picture and CurrentFrameID alone.
  EXPECT_EQ(Film(*bullet, 10), std::vector<std::string>(10, frozen));
  EXPECT_EQ(bullet->CurrentFrameID, 2);
  bullet->Resume();
  // One step is enough, since frame 2's delay ran out long ago.
  Step();
  EXPECT_NE(Drawn(*bullet).find("AnimFile2_0.rpk:AnimFile2_3"), std::string::npos);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(resumes, 1);
}

TEST_F(FrameSetAnimationTest, PlaysWithoutFramesEndAtOnceWithTheirCallback) {
  // A state effect without an archive.
  StateEffectXML bare;
  bare.ID = 77;
  Loader::ListEffects.Set(bare.ID, bare);
  auto* effect = Animator<EffectAnimation2D>("Effect");
  effect->Data = bare;
  int ended = 0;
  // No Step follows: without a load or a frame, the callback runs before DoActionAsync returns,
  // and repeat makes no difference.
  effect->DoActionAsync(1, true, 0, false, [&] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(effect->IsPlaying);

  // Directions outside 0 to 15, a resource without the action, an unlisted resource.
  auto* bullet = Animator<BulletAnimation2D>("Bullet");
  struct Case {
    std::int32_t res;
    int dir;
    bool fadeOut;
  } cases[] = {{101, 16, false}, {101, -1, false}, {102, 99, true}, {101, 3, true}, {555, 0, false}};
  // One bullet serves all rows, and each starts with its own count, so a callback run twice or
  // left out shows up per row.
  for (const Case& c : cases) {
    bullet->ResID = c.res;
    int done = 0;
    if (c.fadeOut) bullet->DoFadeOutAsync(static_cast<D16>(c.dir), 0.5f, true, false, 0, [&] { ++done; });
    else bullet->DoFlyAsync(static_cast<D16>(c.dir), 0.5f, true, false, 0, [&] { ++done; });
    EXPECT_EQ(done, 1) << c.res << " " << c.dir;
    EXPECT_FALSE(bullet->IsPlaying) << c.res << " " << c.dir;
    EXPECT_EQ(Drawn(*bullet), "-");
  }
  EXPECT_EQ(log.Text("Error"), "") << "nothing was looked for";

  // An inactive object plays nothing, not even its callback.
  effect->gameObject().SetActive(false);
  effect->DoActionAsync(1, false, 0, false, [&] { ++ended; });
  // Still 1 from the first play; DoActionAsync returns before anything is started.
  EXPECT_EQ(ended, 1);
}

TEST_F(FrameSetAnimationTest, AStateEffectLoopsItsSetAndOnTheGroundLiesAtItsOwnDepth) {
  auto* effect = Animator<EffectAnimation2D>("Effect");
  effect->Data = *Loader::ListEffects.Find(1);
  effect->AdditionSortingOrder = 2;
  effect->DoActionAsync(1.0f, true, 0, false, {});
  const std::string archive = "Resources/Effect/State/choang.rpk";
  // 1 s over eight frames is 0.125 s each; the ninth entry is frame 0 of the next pass. Order 2
  // adds 0.0002 to the depth offset.
  EXPECT_EQ(Film(*effect, 9), Golden(archive, "choang_", 8, -(0.0002f + 0.000009f), 0));

  StateEffectXML ground = *Loader::ListEffects.Find(1);
  // ID and EffectBundle stay as they were, so SameEffect holds and the archive is kept; the depth
  // alone changes, from -0.000209 to -0.0002.
  ground.PosType = "ground";
  effect->Data = ground;
  effect->DoActionAsync(1.0f, false, 0, false, {});
  EXPECT_EQ(Film(*effect, 2), Golden(archive, "choang_", 2, -0.0002f));
}

TEST_F(FrameSetAnimationTest, TheExplosionPlaysItsSetOnce) {
  auto* explosion = Animator<BulletExplodeEffectAnimation2D>("Explosion");
  explosion->ResID = 101;
  int done = 0;
  // The 0 stands before the two flags here, while DoFlyAsync takes it after them; a mix-up would
  // still compile.
  explosion->DoActionAsync(1.0f, 0, false, false, [&] { ++done; });
  EXPECT_EQ(Film(*explosion, 8), Golden("Resources/Bullet/hoa_cau/AnimFile4.rpk", "AnimFile4_", 8, -0.000009f));
  // Film has already covered the full second; one more step shows that the callback does not run
  // twice.
  Step();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(cache->HasAsset(kBulletSounds, "hoa_cau_no"));
}

TEST_F(FrameSetAnimationTest, EachAnimatorGivesBackExactlyTheReferencesItTookAlsoOnACachedArchive) {
  const std::string fly = "Resources/Bullet/bang_tien/AnimFile2.rpk";
  const std::string fade = "Resources/Bullet/bang_tien/AnimFile3.rpk";
  const std::string explode = "Resources/Bullet/bang_tien/AnimFile4.rpk";
  const std::string effectArchive = "Resources/Effect/State/choang.rpk";
  auto* first = Animator<BulletAnimation2D>("First");
  auto* second = Animator<BulletAnimation2D>("Second");
  auto* blast = Animator<BulletExplodeEffectAnimation2D>("Blast");
  auto* effect = Animator<EffectAnimation2D>("Effect");
  first->ResID = second->ResID = blast->ResID = 102;
  effect->Data = *Loader::ListEffects.Find(1);
  for (int i = 0; i < 5; ++i) {  // plays again and again hold one reference per archive
    // Resource 102 shows one flight archive whatever the direction, so the changing direction must
    // not add references.
    first->DoFlyAsync(static_cast<D16>(i), 0.5f, true, false, 0, {});
    second->DoFlyAsync(static_cast<D16>(i), 0.5f, true, false, 0, {});  // the archive is cached by now
    blast->DoActionAsync(0.5f, 0, true, false, {});
    effect->DoActionAsync(1, true, 0, false, {});
    Step();
  }
  // The flight reference is kept on top of the fade-out's, as both belong to the same resource.
  second->DoFadeOutAsync(D16::Down, 0.5f, false, false, 0, {});
  // One from first and one from second.
  EXPECT_EQ(References(fly), 2);
  EXPECT_EQ(References(fade), 1);
  EXPECT_EQ(References(explode), 1);
  EXPECT_EQ(References(effectArchive), 1);

  // A new resource gives back the old one's archives.
  first->ResID = 101;
  first->DoFlyAsync(D16::Down, 0.75f, true, false, 0, {});
  // What is left is second's reference.
  EXPECT_EQ(References(fly), 1);
  EXPECT_EQ(References("Resources/Bullet/hoa_cau/AnimFile2_0.rpk"), 1);

  // Switching the object off runs OnDisable, which gives back the references and then forgets the
  // identity.
  for (FrameSetAnimation2D* animator : std::initializer_list<FrameSetAnimation2D*>{first, second, blast, effect})
    animator->gameObject().SetActive(false);
  for (const std::string& archive : {fly, fade, explode, effectArchive, std::string("Resources/Bullet/hoa_cau/AnimFile2_0.rpk")})
    EXPECT_EQ(References(archive), 0) << archive;
  EXPECT_EQ(first->LastResID, -1);
  EXPECT_EQ(blast->LastResID, -1);
  EXPECT_FALSE(effect->LastData);
  EXPECT_TRUE(cache->HasAsset(fly, "AnimFile2")) << "the sets stay cached until the scene changes";

  // Back on, a play takes its reference again.
  first->gameObject().SetActive(true);
  first->DoFlyAsync(D16::Down, 0.75f, true, false, 0, {});
  EXPECT_EQ(References("Resources/Bullet/hoa_cau/AnimFile2_0.rpk"), 1);
  // It was -1 while the object was off; the play records the resource again.
  EXPECT_EQ(first->LastResID, 101);
}

TEST_F(FrameSetAnimationTest, ABulletWithoutASoundEntryFadesOutSilently) {
  BulletAnimationManager::Instance().Sounds.erase(102);
  auto* bullet = Animator<BulletAnimation2D>("Bullet");
  bullet->ResID = 102;
  int done = 0;
  bullet->DoFadeOutAsync(D16::Down, 0.5f, false, false, 0, [&] { ++done; });
  // Four frames take 0.5 s; the fifth step goes past the end.
  Step(0.125f, 5);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(bullet->FadeOutSound());
  // A lookup with operator[] would have inserted an empty entry.
  EXPECT_FALSE(BulletAnimationManager::Instance().Sounds.contains(102)) << "no entry is made up";
  EXPECT_FALSE(cache->HasAsset(kBulletSounds, "bang_tan"));
  EXPECT_EQ(log.Text("Error"), "");
}

}  // namespace
}  // namespace game
