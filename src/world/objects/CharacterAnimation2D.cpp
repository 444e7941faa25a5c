/*
 * Draws a character as 18 picture layers that step together through the frames of an action, with
 * its sound and a glow on the weapon. A request runs through RunRequest, which resolves the worn
 * pieces to resource names and waits for their loads, then through DoPlay, which builds one frame
 * list per layer and shows the lists at an even pace. SetData stops the frames and empties the
 * layers, so a new request has to follow it. Requests are numbered by requests_, which tells late
 * loads from current ones, and taken_ holds the archives to give back. The sequences hold a
 * handle, since the animator may go while they wait.
 */
#include "world/objects/CharacterAnimation2D.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "audio/AudioPlayer.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SoundClip.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "shell/RBGlobal.h"
#include "shell/RBResourceManager.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/DrawnFacing.h"

namespace game {

using Part = CharacterAnimationManager::Part;
using Renderer = engine::Handle<engine::SpriteRenderer> CharacterAnimation2D::*;

namespace {

// One drawn layer: the renderer, the worn part whose set fills it and the picture prefix taken.
struct LayerSpec {
  // A pointer to member rather than a renderer, so one constant table serves every animator
  // through this->*renderer.
  Renderer renderer;
  Part part;
  std::string_view prefix;
  // The number looked up in the layer orders. Armour and garment bodies share 5, and both heads
  // share 0, so a replacement piece is drawn at the same depth as the piece it covers.
  int partType;
  bool wholeSet;  // cloak, wings, ornament: every picture, "MANTLE_" optional
};

using C = CharacterAnimation2D;
// Indexes into kLayers and into frames_. They must follow the row order of the table below: moving
// a row without its constant would show one layer's frames on another's renderer.
constexpr int kArmor = 0, kLeftHand = 1, kRightHand = 2, kGarment = 3, kLeftHandOut = 4, kRightHandOut = 5,
              kHeadOut = 6, kHairOut = 7, kHead = 8, kHair = 9, kLeftWeapon = 10, kRightWeapon = 11, kMantle = 12,
              kTrangSuc = 13, kWind = 14, kHorseHead = 15, kHorseBody = 16, kHorseTail = 17;
const LayerSpec kLayers[] = {
    {&C::Armor, Part::Armor, "BODY_", 5, false},
    {&C::LeftHand, Part::Armor, "LEFTHAND_", 6, false},
    {&C::RightHand, Part::Armor, "RIGHTHAND_", 7, false},
    {&C::Garment, Part::Garment, "BODY_", 5, false},
    {&C::LeftHandOut, Part::Garment, "LEFTHAND_", 6, false},
    {&C::RightHandOut, Part::Garment, "RIGHTHAND_", 7, false},
    {&C::HeadOut, Part::Outhat, "HEAD_", 0, false},
    {&C::HairOut, Part::Outhat, "HAIR_", 1, false},
    {&C::Head, Part::Helm, "HEAD_", 0, false},
    {&C::Hair, Part::Helm, "HAIR_", 1, false},
    {&C::LeftWeapon, Part::Weapon, "WEPLEFT_", 8, false},
    {&C::RightWeapon, Part::Weapon, "WEPRIGHT_", 9, false},
    {&C::Mantle, Part::Mantle, "MANTLE_", 16, true},
    {&C::TrangSuc, Part::TrangSuc, "MANTLE_", 16, true},
    {&C::Wind, Part::Wind, "MANTLE_", 16, true},
    {&C::HorseHead, Part::Horse, "HORSEFONT_", 12, false},
    {&C::HorseBody, Part::Horse, "HORSEMID_", 13, false},
    {&C::HorseTail, Part::Horse, "HORSEBACK_", 14, false},
};
// Catches a row added or dropped without the constants above, but not two rows swapped.
static_assert(std::size(kLayers) == 18);

// The decimal frame number that is all of `text`; none for anything else.
std::optional<int> FrameNumber(std::string_view text) {
  int number = 0;
  // The digit test is needed because from_chars alone would accept a minus sign. "007" gives 7,
  // while "", "-3" and "12a" give none.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // A number too large for int comes back as an error here and counts as no number.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The result is the place in the order, not the part type: in the order {5, 0, 1}, part type 0
// gives 1. A part type that is not listed gives -1.
int IndexIn(const std::vector<std::uint8_t>& order, int partType) {
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == partType) return static_cast<int>(i);
  }
  return -1;
}

// The orders of one action for one sex, found once for all the pictures of an action.
struct LayerOrders {
  const CharacterActionSetLayerSort::ActionInfo* action = nullptr;
  const CharacterActionSetLayerSort::ActionInfo* fallback = nullptr;

