#include "audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

// One second of mono sound at 8 kHz.
std::shared_ptr<engine::SoundClip> Tone(float seconds = 1.0f) {
  return std::make_shared<engine::SoundClip>("tone", 1, 8000,
                                             std::vector<float>(static_cast<std::size_t>(8000 * seconds), 0.f));
}

struct StandalonePlayerTest : ::testing::Test {
  StandalonePlayerTest() {
    engine::Templates::Register(AudioPlayer::kPoolName, AudioPlayer::BuildTemplate);
    pool = loop.scene().CreateObject("RBObjectPoolManager")->AddComponent<RBObjectPoolManager>();
    pool->Models = {{AudioPlayer::kPoolName, AudioPlayer::kPoolName, 2, true, -1}};
    loop.Step();
  }
  ~StandalonePlayerTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }
  std::size_t Waiting() { return pool->listSpawns[AudioPlayer::kPoolName].size(); }
  AudioPlayer* Take() { return pool->Instantiate<AudioPlayer>(AudioPlayer::kPoolName); }

  engine::TestLoop loop;
  RBObjectPoolManager* pool = nullptr;
  std::shared_ptr<engine::SoundClip> clip = Tone();
};

TEST_F(StandalonePlayerTest, APlayLastsItsClipThenStopsAndCallsOnStopOnce) {
  AudioPlayer* player = Take();
  ASSERT_NE(player, nullptr);
  int stops = 0;
  player->Sound = engine::AssetHandle<engine::SoundClip>(clip);
  player->OnStop = [&] { ++stops; };
  player->Play();
  loop.Steps(3);  // 0.75 s of a 1 s clip
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(stops, 0);
  loop.Steps(2);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(stops, 1);
  loop.Steps(8);
  EXPECT_EQ(stops, 1) << "a play ends once";
  EXPECT_EQ(player->played(), (std::vector<std::string>{"tone"}));
}

TEST_F(StandalonePlayerTest, ARepeatingPlayKeepsPlayingUntilStopped) {
  AudioPlayer* player = Take();
  int stops = 0;
  player->Sound = engine::AssetHandle<engine::SoundClip>(clip);
  player->IsRepeat = true;
  player->RepeatTimer = 0.5f;
  player->OnStop = [&] { ++stops; };
  player->Play();
  loop.Steps(20);
  EXPECT_TRUE(player->IsPlaying());
  player->Stop();
  loop.Steps(8);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(stops, 0) << "stopping is not an end of play";
}

TEST_F(StandalonePlayerTest, OnStopThatDestroysGivesThePlayerBackReset) {
  const std::size_t before = Waiting();
  AudioPlayer* player = Take();
  ASSERT_EQ(Waiting(), before - 1);
  player->Sound = engine::AssetHandle<engine::SoundClip>(clip);
  player->Volume = 0.3f;
  // The callback outlives its own reset: a closure big enough to live on the heap, touched after.
  int stops = 0;
  player->OnStop = [player, &stops, padding = std::string(64, ' ')] {
    player->Destroy();
    stops += padding.empty() ? 2 : 1;
  };
  player->Play();
  loop.Steps(5);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(Waiting(), before);
  EXPECT_FALSE(player->gameObject().activeSelf());
  EXPECT_FALSE(player->Sound);
  EXPECT_FALSE(player->IsRepeat);
  EXPECT_EQ(player->RepeatTimer, 0);
  EXPECT_EQ(player->Volume, 1);
  EXPECT_FALSE(player->OnStop);
  EXPECT_TRUE(player->played().empty());
  // Taken again, it plays anew with nothing of its last use.
  Take();  // the spare waiting before it
  AudioPlayer* again = Take();
  ASSERT_EQ(again, player);
  again->Play();
  EXPECT_FALSE(again->IsPlaying()) << "no clip, no play";
}

TEST_F(StandalonePlayerTest, APlayerFromNoPoolIsDestroyed) {
  auto* player = loop.scene().CreateObject("loose")->AddComponent<AudioPlayer>();
  engine::Handle<engine::SceneObject> object(&player->gameObject());
  player->Destroy();
  loop.Step();
  EXPECT_FALSE(object.get());
}

}  // namespace
}  // namespace game
