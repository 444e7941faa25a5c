// Skill sounds on pooled standalone players, in a scene on a manual clock.
#include "world/combat/SkillManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioPlayer.h"
#include "autoplay/RBSystemSetting.h"
#include "world/combat/EffectTestSupport.h"

namespace game {
namespace {

using namespace game::testing;

TEST(SkillSoundTest, ASoundStillPlayingIsRefusedAndItsNameFreesWhenItStops) {
  EffectWorld e;
  auto second = std::make_shared<engine::SoundClip>("tone", 1, 8000, std::vector<float>(8000, 0.f));
  auto twoSeconds = std::make_shared<engine::SoundClip>("long", 1, 8000, std::vector<float>(16000, 0.f));
  auto clip = [](const std::shared_ptr<engine::SoundClip>& c) { return engine::AssetHandle<engine::SoundClip>(c); };
  RBSystemSetting::SetSkillVolume(40);
  ASSERT_TRUE(SkillManager::CreateStandaloneAudioPlayer("hit", clip(second)));
  AudioPlayer* player = SkillManager::playingSounds.at("hit").get();
  ASSERT_NE(player, nullptr);
  EXPECT_FLOAT_EQ(player->Volume, 0.4f);
  EXPECT_FALSE(player->IsRepeat);
  EXPECT_TRUE(player->IsPlaying());
  e.w.Step(10);
  EXPECT_FALSE(SkillManager::CreateStandaloneAudioPlayer("hit", clip(second))) << "still playing";
  EXPECT_TRUE(SkillManager::CreateStandaloneAudioPlayer("cast", clip(second))) << "another name";
  e.w.Step(11);
  EXPECT_FALSE(SkillManager::playingSounds.contains("hit"));
  EXPECT_FALSE(player->gameObject().activeSelf()) << "back in the pool";
  EXPECT_TRUE(SkillManager::CreateStandaloneAudioPlayer("hit", clip(second)));

  // A scene change forgets the playing sounds; the old play's end leaves the newer one registered.
  SkillManager::Refresh();
  ASSERT_TRUE(SkillManager::CreateStandaloneAudioPlayer("hit", clip(twoSeconds)));
  e.w.Step(22);  // the first "hit" has ended
  EXPECT_FALSE(SkillManager::CreateStandaloneAudioPlayer("hit", clip(second)));
  e.w.Step(20);
  EXPECT_TRUE(SkillManager::CreateStandaloneAudioPlayer("hit", clip(second)));

  // A sound without a clip would never end: refused, and no player is taken.
  const std::size_t taken = e.w.pool->listUnavailableSpawns.size();
  EXPECT_FALSE(SkillManager::CreateStandaloneAudioPlayer("none", {}));
  EXPECT_EQ(e.w.pool->listUnavailableSpawns.size(), taken);
  EXPECT_FALSE(SkillManager::playingSounds.contains("none"));
}

}  // namespace
}  // namespace game