  // Keeps pointers into the loaded table, so an instance is meant for short use while that table
  // stays loaded. Without the table, or without the action and "DEFAULT", the pointers stay null
  // and LayerOf answers -1.
  LayerOrders(int sex, const std::string& actionName) {
    const CharacterActionSetLayerSort* sort = Loader::CharacterActionSetLayerSort.get();
    if (!sort) return;
    const auto& actions = sex == 0 ? sort->MaleActions : sort->FemaleActions;
    if (auto found = actions.find(actionName); found != actions.end()) action = &found->second;
    if (auto found = actions.find("DEFAULT"); found != actions.end()) fallback = &found->second;
  }
  // The frame's order, else the direction's, else the default's for the direction; -1 without.
  int LayerOf(int frameNumber, int dir, int partType) const {
    const auto dirKey = static_cast<std::uint8_t>(dir);
    if (action) {
      // A frame with an order of its own shuts out the direction's order even when it does not
      // list the part; the search then goes straight on to the default's.
      if (auto frame = action->Layers.find(static_cast<std::uint8_t>(frameNumber)); frame != action->Layers.end()) {
        if (int index = IndexIn(frame->second, partType); index >= 0) return index;
      } else if (auto order = action->Dirs.find(dirKey); order != action->Dirs.end()) {
        if (int index = IndexIn(order->second, partType); index >= 0) return index;
      }
    }
    if (!fallback) return -1;
    auto order = fallback->Dirs.find(dirKey);
    return order == fallback->Dirs.end() ? -1 : IndexIn(order->second, partType);
  }
};

// The layers each part fills, in the order of kLayers.
struct PartLayers {
  // Room for three layers a part, as armour, garment and horse use. A part given a fourth row in
  // kLayers needs a larger array, since LayersByPart appends without a check.
  int layers[3];
  int count = 0;
};
const std::array<PartLayers, CharacterAnimationManager::kPartCount>& LayersByPart() {
  // Built on the first call and shared from then on, so sorting pictures tests only the few
  // prefixes of their own part.
  static const auto byPart = [] {
    std::array<PartLayers, CharacterAnimationManager::kPartCount> made{};
    for (int layer = 0; layer < static_cast<int>(std::size(kLayers)); ++layer) {
      PartLayers& of = made[static_cast<int>(kLayers[layer].part)];
      of.layers[of.count++] = layer;
    }
    return made;
  }();
  return byPart;
}

// Glows on both hands.
bool PairedCategory(int category) { return category == 11 || category == 16 || category == 22 || category == 23; }

}  // namespace

// ---- the weapon glow

WeaponEnhanceEffect_Particle* WeaponEnhanceEffect_Particle::On(const engine::Handle<engine::SceneObject>& carrier) {
  // An empty carrier and one without the component both give null, so a single check is enough.
  return carrier ? carrier->GetComponent<WeaponEnhanceEffect_Particle>() : nullptr;
}

void WeaponEnhanceEffect_Particle::SetBodyGlowThreshold(float value) {
  bodyGlowThreshold_ = value;
  if (isPlaying) Apply();
}

void WeaponEnhanceEffect_Particle::Play() {
  // Dropped before the early return, so a play refused because the glow is disabled or already on
  // is not tried again by the next DoPlay.
  isWaitingToPlay = false;
  // Hidden by the settings: the glow stays off until they show it again.
  if (isPlaying || isEffectDisabled) return;
  isPlaying = true;
  Apply();
  if (glowSequence_) StopSequence(glowSequence_);
  glowSequence_ = StartSequence(WaitForWeaponThenGlow());
}

void WeaponEnhanceEffect_Particle::Stop() {
  // A glow that is only waiting to play is left alone, because Clear would also wipe its waiting
  // mark and the colours set up for it.
  if (isPlaying) Clear();
}

