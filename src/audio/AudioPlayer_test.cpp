/*
 * Checks the player against a hand-stepped clock, judging sound by what the engine reports as
 * audible and callbacks by a text log. The timeline tests put a player on a plain scene object and
 * follow its modes, its volume and what happens when the source or clip is absent. The fixture
 * tests take players from an object pool and follow them back into it, or destroy one that came
 * from no pool.
 */
#include "audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

// Silence at 8 kHz.
std::shared_ptr<engine::SoundClip> AudioPlayerTone(float seconds) {
  // Rounded, since a float product can fall just under the whole frame count: 0.6 s gives 4800
  // frames.
  return engine::SoundClip::Create("tone", static_cast<std::int64_t>(std::lround(seconds * 8000)), 1, 8000);
}

// What the player's own source would be heard playing now, if anything.
std::optional<engine::AudioSource::Heard> AudioPlayerHeard(const AudioPlayer& player) {
  const auto* source = player.gameObject().GetComponent<engine::AudioSource>();
  // Matched by source, so another object's sound does not count as this player's.
  for (const auto& h : engine::AudioSource::Audible()) {
    if (h.source == source) return h;
  }
  return std::nullopt;
}

AudioPlayer* SpeakerWithPlayer(engine::Scene& scene, bool withSource = true) {
  engine::SceneObject* object = scene.CreateObject("speaker");
  if (withSource) object->AddComponent<engine::AudioSource>();
  return object->AddComponent<AudioPlayer>();
}

// Every callback writes its letter and the step it came in (0: the first Play) to `log`.
void AudioPlayerLogEvents(AudioPlayer& player, std::string& log, const int& step) {
  auto note = [&log, &step](char what) {
    // The step is captured by reference and read when the callback fires, so one lambda can log P0
    // and later P3.
    return [&log, &step, what] { log += (log.empty() ? "" : " ") + std::string(1, what) + std::to_string(step); };
  };
  player.OnPlay = note('P');
  player.OnPause = note('p');
  player.OnResume = note('r');
  player.OnStop = note('S');
}

// One row: the player's settings, then three strings. Character i of `actions` is carried out
// before step i + 1 and character i of `heard` is taken after it, so the two must have equal
// length; `events` is the whole callback log.
struct AudioPlayerCase {
  const char* what;
  float clipSeconds;
  float activateAfter;
  bool isRepeat;
  float repeatTimer;
  float dt;
  const char* actions;  // before each step: p Pause, r Resume, s Stop, P Play
  const char* heard;    // after each step: # heard, . silent
  const char* events;
};

TEST(AudioPlayerTimelineTest, EachModeOnAManualClock) {
  // The timed rows follow from the polling. With RepeatTimer 10 the poll at 0 s counts 1 and the
  // one at 9 s counts 10, so step 9 is the first heard; the 2-s clip ends at 11 s, where the count
  // starts at 1 again, and step 20 replays. With 0.5 the first poll already reaches the limit, and
  // the 0.6-s clip, ending between polls, is replayed by the one at 1 s.
  const AudioPlayerCase cases[] = {
      {"once: OnStop at the clip's length", 1, 0, false, 0, 0.25f, "........", "###.....", "P0 S4"},
      {"once, paused: it ends at its length all the same", 1, 0, false, 0, 0.25f, ".p...r..", "#.......",
       "P0 p2 S4 r6"},
      {"loop until Stop", 1, 0, true, 0, 0.25f, "........s...", "########....", "P0 S9"},
      {"repeat 10: first at 9 s, again 9 s after the end", 2, 0, true, 10, 1, "......................",
       "........##.........##.", "P0"},
      {"repeat 10 paused for three polls: the silence is not counted", 2, 0, true, 10, 1, "..p..r........",
       "...........##.", "P0 p3 r6"},
      {"repeat 0.5: at once, and again at each end", 0.6f, 0, true, 0.5f, 0.25f, "............", "##.###.###.#",
       "P0"},
      {"ActivateAfter -1 starts at once", 1, -1, false, 0, 0.25f, "......", "###...", "P0 S4"},
      {"ActivateAfter 2", 1, 2, false, 0, 0.25f, "............", ".......####.", "P0 S12"},
      {"Play again drops the first play's wait", 1, 0, false, 0, 0.25f, "..P.....", "#####...", "P0 P3 S6"},
  };
  for (const AudioPlayerCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::TestLoop loop;
    auto clip = AudioPlayerTone(c.clipSeconds);
    AudioPlayer* player = SpeakerWithPlayer(loop.scene());
    std::string log;
    int step = 0;
    AudioPlayerLogEvents(*player, log, step);
    player->Sound = engine::AssetHandle<engine::SoundClip>(clip);
    player->ActivateAfter = c.activateAfter;
    player->IsRepeat = c.isRepeat;
    player->RepeatTimer = c.repeatTimer;
    // Called before the first step, so its events carry step 0; with the 2-s start delay OnPlay
    // still logs P0 while the sound begins at step 8.
    player->Play();
    std::string heard;
    for (const char* a = c.actions; *a; ++a) {
      // Raised before the action, so a Stop at index 8 is logged as S9.
      ++step;
      if (*a == 'p') player->Pause();
      if (*a == 'r') player->Resume();
      if (*a == 's') player->Stop();
      if (*a == 'P') player->Play();
      loop.Step(c.dt);
      heard += AudioPlayerHeard(*player) ? '#' : '.';
    }
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(log, c.events);
  }
}

