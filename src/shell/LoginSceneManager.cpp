/*
 * Loads the login music in two waits, first the archive and then the clip, and starts it on the
 * scene's player. Each step that finds something missing logs it and ends the sequence.
 */
#include "shell/LoginSceneManager.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "shell/RBResourceManager.h"

namespace game {

void LoginSceneManager::Start() { StartSequence(PlayMusic()); }

engine::Sequence LoginSceneManager::PlayMusic() {
  std::string archive = fmt::format("{0}/{1}", "Resources", MusicBundleDir);
  // The cache can be destroyed while the sequence is suspended, so it is held by a handle and
  // tested again after each wait.
  engine::Handle<RBResourceManager> cache(RBResourceManager::Instance());
  if (!cache) {
    engine::Log::Error("LoginSceneManager: no resource cache to load the login music " + archive);
    co_return;
  }
  co_await cache->LoadArchiveAsync(archive, RBResourceCacheType::CachedUntilChangeScene);
  if (!cache) co_return;
  // The wait itself gives no result here, so success is read from the cache afterwards.
  if (!cache->HasBundle(archive)) {
    engine::Log::Error("LoginSceneManager: the login music archive " + archive + " could not be loaded");
    co_return;
  }
  co_await cache->LoadAssetAsync<engine::SoundClip>(archive, MusicName, true, nullptr,
                                                    RBResourceCacheType::CachedUntilChangeScene);
  if (!cache) co_return;
  engine::AssetHandle<engine::SoundClip> clip = cache->GetAsset<engine::SoundClip>(archive, MusicName);
  if (!clip) {
    engine::Log::Error("LoginSceneManager: the login music " + MusicName + " is not in " + archive);
    co_return;
  }
  ::game::AudioPlayer* player = AudioPlayer.get();
  if (!player) {
    engine::Log::Error("LoginSceneManager: the login scene has no sound player");
    co_return;
  }
  // The player is fully set up before Play starts it.
  player->Sound = clip;
  player->ActivateAfter = 0;
  player->IsRepeat = true;
  player->RepeatTimer = 0;
  player->Volume = 1;
  player->Play();
}

}  // namespace game