// Resets everything SetUpWeaponGlow fills in, so new values must be set after this call and not
// before. isEffectDisabled is kept, since it belongs to the settings and not to one weapon.
void WeaponEnhanceEffect_Particle::Clear() {
  if (glowSequence_) StopSequence(glowSequence_);
  glowSequence_ = 0;
  isPlaying = false;
  isWaitingToPlay = false;
  _GlowColorRange = {engine::Color{0, 0, 0, 0}, engine::Color{0, 0, 0, 0}};
  GlowAlpha = 0;
  bodyGlowThreshold_ = 0;
  glowColor_ = {0, 0, 0, 0};
  Apply();
}

void WeaponEnhanceEffect_Particle::OnDisable() { Clear(); }

// The outline reads the colour and brightness as they are; nothing more to push headless.
void WeaponEnhanceEffect_Particle::Apply() {}

engine::Sequence WeaponEnhanceEffect_Particle::WaitForWeaponThenGlow() {
  // The glow outlines the weapon's picture: none until the weapon shows one.
  while (!(Weapon && Weapon->sprite)) co_await engine::NextFrame{};
  co_await engine::WaitForSeconds{0.2f};
  // Read after the waits, so the colours in force at that moment count. Only the range's second
  // colour is used, with its alpha replaced by GlowAlpha.
  const engine::Color& to = _GlowColorRange.second;
  glowColor_ = {to.r, to.g, to.b, GlowAlpha};
  Apply();
}

// ---- the animator

struct CharacterAnimation2D::Request {
  // The value requests_ had when this request began. Once the two differ, the request is outdated
  // and must neither play nor keep archives.
  std::uint64_t id = 0;
  bool isRiding = false;
  Enum::PlayerActionType type = Enum::PlayerActionType::None;
  int dir = 0;
  float duration = 0;
  bool isRepeat = false;
  float repeatAfter = 0;
  bool isContinue = false;
  std::function<void()> callback;
  // Filled when the request runs, from Data.
  int sex = 0;
  bool garmentWorn = false;
  // The names are fixed once for the whole request, so that loading and building the frame lists
  // look up the same sets.
  std::array<std::string, CharacterAnimationManager::kPartCount> res;  // by Part
  std::string actionName;
  std::string soundName;  // named once: a frame step does not build texts
};

// Keeps its own copy, so later changes to the caller's record show only after another call. The
// copy must be stored before the glow is set up, which reads the weapon from it.
void CharacterAnimation2D::SetData(const RoleDataMini& data) {
  data_ = std::make_unique<RoleDataMini>(data);
  SetUpWeaponGlow();
}

// Loads nothing itself: it stops the frames, empties the renderers and sets up the glow again. The
// pictures return with the next request.
void CharacterAnimation2D::Reload() { SetUpWeaponGlow(); }

engine::Sequence CharacterAnimation2D::DoActionAsync(bool isRiding, Enum::PlayerActionType actionType,
                                                     Enum::Direction dir, float duration, bool isRepeat,
                                                     float repeatAfter, bool isContinueFromCurrentFrame,
                                                     std::function<void()> callback) {
  auto request = std::make_shared<Request>();
  request->isRiding = isRiding;
  request->type = actionType;
  request->dir = static_cast<int>(DrawnFacing(dir, "CharacterAnimation2D"));
  request->duration = duration;
  request->isRepeat = isRepeat;
  request->repeatAfter = repeatAfter;
  request->isContinue = isContinueFromCurrentFrame;
  request->callback = std::move(callback);
  // The handle and the shared request are passed by value, so the coroutine keeps its own copies
  // and does not lean on this object staying alive.
  return RunRequest(engine::Handle<CharacterAnimation2D>(this), std::move(request));
}

