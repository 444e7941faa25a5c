/*
 * Drives a humanoid on the map: its animated parts, head widgets, shadow and trails. Actions
 * record their timing, pass CanPlay and replace the running sequence through Play;
 * ResumeCurrentAction replays the sprite's current action after a turn, a change of looks or a
 * return from hiding. Sequences live only while the object is enabled, and a background loop
 * refreshes colours, sorting and team marks. Destroy wipes the state so that the object can serve
 * again from the pool.
 */
#include "world/objects/Character.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/AudioPlayer.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBSystemSetting.h"
#include "data/ActionSets.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/RBUIElementPoolManager.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MinimapCanvasManager.h"
#include "ui/screen/PlayZone.h"
#include "world/ClickableCollider2D.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/GroupColor.h"
#include "world/SpriteTrailRenderer.h"
#include "world/combat/SkillManager.h"
#include "world/objects/CharacterAnimation2D.h"
#include "world/objects/CharacterParts.h"
#include "world/objects/GSprite.h"
#include "world/objects/HeadWidgets.h"
#include "world/objects/DrawnFacing.h"

namespace game {

namespace {

using Enum::PlayerActionType;
using Object = engine::Handle<engine::SceneObject> Character::*;
using Layer = engine::Handle<engine::SpriteRenderer> CharacterAnimation2D::*;
using Trail = engine::Handle<SpriteTrailRenderer> Character::*;

// Ties a part's object name to the members that hold its object, layer and trail. Being member
// pointers, one table serves all characters: for building, for binding in Awake, and for the loops
// over visibility and trails.
struct PartSpec {
  const char* name;
  Object object;
  Layer layer;
  Trail trail;
};

using C = Character;
using A = CharacterAnimation2D;
// Each part object draws one layer of the animator and carries its trail; Outhat has no object,
// outer hats drawing on HeadOut and HairOut.
const PartSpec kParts[] = {
    {"Head", &C::Head, &A::Head, &C::Trail_Head},
    {"Hair", &C::Hair, &A::Hair, &C::Trail_Hair},
    {"Body", &C::Body, &A::Armor, &C::Trail_Body},
    {"LeftArm", &C::LeftArm, &A::LeftHand, &C::Trail_LeftArm},
    {"RightArm", &C::RightArm, &A::RightHand, &C::Trail_RightArm},
    {"HeadOut", &C::HeadOut, &A::HeadOut, &C::Trail_HeadOut},
    {"HairOut", &C::HairOut, &A::HairOut, &C::Trail_HairOut},
    {"LeftGar", &C::LeftGar, &A::LeftHandOut, &C::Trail_LeftGar},
    {"RightGar", &C::RightGar, &A::RightHandOut, &C::Trail_RightGar},
    {"LeftWeapon", &C::LeftWeapon, &A::LeftWeapon, &C::Trail_LeftWeapon},
    {"RightWeapon", &C::RightWeapon, &A::RightWeapon, &C::Trail_RightWeapon},
    {"Coat", &C::Coat, &A::Mantle, &C::Trail_Coat},
    {"HorseHead", &C::HorseHead, &A::HorseHead, &C::Trail_HorseHead},
    {"HorseBody", &C::HorseBody, &A::HorseBody, &C::Trail_HorseBody},
    {"HorseTail", &C::HorseTail, &A::HorseTail, &C::Trail_HorseTail},
    {"Wind", &C::Wind, &A::Wind, &C::Trail_Wind},
    {"Garment", &C::Garment, &A::Garment, &C::Trail_Garment},
    {"TrangSuc", &C::TrangSuc, &A::TrangSuc, &C::Trail_TrangSuc},
};

constexpr const char* kModelPath = "Model";

// No value for text that is not a colour, so the callers leave the widget's present colour alone.
std::optional<engine::Color> ColorOf(const std::string& html) {
  std::optional<RgbaColor> c = ParseHtmlColor(html);
  if (!c) return std::nullopt;
  return c->ToColor();
}

}  // namespace

// ---- template

void Character::BuildTemplate(engine::SceneObject& root) {
  engine::Scene& scene = root.scene();
  root.AddComponent<Character>();
  root.AddComponent<CharacterAnimation2D>();
  auto* group = root.AddComponent<GroupColor>();
  root.AddComponent<engine::AudioSource>();
  root.AddComponent<AudioPlayer>();
  // The parent of the model takes the clicks: a body-sized box standing on the feet.
  auto* box = root.AddComponent<engine::BoxCollider2D>();
  // An offset of half the height puts the lower edge at 0: the box reaches from the feet up to
  // 110.
  box->size = {60, 110};
  box->offset = {0, 55};
  root.AddComponent<ClickableCollider2D>();
  scene.CreateObject("Shadow", &root);
  scene.CreateObject("Shadow_Horse", &root)->SetActive(false);
  engine::SceneObject* model = scene.CreateObject(kModelPath, &root);
  // Registering every part with the group lets one colour or alpha call on the root reach the
  // whole figure.
  CharacterParts::Build(scene, *model, kParts, [group](engine::SceneObject& object) {
    // Trails are switched on by the actions that want them.
    object.AddComponent<SpriteTrailRenderer>()->SetEnabled(false);
    group->TargetObjects.emplace_back(&object);
  });
}

// ---- lifecycle

void Character::Awake() {
  groupColor = gameObject().GetComponent<GroupColor>();
  audioPlayer = gameObject().GetComponent<AudioPlayer>();
  animation = gameObject().GetComponent<CharacterAnimation2D>();
  Model = gameObject().Find(kModelPath);
  Shadow = gameObject().Find("Shadow");
  Shadow_Horse = gameObject().Find("Shadow_Horse");
  CharacterParts::Bind(*this, Model.get(), animation.get(), kParts,
                       [this](const PartSpec& part, engine::SceneObject* object) {
                         // A part whose object is missing gets a null trail, which is why the
                         // loops over the parts test each handle.
                         this->*part.trail = object ? object->GetComponent<SpriteTrailRenderer>() : nullptr;
                       });
  // Tells the OnEnable that follows Awake from later ones.
  justAwaken = true;
}

void Character::Start() {
  isStarted = true;
  DisplayUI();
  UpdateHP();
  ShowShadow();
  justAwaken = false;
}

void Character::OnEnable() {
  BindClick();
  // The enable right after Awake ends here with the click bound, leaving the widgets to Start.
  // Later enables start the background work again, since OnDisable stopped it.
  if (justAwaken) {
    justAwaken = false;
    return;
  }
  backgroundSequence_ = StartSequence(BackgroundWork());
  if (isStarted) {
    // The handle is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
    // while captures would die with this temporary lambda. After the frame's wait the character
    // may be gone, so the handle is asked again.
    StartSequence([](engine::Handle<Character> self) -> engine::Sequence {
      co_await engine::NextFrame{};
      if (Character* c = self.get()) {
        c->DisplayUI();
        c->UpdateHP();
      }
    }(engine::Handle<Character>(this)));
  }
}

// The stored ids are cleared along with the sequences, so that a later StopAction or
// ReloadAnimation does not stop an id that no longer belongs to it.
void Character::OnDisable() {
  StopAllSequences();
  actionSequence = 0;
  reloadAnimationSequence = 0;
  backgroundSequence_ = 0;
}

// The click box sits on the model's parent, as BuildTemplate sets it up. The callback holds a
// handle, so a click that comes after the character has gone does nothing.
void Character::BindClick() {
  engine::SceneObject* model = Model.get();
  engine::Transform* parent = model ? model->transform().parent() : nullptr;
  auto* clickable = parent ? parent->gameObject().GetComponent<ClickableCollider2D>() : nullptr;
  if (!clickable) return;
  clickable->OnClick = [self = engine::Handle<Character>(this)] {
    if (Character* c = self.get()) c->OnClick();
  };
}

// Clicking the leader selects nothing. For others the skill target and the auto-fight target are
// set before the scene hears of the click.
void Character::OnClick() {
  std::shared_ptr<GSprite> sprite = Sprite();
  if (!sprite || sprite->IsLeader()) return;
  SkillManager::SelectedTarget = sprite;
  RBAutoFightManager::ChangeAutoFightTarget(sprite);
  if (PlayZone* zone = PlayZone::GlobalPlayZone(); zone && zone->scene) zone->scene->OtherRoleClick(sprite);
}

// The widgets hang on the canvases, not under this object, so they have to be destroyed by hand.
// DisplayUI builds only what is missing, hence the emptied handles.
void Character::DestroyWidgets() {
  if (UIRoleHeader* header = UIHeader.get()) header->Destroy();
  if (game::UIMinimapReference* marker = UIMinimapReference.get()) marker->Destroy();
  if (game::UIRoleShopName* shop = UIRoleShopName.get()) shop->Destroy();
  UIHeader.Reset();
  UIMinimapReference.Reset();
  UIRoleShopName.Reset();
}

// Everything a former user left behind is reset here, because the object may come back from the
// pool for another sprite. Looks, stall name, facing, timings and alpha return to their starting
// values.
void Character::Destroy() {
  RemoveAllEffects();
  DestroyWidgets();
  MaxAlpha = 1;
  if (GroupColor* group = groupColor.get()) group->SetAlpha(1);
  StopAllSequences();
  actionSequence = 0;
  reloadAnimationSequence = 0;
  backgroundSequence_ = 0;
  RefObject.reset();
  Data.Clear();
  Settings = {};
  ShopName.clear();
  ShopNameShown = false;
  _Direction = Enum::Direction::DOWN;
  currentActionFrameSpeed = 0;
  otherParam = 0;
  // Visible parts and a false lastHideRole belong together: if the settings hide this character,
  // the next ExecuteSetting sees a change and hides it again.
  SetModelVisible(true);
  lastHideRole = false;
  // The callback is taken out of the member before it runs, so it runs once even if it leads back
  // into Destroy. By then the sprite reference is already dropped.
  if (std::function<void()> destroyed = std::exchange(Destroyed, nullptr)) destroyed();
  if (AudioPlayer* player = audioPlayer.get()) {
    player->Stop();
    player->Sound.Reset();
  }
  // Must stay last: after this the object may belong to the pool or be gone.
  ReturnToPoolOrDestroy();
}

void Character::PoolTearDown() { Destroy(); }

// ---- actions

bool Character::IsLeaderView() const {
  std::shared_ptr<GSprite> sprite = Sprite();
  return sprite && sprite->IsLeader();
}

// A character without a sprite is not the leader's and follows the setting for other roles.
bool Character::HiddenBySettings() const {
  return IsLeaderView() ? RBSystemSetting::HideRole() : RBSystemSetting::HideOtherRole();
}

// The gate before each Play, which uses the animator unchecked. `whenDead` lifts only the death
// test; an inactive object or hidden model still refuses. A missing sprite counts as living.
bool Character::CanPlay(bool whenDead) const {
  if (!gameObject().activeInHierarchy() || !animation) return false;
  std::shared_ptr<GSprite> sprite = Sprite();
  if (!whenDead && sprite && sprite->IsDeath) return false;
  return !HiddenBySettings();
}

void Character::StopAction() {
  if (actionSequence) StopSequence(actionSequence);
  actionSequence = 0;
}

// Facing and riding are read once, when the action starts, so a change of either shows only after
// a replay. Stopping the old sequence first also drops its `done` callback.
void Character::Play(PlayerActionType type, float duration, bool repeat, bool continueFromCurrentFrame,
                     std::function<void()> done) {
  StopAction();
  actionSequence = StartSequence(animation->DoActionAsync(Data.isriding(), type, _Direction, duration, repeat, 0,
                                                          continueFromCurrentFrame, std::move(done)));
}

float Character::MoveFrameDuration() const {
  std::shared_ptr<GSprite> sprite = Sprite();
  return RBGlobal::MoveSpeedToFrameDuration(sprite ? sprite->MoveSpeed() : 0);
}

// Trail and timing are set even when CanPlay refuses, so that ResumeCurrentAction finds the right
// values once the character may play again. The other actions keep to the same order.
void Character::Stand() {
  ActivateTrailEffect(false);
  currentActionFrameSpeed = 0;
  if (CanPlay(false)) Play(PlayerActionType::NormalStand, 1.0f, true, false);
}

void Character::FightStand() {
  ActivateTrailEffect(false);
  currentActionFrameSpeed = 0;
  if (CanPlay(false)) Play(PlayerActionType::FightStand, 1.0f, true, false);
}

void Character::Walk() {
  ActivateTrailEffect(false);
  currentActionFrameSpeed = 0;
  // Continuing from the current frame keeps the stride when a turn replays the walk; Run does the
  // same.
  if (CanPlay(false)) Play(PlayerActionType::Walk, MoveFrameDuration(), true, true);
}

void Character::Run() {
  ActivateTrailEffect(false);
  currentActionFrameSpeed = 0;
  if (CanPlay(false)) Play(PlayerActionType::Run, MoveFrameDuration(), true, true);
}

void Character::Jump(float duration) {
  ActivateTrailEffect(false);
  currentActionFrameSpeed = duration;
  if (!CanPlay(false)) return;
  Play(PlayerActionType::Jump, duration, false, false);
  // Switched on only after the jump really plays; a refused jump leaves the trails off.
  ActivateTrailEffect(true);
}

void Character::PlayMagicAction(float duration) {
  ActivateTrailEffect(false);
  currentActionFrameSpeed = duration;
  if (CanPlay(false)) Play(PlayerActionType::Magic, duration, false, false);
}

void Character::Attack(float duration) {
  ActivateTrailEffect(false);
  currentActionFrameSpeed = duration;
  if (CanPlay(false)) Play(PlayerActionType::NormalAttack, duration, false, false);
}

void Character::SpecialAttack(float duration) {
  ActivateTrailEffect(false);
  currentActionFrameSpeed = duration;
  if (CanPlay(false)) Play(PlayerActionType::CritAttack, duration, false, false);
}

void Character::RunAttack(float duration) {
  // The trail a jump or a rush turned on goes on.
  currentActionFrameSpeed = duration;
  // Loops and continues from the current frame, unlike Attack, so it lasts until another action
  // replaces it.
  if (CanPlay(false)) Play(PlayerActionType::RunAttack, duration, true, true);
}

void Character::Sit(float duration) {
  ActivateTrailEffect(false);
  currentActionFrameSpeed = 0;
  if (CanPlay(false)) Play(PlayerActionType::Sit, duration, false, false);
}

void Character::Hurt(float duration) {
  ActivateTrailEffect(false);
  currentActionFrameSpeed = duration;
  if (CanPlay(false)) Play(PlayerActionType::Wound, duration, false, false);
}

void Character::Die() {
  ActivateTrailEffect(false);
  currentActionFrameSpeed = 0;
  // The sprite may already be marked dead by now, and the usual test would then refuse its own
  // death.
  if (CanPlay(true)) Play(PlayerActionType::Die, 0.5f, false, false);
}

void Character::AttackMultipleTimes(float each, int times) { PlayTimes(PlayerActionType::NormalAttack, each, times); }

void Character::SpecialAttackMultipleTimes(float each, int times) {
  PlayTimes(PlayerActionType::CritAttack, each, times);
}

// A count below 1 still plays once. With `each` 0.4 and `times` 3, PlayRun goes through 3, 2 and 1
// left, about 1.2 seconds in all.
void Character::PlayTimes(PlayerActionType type, float each, int times) {
  ActivateTrailEffect(false);
  currentActionFrameSpeed = each;
  otherParam = times;
  if (CanPlay(false)) PlayRun(type, each, std::max(times, 1));
}

void Character::PlayRun(PlayerActionType type, float each, int left) {
  // Each attack's end starts the next; a replaced action never calls back.
  Play(type, each, false, false, [self = engine::Handle<Character>(this), type, each, left] {
    Character* c = self.get();
    // Tested again before each further attack: a character that died or was hidden meanwhile
    // breaks off the run.
    if (c && left > 1 && c->CanPlay(false)) c->PlayRun(type, each, left - 1);
  });
}

// Brings the view back in line with the sprite: riding state first, because it decides the shadow
// and the animation, then the settings, then a replay of the current action. Without a sprite it
// stops before the replay.
void Character::ResumeCurrentAction() {
  std::shared_ptr<GSprite> sprite = Sprite();
  if (sprite && sprite->RoleData && sprite->RoleData->isriding() != Data.isriding()) {
    Data.set_isriding(sprite->RoleData->isriding());
    if (UIRoleHeader* header = UIHeader.get()) header->ForceSynsPositionImmediately();
  }
  // May come back into this method when the settings show the model again; lastHideRole is updated
  // before that, so the inner call does not repeat the change.
  ExecuteSetting();
  if (HiddenBySettings()) return;
  ShowShadow();
  // The animator drops requests while paused: it goes on first, then takes the replay.
  if (animation && animation->IsPausing) animation->Resume();
  if (!sprite) return;
  using Enum::KE_NPC_DOING;
  // The duration recorded by the last timed action; the standing and moving ones ignore it.
  const float d = currentActionFrameSpeed;
  switch (sprite->CurrentAction()) {
    case KE_NPC_DOING::do_stand: Stand(); break;
    case KE_NPC_DOING::do_walk: Walk(); break;
    case KE_NPC_DOING::do_run: Run(); break;
    case KE_NPC_DOING::do_jump: Jump(d); break;
    case KE_NPC_DOING::do_magic: PlayMagicAction(d); break;
    case KE_NPC_DOING::do_attack: Attack(d); break;
    case KE_NPC_DOING::do_sit: Sit(d); break;
    case KE_NPC_DOING::do_hurt: Hurt(d); break;
    case KE_NPC_DOING::do_runattack: RunAttack(d); break;
    // The replay starts the run again with the full count, not with the attacks that were left.
    case KE_NPC_DOING::do_manyattack: AttackMultipleTimes(d, otherParam); break;
    case KE_NPC_DOING::do_rushattack: SpecialAttack(d); break;
    case KE_NPC_DOING::do_runattackmany: SpecialAttackMultipleTimes(d, otherParam); break;
    case KE_NPC_DOING::do_death: Die(); break;
    default: break;
  }
}

// Compared after the conversion to a drawn facing, so two directions drawn alike do not restart
// the action. A real change needs the replay, as the running sequence keeps the facing it started
// with.
void Character::SetDirection(Enum::Direction direction) {
  direction = DrawnFacing(direction, "Character");
  if (direction == _Direction) return;
  _Direction = direction;
  ResumeCurrentAction();
}

// Read on first use and then kept, so the first call has to come before anything moves the model.
// Without a model the answer is zero and nothing is stored, leaving a later call to try again.
engine::Vector3 Character::OriginModelPos() {
  if (!_OriginModelPos && Model) _OriginModelPos = Model->transform().localPosition;
  return _OriginModelPos.value_or(engine::Vector3{});
}

void Character::ResetModelPosition() {
  if (Model) Model->transform().localPosition = OriginModelPos();
}

void Character::ShowShadow() {
  const bool riding = Data.isriding();
  if (Shadow_Horse) Shadow_Horse->SetActive(riding);
  if (Shadow) Shadow->SetActive(!riding);
}

void Character::PauseAllActions() {
  if (animation) animation->Pause();
}

// A model hidden by the settings stays paused; SetModelHidden resumes it when it is shown again.
void Character::ResumeActions() {
  if (animation && !HiddenBySettings()) animation->Resume();
}

void Character::MixColor(float r, float g, float b, float a) {
  if (GroupColor* group = groupColor.get()) group->SetColor({r, g, b, a});
}

float Character::CurrentAlpha() const { return groupColor ? groupColor->Alpha() : MaxAlpha; }

// Switches the parts, not the root: disabling the root would stop the background work and the
// other sequences through OnDisable.
void Character::SetModelVisible(bool visible) {
  for (const PartSpec& part : kParts) {
    if (engine::SceneObject* object = (this->*part.object).get()) object->SetActive(visible);
  }
}

// Turning on is a wish, granted only at high render quality and with trails allowed; turning off
// always goes through. Without a MainGame the trails stay off.
void Character::ActivateTrailEffect(bool on) {
  MainGame* game = MainGame::Instance();
  const bool shown =
      on && game && game->mRenderQuality == RenderQuality::High && !RBSystemSetting::DisableTrailEffect();
  for (const PartSpec& part : kParts) {
    if (SpriteTrailRenderer* trail = (this->*part.trail).get()) trail->SetEnable(shown);
  }
}

// ---- appearance

void Character::UpdateRoleData(const RoleDataMini& data) {
  // The record is kept here as well as in the animator, so that ReloadAnimation can hand it over
  // again after single fields were changed.
  Data = data;
  UpdateRoleData();
}

void Character::UpdateRoleData() {
  if (animation) animation->SetData(Data);
}

// Several calls within one frame make a single reload: each stops the one still waiting and starts
// a new wait. An inactive object starts none.
void Character::ReloadAnimation() {
  if (reloadAnimationSequence) StopSequence(reloadAnimationSequence);
  reloadAnimationSequence = 0;
  if (!gameObject().activeInHierarchy()) return;
  reloadAnimationSequence = StartSequence([](engine::Handle<Character> self) -> engine::Sequence {
    co_await engine::NextFrame{};
    Character* c = self.get();
    if (!c) co_return;
    // Cleared before the work below, so that a new request made from there does not stop the
    // sequence it runs in.
    c->reloadAnimationSequence = 0;
    // The animator keeps its own copy of the record: handing it the changed one reloads it.
    if (c->animation) c->animation->SetData(c->Data);
    c->ResumeCurrentAction();
  }(engine::Handle<Character>(this)));
}

// ---- settings

void Character::ExecuteSetting() {
  // Written only when the setting differs from the last one applied; a setting of 80 becomes a
  // volume of 0.8.
  if (RBSystemSetting::SkillVolume() != lastVolume) {
    if (AudioPlayer* player = audioPlayer.get()) player->Volume = static_cast<float>(RBSystemSetting::SkillVolume()) / 100;
    lastVolume = RBSystemSetting::SkillVolume();
  }
  const bool hide = HiddenBySettings();
  if (hide != lastHideRole) {
    // Stored before the switch, because showing the model leads through ResumeCurrentAction back
    // to this method; with the old value still there it would call itself without end.
    lastHideRole = hide;
    SetModelHidden(hide);
  }
  if (!IsLeaderView()) {
    if (UIRoleHeader* header = UIHeader.get()) {
      header->SetSystemSettingShowHPBar(!RBSystemSetting::HideOtherHPBar());
      header->SetSystemSettingShowName(!RBSystemSetting::HideOtherName());
    }
  }
  // isEffectDisabled marks a glow that the setting switched off, so turning the setting back
  // restarts just those and leaves a running one undisturbed.
  for (WeaponEnhanceEffect_Particle* glow : {WeaponEnhanceEffect_Particle::On(LeftWeaponEnhanceEffects), WeaponEnhanceEffect_Particle::On(RightWeaponEnhanceEffects)}) {
    if (!glow) continue;
    if (RBSystemSetting::HideWeaponEnhanceEffect()) {
      if (glow->isPlaying) glow->Stop();
      glow->isEffectDisabled = true;
    } else if (glow->isEffectDisabled) {
      glow->isEffectDisabled = false;
      glow->Play();
    }
  }
}

void Character::SetModelHidden(bool hidden) {
  if (hidden) {
    PauseAllActions();
    SetModelVisible(false);
    return;
  }
  // Resumed before the replay, since the paused animator would drop the request.
  if (animation) animation->Resume();
  SetModelVisible(true);
  ResumeCurrentAction();
}

// ---- head widgets

void Character::DisplayUI() {
  // Can be called again at any time: widgets that exist are kept, missing ones come from the pool,
  // and then their contents are refreshed from the sprite and Settings. Start and later enables
  // both rely on this.
  std::shared_ptr<GSprite> sprite = Sprite();
  const bool leader = sprite && sprite->IsLeader();
  RBUIElementPoolManager* pool = RBUIElementPoolManager::Instance();
  CanvasManager* canvas = CanvasManager::Instance();
  if (!UIHeader && pool) {
    if (auto* header = pool->Instantiate<UIRoleHeader>("UIRoleHeader")) {
      header->SetReferenceObject(&gameObject());
      if (canvas) canvas->AddUnderLayerUI(header);
      header->gameObject().SetActive(true);
      UIHeader = header;
    }
  }
  if (UIRoleHeader* header = UIHeader.get()) header->IsLeader = leader;
  if (!UIMinimapReference && pool) {
    if (auto* marker = pool->Instantiate<game::UIMinimapReference>("UIMinimapReference")) {
      if (MinimapCanvasManager* minimap = MinimapCanvasManager::Instance()) minimap->AddUI(marker);
      marker->SetReferenceObject(&gameObject());
      marker->gameObject().SetActive(true);
      UIMinimapReference = marker;
    }
  }
  if (UIRoleHeader* header = UIHeader.get()) {
    if (auto color = ColorOf(Settings.NameColor)) header->SetNameColor(*color);
    if (auto color = ColorOf(Settings.HPBarColor)) header->SetHPBarColor(*color);
    header->SetShowMPBar(Settings.ShowMPBar);
    header->SetName(sprite ? sprite->RoleName() : std::string());
  }
  if (game::UIMinimapReference* marker = UIMinimapReference.get()) {
    marker->SetShowIcon(Settings.ShowMinimapIcon);
    marker->SetShowName(Settings.ShowMinimapName);
    marker->SetName(sprite ? sprite->RoleName() : std::string());
    if (auto color = ColorOf(Settings.MinimapNameColor)) marker->SetNameColor(*color);
    marker->SetBundleDir("MainGame/MainUI.rpk");
    marker->SetAtlasName("MainUI");
    // Only the leader's icon is fixed here; the others get theirs from UpdateUIHeaderColor.
    if (leader) marker->SetSpriteName("Leader Icon");
    const auto size = static_cast<float>(Settings.MinimapIconSize);
    marker->SetIconSize({size, size});
  }
  if (!UIRoleShopName && pool) {
    if (auto* shop = pool->Instantiate<game::UIRoleShopName>("UIRoleShopName")) {
      shop->IsLeader = leader;
      shop->SetReferenceObject(&gameObject());
      shop->gameObject().SetActive(true);
      if (canvas) canvas->AddUnderLayerUI(shop);
      shop->Hide();
      // Stored before the stall name is shown, as ShowMyselfShopName reaches the widget through
      // this handle.
      UIRoleShopName = shop;
      // A stall name that came before the widget.
      if (ShopNameShown) ShowMyselfShopName(ShopName);
    }
  }
  UpdateGuildTitle();
  UpdateTitle();
  UpdateSpecialTitle();
  UpdateHP();
  UpdateRoleValue();
  UpdateRoleOfficeRank();
  UpdateMyselfRoleTitle();
  // Comes after SetShowMPBar above, because UpdateMP skips a header whose bar is not shown.
  if (leader) UpdateMP();
}

// Like the updates below, it does nothing while the header or the sprite is missing; DisplayUI
// fills in the values when it makes the header.
void Character::UpdateName() {
  std::shared_ptr<GSprite> sprite = Sprite();
  if (UIRoleHeader* header = UIHeader.get(); header && sprite) header->SetName(sprite->RoleName());
}

void Character::UpdateTitle() {
  std::shared_ptr<GSprite> sprite = Sprite();
  if (UIRoleHeader* header = UIHeader.get(); header && sprite) header->SetTitle(sprite->Title());
}

void Character::UpdateGuildTitle() {
  std::shared_ptr<GSprite> sprite = Sprite();
  if (UIRoleHeader* header = UIHeader.get(); header && sprite) header->SetGuildTitle(sprite->GuildTitle());
}

void Character::UpdateSpecialTitle() {
  std::shared_ptr<GSprite> sprite = Sprite();
  if (UIRoleHeader* header = UIHeader.get(); header && sprite) {
    header->SetSpecialTitleID(sprite->SpecialTitleID());
    // The effect is refreshed together with the header's id, so without a header neither changes.
    RBGlobal::RefreshSpecialTitleEffect(*sprite);
  }
}

void Character::UpdateRoleValue() {
  std::shared_ptr<GSprite> sprite = Sprite();
  if (UIRoleHeader* header = UIHeader.get(); header && sprite && sprite->RoleData) {
    header->SetRoleValue(sprite->RoleData->totalvalue());
  }
}

void Character::UpdateRoleOfficeRank() {
  std::shared_ptr<GSprite> sprite = Sprite();
  if (UIRoleHeader* header = UIHeader.get(); header && sprite && sprite->RoleData) {
    header->SetRoleOfficeRank(sprite->RoleData->officerank());
    RBGlobal::RefreshOfficeRankEffect(*sprite);
  }
}

void Character::UpdateMyselfRoleTitle() {
  std::shared_ptr<GSprite> sprite = Sprite();
  if (UIRoleHeader* header = UIHeader.get(); header && sprite && sprite->RoleData) {
    header->SetCurrentRoleTitle(sprite->RoleData->selfcurrenttitleid());
  }
}

void Character::UpdateHP() {
  // Counts the calls, including those that find no header or sprite.
  ++HPRefreshes;
  std::shared_ptr<GSprite> sprite = Sprite();
  if (UIRoleHeader* header = UIHeader.get(); header && sprite) header->SetLife(sprite->HP(), sprite->HPMax());
}

void Character::UpdateMP() {
  std::shared_ptr<GSprite> sprite = Sprite();
  UIRoleHeader* header = UIHeader.get();
  if (header && sprite && header->IsShowMPBar()) header->SetInnerForce(sprite->MP(), sprite->MPMax());
}

// An empty name is ignored and does not close the stall; HideMyselfShopName does that. The name is
// remembered even before the widget exists, and DisplayUI shows it later.
void Character::ShowMyselfShopName(const std::string& name) {
  if (name.empty()) return;
  ShopName = name;
  ShopNameShown = true;
  if (game::UIRoleShopName* shop = UIRoleShopName.get()) {
    shop->SetShopName(name);
    shop->Show();
  }
}

void Character::HideMyselfShopName() {
  ShopName.clear();
  ShopNameShown = false;
  if (game::UIRoleShopName* shop = UIRoleShopName.get()) {
    shop->SetShopName("");
    shop->Hide();
  }
}

// ---- background work

engine::Sequence Character::BackgroundWork() {
  // The first pass runs at once, then about five a second. The loop has no end of its own:
  // OnDisable and Destroy stop it.
  for (;;) {
    SynsLocation(groupColor.get(), MaxAlpha);
    UpdateUIHeaderColor();
    SortingOrderHandler();
    UpdateUI();
    co_await engine::WaitForSeconds{0.2f};
  }
}

void Character::UpdateUIHeaderColor() {
  std::shared_ptr<GSprite> sprite = Sprite();
  // The leader keeps the colours that DisplayUI took from Settings.
  if (!sprite || sprite->IsLeader()) return;
  const HostilityLook look = LookOf(*sprite);
  if (UIRoleHeader* header = UIHeader.get()) {
    if (look.color) {
      header->SetNameColor(*look.color);
      header->SetHPBarColor(*look.color);
    } else {
      // A sprite that is no longer hostile must lose the colour an earlier pass gave it.
      header->RestoreColor();
    }
  }
  game::UIMinimapReference* marker = UIMinimapReference.get();
  // An empty icon name leaves the marker as it is, and a name already shown is not set again on
  // every pass.
  if (marker && *look.icon && marker->SpriteName() != look.icon) marker->SetSpriteName(look.icon);
}

void Character::UpdateUI() {
  UIRoleHeader* header = UIHeader.get();
  std::shared_ptr<GSprite> sprite = Sprite();
  if (!header || !sprite) return;
  std::shared_ptr<RoleData> role;
  if (sprite->IsLeader()) {
    // The leader's record comes from GData, the others' from the table of roles by RoleID; a role
    // listed in neither leaves the header unchanged.
    role = GData::RoleData();
  } else if (Global::Data) {
    auto it = Global::Data->OtherRoles.find(sprite->RoleID);
    if (it != Global::Data->OtherRoles.end()) role = it->second;
  }
  if (!role) return;
  int team = 0;
  // 0 without a team, 1 for its leader, 2 for a member: in team 7 led by role 12, role 12 gets 1
  // and role 15 gets 2.
  if (role->teamid() > 0) team = role->roleid() == role->teamleaderroleid() ? 1 : 2;
  header->SetTeamType(team);
  header->SetPKValue(role->pkvalue());
}

}  // namespace game
