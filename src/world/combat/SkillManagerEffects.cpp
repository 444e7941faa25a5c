/*
 * Takes state effects and one-shot skill sounds from the object pool; at low render quality it
 * creates neither. The static map playingSounds lets a sound name play once at a time: the entry
 * is made before Play and removed by the player's OnStop callback, which also destroys the player.
 */
#include <utility>

#include "audio/AudioPlayer.h"
#include "autoplay/RBSystemSetting.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/SceneObject.h"
#include "shell/MainGame.h"
#include "shell/RBObjectPoolManager.h"
#include "world/combat/Effect.h"
#include "world/combat/SkillManager.h"

namespace game {

namespace {
bool LowRenderQuality() {
  const MainGame* game = MainGame::Instance();
  return game && game->mRenderQuality == RenderQuality::Low;
}
}  // namespace

Effect* SkillManager::CreateEffect(int resID, engine::SceneObject* owner) {
  if (LowRenderQuality()) return nullptr;
  // The record is looked up before the pool is asked, so an unknown id takes no object.
  const StateEffectXML* record = Loader::ListEffects.Find(resID);
  if (!record) return nullptr;
  RBObjectPoolManager* pool = RBObjectPoolManager::Instance();
  Effect* effect = pool ? pool->Instantiate<Effect>(Effect::kPoolName) : nullptr;
  if (!effect) return nullptr;
  effect->Data = *record;
  effect->SetOwner(owner);
  return effect;
}

bool SkillManager::CreateStandaloneAudioPlayer(const std::string& soundName,
                                               engine::AssetHandle<engine::SoundClip> audio) {
  if (LowRenderQuality()) return false;
  // Without a clip the play would never end, and the name would stay taken.
  if (!audio) return false;
  if (auto playing = playingSounds.find(soundName); playing != playingSounds.end()) {
    if (playing->second) return false;
    playingSounds.erase(playing);  // its player is gone
  }
  RBObjectPoolManager* pool = RBObjectPoolManager::Instance();
  AudioPlayer* player = pool ? pool->Instantiate<AudioPlayer>(AudioPlayer::kPoolName) : nullptr;
  if (!player) return false;
  // Registered before Play, so that a stop during that call would find its entry.
  playingSounds[soundName] = player;
  player->Sound = std::move(audio);
  player->IsRepeat = false;
  player->RepeatTimer = 0;
  // The setting is a percentage: 40 gives a volume of 0.4.
  player->Volume = static_cast<float>(RBSystemSetting::SkillVolume()) / 100;
  // Holds a handle and not the pointer, because the player may be gone by the time the callback
  // runs.
  player->OnStop = [soundName, self = engine::Handle<AudioPlayer>(player)] {
    // After a scene change the name may belong to a newer play of the sound.
    if (auto entry = playingSounds.find(soundName); entry != playingSounds.end() && entry->second.get() == self.get()) {
      playingSounds.erase(entry);
    }
    if (AudioPlayer* p = self.get()) p->Destroy();
  };
  player->Play();
  return true;
}

}  // namespace game