engine::Sequence CharacterAnimation2D::RunRequest(engine::Handle<CharacterAnimation2D> self,
                                                  std::shared_ptr<Request> r) {
  if (!self || !self->gameObject().activeInHierarchy() || r->type == Enum::PlayerActionType::None || r->dir == -1 ||
      self->IsPausing)
    co_return;
  // Gives back the previous request's archives before the number moves on. From then on only loads
  // of the newest number are added to taken_.
  self->ReleaseTaken();
  self->LastAction = r->type;
  r->id = ++self->requests_;

  const RoleDataMini plain;
  const RoleDataMini& d = self->data_ ? *self->data_ : plain;
  // Sexes other than the two known draw the male sets.
  r->sex = d.rolesex() == 1 ? 1 : 0;
  r->garmentWorn = d.garmentid() > 0;
  auto& res = r->res;
  res[static_cast<int>(Part::Armor)] = RBGlobal::GetArmorResByID(d.armorid(), r->sex);
  res[static_cast<int>(Part::Helm)] = RBGlobal::GetHelmResByID(d.helmid(), r->sex);
  res[static_cast<int>(Part::Weapon)] = RBGlobal::GetWeaponResByID(d.weaponid(), r->sex);
  res[static_cast<int>(Part::Mantle)] = RBGlobal::GetMantleResByID(d.mantleid(), r->sex);
  // On foot the horse's name is left empty, whatever horse the record holds, and BuildFrameLists
  // skips the part as well.
  res[static_cast<int>(Part::Horse)] = r->isRiding ? RBGlobal::GetHorseResByID(d.horseid()) : std::string();
  res[static_cast<int>(Part::Wind)] = RBGlobal::GetWindResByID(d.windid(), r->sex);
  res[static_cast<int>(Part::Garment)] = RBGlobal::GetGarmentResByID(d.garmentid(), r->sex);
  res[static_cast<int>(Part::Outhat)] = RBGlobal::GetOuthatResByID(d.outhatid(), r->sex);
  res[static_cast<int>(Part::TrangSuc)] = RBGlobal::GetTrangSucResByID(d.trangsucid(), r->sex);
  const std::string& weapon = res[static_cast<int>(Part::Weapon)];
  CharacterAnimationManager& manager = CharacterAnimationManager::Instance();
  r->actionName = manager.GetActionName(r->type, weapon, r->isRiding);
  r->soundName = manager.GetSoundName(r->type, weapon, d.rolesex(), r->isRiding);

  // Shared with the load callbacks, which may still run after this coroutine has ended. With a
  // cache, loads comes to one for each part plus one for the sounds; without a cache it stays 0
  // and the wait below is passed at once.
  auto finished = std::make_shared<int>(0);
  int loads = 0;
  if (RBResourceManager* cache = RBResourceManager::Instance()) {
    // Remembered so that ReleaseTaken can tell whether the archives taken from here on still
    // exist.
    self->takenPurge_ = cache->purgeCount();
    const std::uint64_t id = r->id;
    for (int part = 0; part < CharacterAnimationManager::kPartCount; ++part) {
      auto clear = [self] {
        if (auto* me = self.get()) me->RemoveAllAnimationSprites();
      };
      auto done = [self, id, finished](const std::string& taken) {
        // Counted before anything else, so a load that took nothing, or whose animator is gone,
        // still lets the wait end.
        ++*finished;
        if (taken.empty()) return;
        CharacterAnimation2D* me = self.get();
        if (me && me->requests_ == id) {
          me->taken_.push_back(taken);
        } else if (RBResourceManager* now = RBResourceManager::Instance()) {
          now->ReleaseBundle(taken);  // its request was replaced or its animator is gone
        }
      };
      ++loads;
      // Started on the cache and not on the animator: OnDisable stops the animator's own
      // sequences, and a load stopped that way would never reach the callback that gives its
      // archive back.
      cache->StartSequence(manager.LoadSprites(static_cast<Part>(part), r->type, res[part], weapon, r->sex,
                                               r->isRiding, r->dir, std::move(clear), std::move(done)));
    }
    ++loads;
    cache->StartSequence(
        RBResourceManager::CountedLoad(manager.LoadSounds(r->type, weapon, d.rolesex(), r->isRiding), finished));
  }
  while (*finished < loads) co_await engine::NextFrame{};
  // A newer request or OnDisable has moved the number on, so this one ends without playing and
  // without calling its callback.
  if (!self || self->requests_ != r->id) co_return;
  // Only now is the earlier action's sequence stopped, so waiting for the loads does not by itself
  // interrupt it. Without this, two sequences would advance the same CurrentFrameID.
  self->StopPlaying();
  self->playerSequence_ = self->StartSequence(DoPlay(self, r));
}