TEST(AudioPlayerTimelineTest, AStartedClipTakesTheVolumeAtOnceAndAChangeReachesItNextFrame) {
  engine::TestLoop loop;
  auto clip = AudioPlayerTone(1);
  AudioPlayer* player = SpeakerWithPlayer(loop.scene());
  player->Sound = engine::AssetHandle<engine::SoundClip>(clip);
  // RepeatTimer stays 0, so the source loops and is still audible after both steps.
  player->IsRepeat = true;
  player->Volume = 0.6f;
  player->Play();
  const auto* source = player->gameObject().GetComponent<engine::AudioSource>();
  EXPECT_FLOAT_EQ(source->volume, 0.6f);
  loop.Step();
  player->Volume = 0.3f;
  EXPECT_FLOAT_EQ(source->volume, 0.6f) << "not before the next frame";
  loop.Step();
  ASSERT_TRUE(AudioPlayerHeard(*player));
  EXPECT_FLOAT_EQ(AudioPlayerHeard(*player)->volume, 0.3f);
}

TEST(AudioPlayerTimelineTest, WithoutASourceOrAClipOnlyOnPlayFires) {
  engine::TestLoop loop;
  auto clip = AudioPlayerTone(1);
  AudioPlayer* mute = SpeakerWithPlayer(loop.scene(), false);
  std::string log;
  int step = 0;
  AudioPlayerLogEvents(*mute, log, step);
  mute->Sound = engine::AssetHandle<engine::SoundClip>(clip);
  mute->Play();
  mute->Pause();
  // Pause returns before setting the flag when there is no source.
  EXPECT_FALSE(mute->IsPause);
  mute->Resume();
  loop.Steps(8);
  mute->Stop();
  EXPECT_EQ(log, "P0");
  EXPECT_FALSE(mute->IsPlaying());

  // With a source but no clip, the play ends quietly; a sound already playing is left on.
  AudioPlayer* player = SpeakerWithPlayer(loop.scene());
  log.clear();
  AudioPlayerLogEvents(*player, log, step);
  player->Sound = engine::AssetHandle<engine::SoundClip>(clip);
  player->Play();
  player->Sound.Reset();
  step = 1;
  // The second Play cancels the first play's wait, then leaves before touching the source, so the
  // sound runs on and OnStop is not called at its end.
  player->Play();
  loop.Steps(8);
  EXPECT_EQ(log, "P0 P1") << "the first play's end was dropped with it";
  EXPECT_TRUE(player->gameObject().GetComponent<engine::AudioSource>()->clip) << "the source keeps its clip";
}

