/*
 * Shows one action of a model by swapping the sprite on a single renderer at a fixed interval.
 * DoActionAsync gives back the previous picture set, loads the new set and the sound, then starts
 * DoPlay as a separate sequence whose id is kept in playerSequence. DoPlay advances
 * CurrentFrameID, starts the sound at frame 0 and raises the hooks that the owner has set. The set
 * reference in taken_ is held until the next request or until OnDisable, which also resets the
 * state for the next use.
 */
#include "world/objects/MonsterAnimation2D.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "audio/AudioPlayer.h"
#include "data/Loader.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SoundClip.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "world/objects/AnimationHooks.h"
#include "world/objects/DrawnFacing.h"

namespace game {

namespace {


// The digits after the last '_', or none.
std::optional<std::int64_t> FrameNumber(std::string_view name) {
  // "NormalRun_10" gives 10. "Run", "Run_" and "Run_x1" give none, and so does a run of digits too
  // long for 64 bits, because from_chars reports it as an error.
  std::size_t at = name.rfind('_');
  if (at == std::string_view::npos || at + 1 >= name.size()) return std::nullopt;
  std::string_view digits = name.substr(at + 1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

// The map's own order can't be used: by name, "Run_10" comes before "Run_2". The number is parsed
// once per picture and sorted as an integer.
std::vector<engine::AssetHandle<engine::Sprite>> MonsterAnimation2D::FramesInOrder(const SubAssetMap& set,
                                                                                    const std::string& archive) {
  std::vector<std::pair<std::int64_t, engine::AssetHandle<engine::Sprite>>> numbered;
  for (const auto& [name, asset] : set) {
    std::optional<std::int64_t> number = FrameNumber(name);
    if (!number) {
      engine::Log::Warning(
          fmt::format("MonsterAnimation2D: picture \"{0}\" of {1} has no frame number; it is left out", name, archive));
      continue;
    }
    numbered.emplace_back(*number, asset.As<engine::Sprite>());
  }
  // Stable, so pictures with equal numbers, such as "Run_1" and "Run_01", keep the order in which
  // the set lists them.
  std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<engine::AssetHandle<engine::Sprite>> frames;
  frames.reserve(numbered.size());
  for (auto& entry : numbered) frames.push_back(std::move(entry.second));
  return frames;
}

// The set in taken_ stays referenced here; ReleaseSet gives it back at the next request or on
// disable.
void MonsterAnimation2D::SetResID(const std::string& resID) {
  resID_ = resID;
  RemoveAllAnimationSprites();
}

void MonsterAnimation2D::Pause() {
  IsPausing = true;
  RaiseHook(OnPause);
}

void MonsterAnimation2D::Resume() {
  IsPausing = false;
  RaiseHook(OnResume);
}

// Ends the frame loop without touching the picture, so the last frame stays visible. An id of 0
// means that no loop is known.
void MonsterAnimation2D::Stop() {
  if (playerSequence) StopSequence(playerSequence);
  playerSequence = 0;
}

void MonsterAnimation2D::ClearPicture() {
  if (Body) Body->sprite.Reset();
}

void MonsterAnimation2D::RemoveAllAnimationSprites() {
  Stop();
  ClearPicture();
}

// Resetting taken_ after the release keeps a second call from giving the same reference back
// twice.
void MonsterAnimation2D::ReleaseSet() {
  if (taken_) MonsterAnimationManager::Instance().UnloadSprites(*taken_);
  taken_.reset();
}

engine::Sequence MonsterAnimation2D::DoActionAsync(ActionType actionType, Enum::Direction dir, float duration,
                                                   std::int32_t repeatCount, float repeatAfter,
                                                   bool isContinueFromCurrentFrame, std::function<void()> callback) {
  // An inactive object loads nothing and its callback isn't called.
  if (!gameObject().activeInHierarchy()) co_return;
  if (IsPausing) co_await engine::NextFrame{};
  dir = DrawnFacing(dir, "MonsterAnimation2D");
  if (dir == Enum::Direction::NONE) dir = Enum::Direction::DOWN;
  // The old reference goes back before a new holder is made, since taken_ has room for just one.
  ReleaseSet();
  LastAction = actionType;
  LastResID = resID_;
  Dir = dir;

  MonsterAnimationManager& manager = MonsterAnimationManager::Instance();
  taken_ = std::make_shared<ArchiveReference>();
  // Shared with both loads, so the counter stays valid if this sequence is stopped while they
  // still run.
  auto ended = std::make_shared<int>(0);
  // The load may outlive the animator, so the callback goes through a handle and tests it rather
  // than using a raw this.
  engine::Handle<MonsterAnimation2D> self(this);
  auto needToLoad = [self] {
    if (self) self->RemoveAllAnimationSprites();
  };
  if (RBResourceManager* cache = RBResourceManager::Instance()) {
    cache->StartSequence(
        RBResourceManager::CountedLoad(manager.LoadSprites(resID_, actionType, dir, needToLoad, taken_), ended));
    cache->StartSequence(RBResourceManager::CountedLoad(manager.LoadSounds(resID_, actionType), ended));
  } else {
    *ended = 2;
  }
  while (*ended < 2) co_await engine::NextFrame{};
  // Until here the previous action's loop may still have been running during the load. It has to
  // end before DoPlay starts, or two loops would advance the same CurrentFrameID.
  Stop();
  playerSequence = StartSequence(
      DoPlay(actionType, duration, repeatCount, repeatAfter, isContinueFromCurrentFrame, std::move(callback)));
}

void MonsterAnimation2D::PlaySound(ActionType actionType, float duration) {
  auto* player = gameObject().GetComponent<AudioPlayer>();
  if (!player) return;
  // Stopping comes before the lookups, so the previous action's sound ends even when the new
  // action has none.
  player->Stop();
  MonsterAnimationManager& manager = MonsterAnimationManager::Instance();
  std::string name = MonsterAnimationManager::SoundAssetName(manager.GetSoundNameByActionType(resID_, actionType));
  RBResourceManager* cache = RBResourceManager::Instance();
  const std::string& archive = Loader::MonsterActionSetSoundBundleDir;
  if (name.empty() || !cache || !cache->HasAsset(archive, name)) return;
  engine::AssetHandle<engine::SoundClip> clip = cache->GetAsset<engine::SoundClip>(archive, name);
  if (!clip) return;
  player->Sound = clip;
  player->IsRepeat = false;
  player->RepeatTimer = duration - clip->length();
  player->Play();
}

// Steps through the set at duration / count seconds a frame: twelve frames in 1.5 s are 0.125 s
// each. Empty sets return before that division.
engine::Sequence MonsterAnimation2D::DoPlay(ActionType actionType, float duration, std::int32_t repeatCount,
                                            float repeatAfter, bool isContinueFromCurrentFrame,
                                            std::function<void()> callback) {
  std::string archive, asset;
  if (!MonsterAnimationManager::SetName(resID_, actionType, Dir, archive, asset)) co_return;
  std::shared_ptr<const SubAssetMap> set = MonsterAnimationManager::Instance().GetSprites(resID_, actionType, Dir);
  if (!set) {
    engine::Log::Error(fmt::format("MonsterAnimation2D: no pictures \"{0}\" in {1}", asset, archive));
    if (callback) callback();
    co_return;
  }
  std::vector<engine::AssetHandle<engine::Sprite>> frames = FramesInOrder(*set, archive);
  if (frames.empty()) {
    // Nothing to step through: a frame later, the action is over.
    ClearPicture();
    co_await engine::NextFrame{};
    if (callback) callback();
    co_return;
  }
  // When continuing, the loop goes on with the frame after the current one, so frame 0 and its
  // sound are skipped in the first cycle. A position past the end of the new set counts as a
  // finished cycle.
  if (!isContinueFromCurrentFrame) CurrentFrameID = -1;
  IsPlaying = true;
  std::int32_t repeated = 0;
  RaiseHook(OnStart);
  const auto count = static_cast<std::int32_t>(frames.size());
  const float delay = duration / static_cast<float>(count);
  for (;;) {
    while (IsPausing) co_await engine::NextFrame{};
    // The pause is tested before the advance, so the frame on screen is kept and the one after it
    // comes next on resuming.
    ++CurrentFrameID;
    if (CurrentFrameID >= count) {
      if (repeated < repeatCount) {
        // The wrap keeps the counter at 100000006 or below, so a repeatCount of 2147483647 is
        // never reached and the action cycles until it is stopped.
        repeated = (repeated + 1) % 100000007;
        CurrentFrameID = -1;
        RaiseHook(OnCycleCompleted);
        if (repeatAfter > 0) co_await engine::WaitForSeconds{repeatAfter};
        // Waits a frame even when repeatAfter is 0, so each repeat starts on a later frame than
        // the cycle before it ended.
        co_await engine::NextFrame{};
        continue;
      }
      RaiseHook(OnCycleCompleted);
      IsPlaying = false;
      if (callback) callback();
      co_return;
    }
    if (CurrentFrameID == 0) PlaySound(actionType, duration);
    if (engine::SpriteRenderer* body = Body.get()) {
      const engine::AssetHandle<engine::Sprite>& frame = frames[static_cast<std::size_t>(CurrentFrameID)];
      if (engine::Sprite* picture = frame.get()) {
        body->sprite = frame;
        body->drawMode = engine::SpriteDrawMode::Sliced;
        body->size = {static_cast<float>(picture->rect().width), static_cast<float>(picture->rect().height)};
        engine::Vector3& at = body->transform().localPosition;
        // A larger AdditionSortingOrder gives a smaller z: order 0 gives -0.000009 and order 5
        // gives -0.000509.
        at.z = -(static_cast<float>(AdditionSortingOrder) / 10000.0f + 0.000009f);
      } else {
        // An entry that isn't a picture blanks the renderer but still takes up its share of the
        // duration.
        body->sprite.Reset();
      }
    }
    RaiseHook(OnFrameChanging);
    co_await engine::WaitForSeconds{delay};
  }
}

// The hooks are dropped so that a reused object doesn't call back into its previous owner, and
// playerSequence is zeroed because StopAllSequences has ended the loop it named.
void MonsterAnimation2D::OnDisable() {
  ReleaseSet();
  LastResID.clear();
  resID_.clear();
  AdditionSortingOrder = 0;
  LastAction = ActionType::NormalStand;
  IsPlaying = false;
  IsPausing = false;
  CurrentFrameID = -1;
  OnStart = OnPause = OnResume = OnFrameChanging = OnCycleCompleted = nullptr;
  ClearPicture();
  StopAllSequences();
  playerSequence = 0;
}

}  // namespace game