// Sorts each part's pictures into layers by prefix: "LEFTHAND_3" of the armour fails "BODY_",
// matches the second row and becomes frame 3 of kLeftHand. For a whole-set part, "MANTLE_3" and
// plain "3" both give frame 3.
void CharacterAnimation2D::BuildFrameLists(const Request& r) {
  for (FrameList& list : frames_) list.clear();
  CharacterAnimationManager& manager = CharacterAnimationManager::Instance();
  const std::string& weapon = r.res[static_cast<int>(Part::Weapon)];
  const LayerOrders orders(r.sex, r.actionName);
  for (int part = 0; part < CharacterAnimationManager::kPartCount; ++part) {
    const Part kind = static_cast<Part>(part);
    if (kind == Part::Horse && !r.isRiding) continue;
    auto set = manager.GetSprites(kind, r.type, r.res[part], weapon, r.sex, r.isRiding, r.dir);
    // A part without a set leaves its lists empty, and ShowFrame then blanks those layers.
    if (!set) continue;
    const PartLayers& layers = LayersByPart()[part];
    for (const auto& [name, picture] : *set) {
      const std::string_view text = name;
      for (int at = 0; at < layers.count; ++at) {
        const int layer = layers.layers[at];
        const LayerSpec& spec = kLayers[layer];
        std::string_view rest = text;
        if (rest.starts_with(spec.prefix)) {
          rest.remove_prefix(spec.prefix.size());
        } else if (!spec.wholeSet) {
          continue;  // a picture of none of the part's prefixes is not drawn
        }
        std::optional<int> number = FrameNumber(rest);
        if (!number) {
          auto named = manager.FindSet(kind, r.type, r.res[part], weapon, r.sex, r.isRiding, r.dir);
          engine::Log::Warning(fmt::format("Picture {0} of {1} has no frame number: skipped", name,
                                           named ? named->Archive : std::string()));
          break;
        }
        frames_[layer].push_back({orders.LayerOf(*number, r.dir, spec.partType), *number, picture.As<engine::Sprite>()});
        break;
      }
    }
  }
  // The cache hands pictures over in name order ("BODY_10" before "BODY_2"); frames play by number.
  for (FrameList& list : frames_) {
    std::sort(list.begin(), list.end(),
              [](const ActionSetFrameInfo& a, const ActionSetFrameInfo& b) { return a.Number < b.Number; });
  }
}

// CurrentFrameID is a place in the sorted list, not a picture's number: with pictures 2 and 5,
// place 0 shows picture 2. A layer with fewer frames than the body goes blank once its list runs
// out.
void CharacterAnimation2D::ShowFrame(int layer) {
  engine::SpriteRenderer* renderer = (this->*kLayers[layer].renderer).get();
  if (!renderer) return;
  const FrameList& list = frames_[layer];
  const ActionSetFrameInfo* frame =
      CurrentFrameID >= 0 && static_cast<std::size_t>(CurrentFrameID) < list.size() ? &list[CurrentFrameID] : nullptr;
  const engine::Sprite* sprite = frame ? frame->Sprite.get() : nullptr;
  if (!sprite) {
    renderer->sprite.Reset();
    return;
  }
  renderer->sprite = frame->Sprite;
  renderer->drawMode = engine::SpriteDrawMode::Sliced;
  renderer->size = {static_cast<float>(sprite->rect().width), static_cast<float>(sprite->rect().height)};
  // Depth puts the character's order first and the layer second: order 5 with layer 12 gives
  // -0.000512. One step of the order equals 100 layers, so layer places must stay below 100 to
  // keep characters of neighbouring orders apart.
  renderer->transform().localPosition = {
      0, 0, -(static_cast<float>(AdditionSortingOrder) / 10000.0f + static_cast<float>(frame->Layer) / 1000000.0f)};
}

void CharacterAnimation2D::PlayActionSound(const Request& r) {
  AudioPlayer* player = gameObject().GetComponent<AudioPlayer>();
  if (!player) return;
  // Comes before the checks, so an action without a sound of its own still silences the one before
  // it.
  player->Stop();
  RBResourceManager* cache = RBResourceManager::Instance();
  const std::string& archive = Loader::CharacterActionSetSoundBundleDir;
  if (r.soundName.empty() || !cache || !cache->HasAsset(archive, r.soundName)) return;
  engine::AssetHandle<engine::SoundClip> clip = cache->GetAsset<engine::SoundClip>(archive, r.soundName);
  if (!clip) return;
  player->Sound = clip;
  player->IsRepeat = false;
  // What is left of the action after the clip: an action of 1 second with a clip of 0.6 gives 0.4.
  // It is negative when the clip is the longer one.
  player->RepeatTimer = r.duration - clip->length();
  player->Play();
}