struct StandalonePlayerTest : ::testing::Test {
  StandalonePlayerTest() {
    engine::Templates::Register(AudioPlayer::kPoolName, AudioPlayer::BuildTemplate);
    pool = loop.scene().CreateObject("RBObjectPoolManager")->AddComponent<RBObjectPoolManager>();
    pool->Models = {{AudioPlayer::kPoolName, AudioPlayer::kPoolName, 2, true, -1}};
    loop.Step();
  }
  // Undoes the template registration, which is not part of the loop and would otherwise carry over
  // into the next test.
  ~StandalonePlayerTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }
  std::size_t Waiting() { return pool->listSpawns[AudioPlayer::kPoolName].size(); }
  AudioPlayer* Take() { return pool->Instantiate<AudioPlayer>(AudioPlayer::kPoolName); }

  engine::TestLoop loop;
  RBObjectPoolManager* pool = nullptr;
  std::shared_ptr<engine::SoundClip> clip = AudioPlayerTone(1);
};

TEST_F(StandalonePlayerTest, OnStopThatDestroysGivesThePlayerBackResetAndSilent) {
  const std::size_t before = Waiting();
  AudioPlayer* player = Take();
  ASSERT_EQ(Waiting(), before - 1);
  player->Sound = engine::AssetHandle<engine::SoundClip>(clip);
  player->Volume = 0.3f;
  int destroyed = 0;
  player->Destroyed = [&] { ++destroyed; };
  // As the skill sounds do: the callback outlives its own reset (a closure big enough to live on
  // the heap, touched after), and the play stops itself from inside its own sequence.
  int stops = 0;
  // Runs inside Stop, itself called at the end of DoPlaySound; Destroy clears OnStop meanwhile,
  // and reading `padding` afterwards shows that the running copy is intact.
  player->OnStop = [player, &stops, padding = std::string(64, ' ')] {
    player->Destroy();
    stops += padding.empty() ? 2 : 1;
  };
  player->Play();
  ASSERT_TRUE(AudioPlayerHeard(*player));
  EXPECT_FLOAT_EQ(AudioPlayerHeard(*player)->volume, 0.3f);
  loop.Steps(5);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(player->Destroyed) << "fired once, then cleared";
  EXPECT_EQ(Waiting(), before);
  EXPECT_FALSE(player->gameObject().activeSelf());
  EXPECT_FALSE(player->Sound);
  EXPECT_FALSE(player->IsRepeat);
  EXPECT_EQ(player->RepeatTimer, 0);
  EXPECT_EQ(player->Volume, 0) << "the next user sets it";
  EXPECT_FALSE(player->OnStop);
  loop.Steps(4);
  EXPECT_EQ(stops, 1);

  // Taken again by a user that forgets the volume, it plays silently.
  Take();  // the spare waiting before it
  AudioPlayer* again = Take();
  ASSERT_EQ(again, player);
  again->Sound = engine::AssetHandle<engine::SoundClip>(clip);
  again->Play();
  ASSERT_TRUE(AudioPlayerHeard(*again));
  EXPECT_EQ(AudioPlayerHeard(*again)->volume, 0);
}

TEST_F(StandalonePlayerTest, APooledPlayerHandedBackMidLoopFallsSilent) {
  AudioPlayer* player = Take();
  player->Sound = engine::AssetHandle<engine::SoundClip>(clip);
  player->IsRepeat = true;
  player->Volume = 1;
  player->Play();
  // Six steps of 0.25 s outlast the 1-s clip, so hearing it now proves that it loops.
  loop.Steps(6);
  ASSERT_TRUE(AudioPlayerHeard(*player));
  // Destroy does not call Stop, so the silence has to come from the object being deactivated.
  player->Destroy();
  EXPECT_FALSE(AudioPlayerHeard(*player));
}

TEST_F(StandalonePlayerTest, APlayerFromNoPoolIsDestroyed) {
  AudioPlayer* player = SpeakerWithPlayer(loop.scene());
  // The handle does not keep the object alive, so it resolves to nothing once the object is gone.
  engine::Handle<engine::SceneObject> object(&player->gameObject());
  player->Destroy();
  loop.Step();
  EXPECT_FALSE(object.get());
}

}  // namespace
}  // namespace game