engine::Sequence CharacterAnimation2D::DoPlay(engine::Handle<CharacterAnimation2D> self, std::shared_ptr<Request> r) {
  if (!self) co_return;
  self->BuildFrameLists(*r);
  for (auto* glow : {self->RightWeaponEnhanceEffects.get(), self->LeftWeaponEnhanceEffects.get()}) {
    // The glow waits for the weapon's picture by itself, so it may start here before the first
    // frame is shown.
    if (glow && glow->isWaitingToPlay) glow->Play();
  }
  // A continued request keeps the old place and goes on with the frame after it: from 3 it shows 4
  // first. Otherwise -1 makes the first step land on 0.
  if (!r->isContinue) self->CurrentFrameID = -1;
  self->IsPlaying = true;
  // The body drawn sets the pace and the length of the cycle.
  const int frames = static_cast<int>(self->frames_[r->garmentWorn ? kGarment : kArmor].size());
  // No body pictures means nothing to pace the action by. The layers are emptied and the callback
  // is called a frame later, even for a repeating action, which ends here. It also keeps a zero
  // count out of the division below.
  if (frames == 0) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
      if (auto* renderer = (self.get()->*kLayers[layer].renderer).get()) renderer->sprite.Reset();
    }
    co_await engine::NextFrame{};
    if (!self) co_return;
    self->IsPlaying = false;
    if (r->callback) r->callback();
    co_return;
  }
  // The duration covers one cycle: 0.8 seconds over 8 frames shows each for 0.1.
  const float delay = r->duration / static_cast<float>(frames);
  for (;;) {
    while (self && self->IsPausing) co_await engine::NextFrame{};
    if (!self) co_return;
    CharacterAnimation2D& me = *self;
    // Advanced only after the pause and handle checks, so a pause holds the current frame and
    // skips none.
    ++me.CurrentFrameID;
    if (me.CurrentFrameID >= frames) {
      if (r->isRepeat) {
        // Set back before the waits, so the next pass starts at frame 0 and plays the sound again.
        // The reference me is not used after them; continue returns to the check of self.
        me.CurrentFrameID = -1;
        if (r->repeatAfter > 0) co_await engine::WaitForSeconds{r->repeatAfter};
        co_await engine::NextFrame{};
        continue;
      }
      me.CurrentFrameID = frames - 1;  // the last frame stays on screen
      me.IsPlaying = false;
      // Called last, with IsPlaying already false, and nothing of the animator is read after it.
      if (r->callback) r->callback();
      co_return;
    }
    // Once a cycle. A request continued from a later frame stays without a sound until it wraps
    // round.
    if (me.CurrentFrameID == 0) me.PlayActionSound(*r);
    const std::int32_t outhat = me.data_ ? me.data_->outhatid() : 0;
    const std::int32_t garment = me.data_ ? me.data_->garmentid() : 0;
    // Either the outer hat's pair or the helm's is drawn, and the garment below replaces the
    // armour in the same way. The pair not chosen is not touched here; SetData has emptied it when
    // the appearance changed.
    if (outhat > 0) {
      me.ShowFrame(kHeadOut);
      me.ShowFrame(kHairOut);
    } else {
      me.ShowFrame(kHead);
      me.ShowFrame(kHair);
    }
    if (garment < 1) {
      me.ShowFrame(kArmor);
      me.ShowFrame(kLeftHand);
      me.ShowFrame(kRightHand);
    } else {
      me.ShowFrame(kGarment);
      me.ShowFrame(kLeftHandOut);
      me.ShowFrame(kRightHandOut);
    }
    for (int layer : {kLeftWeapon, kRightWeapon, kMantle, kTrangSuc, kWind, kHorseHead, kHorseBody, kHorseTail})
      me.ShowFrame(layer);
    co_await engine::WaitForSeconds{delay};
  }
}

void CharacterAnimation2D::StopPlaying() {
  if (playerSequence_) StopSequence(playerSequence_);
  playerSequence_ = 0;
}

// Ends only the frames being played. A request still loading keeps its number and will start its
// own frames later.
void CharacterAnimation2D::Stop() {
  StopPlaying();
  IsPlaying = false;
}

void CharacterAnimation2D::RemoveAllAnimationSprites() {
  Stop();
  for (const LayerSpec& spec : kLayers) {
    if (auto* renderer = (this->*spec.renderer).get()) renderer->sprite.Reset();
  }
}

void CharacterAnimation2D::ReleaseTaken() {
  RBResourceManager* cache = RBResourceManager::Instance();
  // After a purge the archives are gone; a same-named entry since then is someone else's.
  if (cache && cache->purgeCount() == takenPurge_) {
    // One release for each entry, matching the one reference each finished load handed over.
    for (const std::string& archive : taken_) cache->ReleaseBundle(archive);
  }
  taken_.clear();
}

int CharacterAnimation2D::GetLayer(int sex, int frameNumber, int dir, const std::string& actionName, int partType) {
  // Looks the orders up anew on each call; for many pictures of one action keep a single
  // LayerOrders, as BuildFrameLists does.
  return LayerOrders(sex, actionName).LayerOf(frameNumber, dir, partType);
}

// Clears first, so every early return below leaves the weapon without a glow. Both hands' effects
// are needed, even for a weapon that glows on one.
void CharacterAnimation2D::SetUpWeaponGlow() {
  RemoveAllAnimationSprites();
  WeaponEnhanceEffect_Particle* right = RightWeaponEnhanceEffects.get();
  WeaponEnhanceEffect_Particle* left = LeftWeaponEnhanceEffects.get();
  if (!right || !left) return;
  right->Clear();
  left->Clear();
  std::shared_ptr<GoodsData> weapon = RBGlobal::GetWeaponData(data_.get());
  const ItemData* item = weapon ? Loader::Items.Find(weapon->goodsid()) : nullptr;
  if (!item) return;
  const WeaponEnhanceConfigXML* table = Loader::WeaponEnhanceConfigXMLs.Find(item->Category);
  // Falls back from the item's category to the row -1, and below from the weapon's element to
  // NONE. The level has no such fallback.
  if (!table) table = Loader::WeaponEnhanceConfigXMLs.Find(-1);
  if (!table) return;
  auto series = table->EffectsBySeries.find(static_cast<Enum::Elemental>(weapon->series()));
  if (series == table->EffectsBySeries.end()) series = table->EffectsBySeries.find(Enum::Elemental::NONE);
  if (series == table->EffectsBySeries.end()) return;
  // Levels outside the table's range take its ends: 20 is read as 16 and -1 as 0.
  auto level = series->second.EffectsByLevel.find(std::clamp(weapon->forge_level(), 0, 16));
  if (level == series->second.EffectsByLevel.end()) return;
  const WeaponEnhanceConfigXML::EffectDetails& glow = level->second;
  // StarAlpha decides whether there is a glow at all, while BodyAlpha sets its strength.
  if (!(glow.StarAlpha > 0)) return;
  for (WeaponEnhanceEffect_Particle* hand : {right, left}) {
    // The right hand comes first in the list, so leaving here keeps the glow on that hand alone.
    if (hand == left && !PairedCategory(item->Category)) break;
    hand->GlowAlpha = glow.BodyAlpha;
    hand->SetBodyGlowThreshold(static_cast<float>(glow.BodyGlowThreshold));
    hand->_GlowColorRange = {glow.BodyGlowColorFrom.ToColor(), glow.BodyGlowColorTo.ToColor()};
    // Comes last, once the colours and strength are in place; DoPlay starts the waiting glow when
    // the next action begins.
    hand->PlayLater();
  }
}

// Returns the animator to an empty state for its next use. The appearance goes too, so SetData is
// needed again before a request draws anything but the default record.
void CharacterAnimation2D::OnDisable() {
  ReleaseTaken();
  ++requests_;  // a load still running gives its reference back
  for (const LayerSpec& spec : kLayers) {
    if (auto* renderer = (this->*spec.renderer).get()) renderer->sprite.Reset();
  }
  // Ends DoPlay along with the rest, so the kept sequence number is stale and is only set to 0.
  StopAllSequences();
  playerSequence_ = 0;
  data_.reset();
  AdditionSortingOrder = 0;
  IsPlaying = false;
  IsPausing = false;
  CurrentFrameID = 0;
}

}  // namespace game
