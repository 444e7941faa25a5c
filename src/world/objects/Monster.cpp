/*
 * Drives the view of one world sprite: its action animations, head widget, minimap marker and
 * clicks. The data stays in a GSprite held by weak reference, which the methods lock when they
 * need it. Awake finds the parts, Start or a later enable takes the widgets from the pool and
 * fills them, and a background sequence keeps colours and sorting up to date. A turn or a changed
 * setting replays the sprite's current action through ResumeCurrentAction. PoolTearDown gives the
 * widgets back and clears the view, so that it can serve another sprite.
 */
#include "world/objects/Monster.h"

#include <cmath>

#include "audio/AudioPlayer.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBSystemSetting.h"
#include "data/ActionSets.h"
#include "data/Loader.h"
#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBGlobal.h"
#include "shell/RBUIElementPoolManager.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MinimapCanvasManager.h"
#include "world/ClickableCollider2D.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/GroupColor.h"
#include "world/SpriteTrailRenderer.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"
#include "world/objects/HeadWidgets.h"
#include "world/objects/MonsterAnimation2D.h"

namespace game {

using Enum::KE_NPC_DOING;
using Enum::MonsterActionType;

namespace {

constexpr std::int32_t kEndless = 2147483647;
// Monster types (the server's MonsterType) the views tell apart.
constexpr int kDynamicNPC = 10;

// A colour text of the settings; white when it is not one.
engine::Color HtmlColor(const std::string& text) {
  return ParseHtmlColor(text).value_or(RgbaColor{}).ToColor();
}

GScene* CurrentScene() { return Global::Data ? Global::Data->GameScene.get() : nullptr; }

}  // namespace

// ---- lifecycle

void Monster::Awake() {
  engine::SceneObject& root = gameObject();
  groupColor = root.GetComponent<GroupColor>();
  animation = root.GetComponent<MonsterAnimation2D>();
  audioPlayer = root.GetComponent<AudioPlayer>();
  if (engine::Transform* body = root.transform().Find("Model/Body")) {
    Body = &body->gameObject();
    bodySpriteRenderer = body->gameObject().GetComponent<engine::SpriteRenderer>();
    Trail_Body = body->gameObject().GetComponent<SpriteTrailRenderer>();
  }
  if (engine::Transform* shadow = root.transform().Find("Model/Shadow")) Shadow = &shadow->gameObject();
  if (animation) animation->Body = bodySpriteRenderer;
  // Tells the OnEnable that follows to leave the widgets to Start, so they are not set up twice.
  justAwaken = true;
}

void Monster::Start() {
  isStarted = true;
  DisplayUI();
  UpdateHP();
  // DisplayUI has just switched the header on. It is hidden again until InstallHeaderPlacement's
  // callback has the body's height, so it does not appear at the old offset first.
  ShowHeader(false);
  InstallHeaderPlacement();
  justAwaken = false;
}

void Monster::OnEnable() {
  if (engine::Transform* model = transform().Find("Model")) {
    if (auto* click = model->gameObject().GetComponent<ClickableCollider2D>()) {
      engine::Handle<Monster> self(this);
      click->OnClick = [self] {
        if (self) self->OnClick();
      };
    }
  }
  // The sequence below loops without end, so an earlier one is stopped first; otherwise a second
  // enable would do the work twice per 0.2 s.
  if (backgroundSequence_) StopSequence(backgroundSequence_);
  // The view is passed as a parameter and not captured: a coroutine copies its parameters into its
  // frame, while captures live in the lambda object, which is gone after this statement.
  backgroundSequence_ = StartSequence([](Monster* self) -> engine::Sequence {
    for (;;) {
      self->ExecuteBackgroundWork();
      co_await engine::WaitForSeconds{0.2f};
    }
  }(this));
  if (justAwaken) {
    justAwaken = false;
    return;
  }
  if (!isStarted) return;
  // A reused view has had its Start, so its widgets are set up here. Waiting a frame leaves the
  // code that enabled it time to set RefObject and Settings.
  StartSequence([](Monster* self) -> engine::Sequence {
    co_await engine::NextFrame{};
    self->DisplayUI();
    self->UpdateHP();
    self->InstallHeaderPlacement();
  }(this));
}

void Monster::OnDisable() {
  if (justAwaken) justAwaken = false;
}

// ---- placement

void Monster::SetDirection(Enum::Direction direction) {
  // Resuming replaces the running sequence, so an unchanged direction returns early. The new one
  // is stored before the call because Play reads it from _Direction.
  if (direction == _Direction) return;
  _Direction = direction;
  ResumeCurrentAction();
}

void Monster::SetUIHeaderOffset(engine::Vector2 offset) {
  _UIHeaderOffset = offset;
  if (UIMonsterHeader* header = UIHeader.get()) header->SetOffset(offset);
}

engine::Vector3 Monster::OriginModelPos() {
  if (!_OriginModelPos) {
    engine::Transform* model = transform().Find("Model");
    _OriginModelPos = model ? model->localPosition : engine::Vector3{};
  }
  return *_OriginModelPos;
}

int Monster::Height() const {
  engine::SpriteRenderer* body = bodySpriteRenderer.get();
  if (!body) return 0;
  // Cuts to whole units before scaling and divides in integers: a drawn height of 100 gives 75 for
  // an NPC and 500 / 6 = 83 for the others, a lost sprite included.
  int height = static_cast<int>(body->DrawnSize().y);
  std::shared_ptr<GSprite> sprite = RefObject.lock();
  return sprite && sprite->SpriteType() == GSpriteTypes::NPC ? height * 3 / 4 : height * 5 / 6;
}

void Monster::ShowHeader(bool shown) {
  if (UIMonsterHeader* header = UIHeader.get()) header->gameObject().SetActive(shown);
}

void Monster::InstallHeaderPlacement() {
  MonsterAnimation2D* animator = animation.get();
  if (!animator) return;
  engine::Handle<Monster> self(this);
  // Shared by the callback and the sequence it starts. Several frame changes can fall within the
  // half second, and the flag lets one wait run at a time.
  auto pending = std::make_shared<bool>(false);
  animator->OnFrameChanging = [self, pending] {
    Monster* view = self.get();
    // Once the header is placed, nothing happens here until ExecuteSetting or PoolTearDown clears
    // uiHeaderOffsetChanged.
    if (!view || view->uiHeaderOffsetChanged || *pending) return;
    *pending = true;
    view->StartSequence([](engine::Handle<Monster> self, std::shared_ptr<bool> pending) -> engine::Sequence {
      co_await engine::WaitForSeconds{0.5f};
      *pending = false;
      // The view is looked up again because it may have gone during the wait. The height is
      // measured now, not at the frame change that started the wait.
      Monster* view = self.get();
      if (!view) co_return;
      view->SetUIHeaderOffset({0, static_cast<float>(view->Height())});
      view->uiHeaderOffsetChanged = true;
      view->ShowHeader(true);
    }(self, pending));
  };
}

// ---- actions

bool Monster::Playable(bool evenDead) const {
  // A missing sprite counts as alive, so the view can still stand without one. evenDead is for
  // Die, whose sprite may already be marked dead.
  if (!gameObject().activeInHierarchy() || !animation) return false;
  std::shared_ptr<GSprite> sprite = RefObject.lock();
  if (!evenDead && sprite && sprite->IsDeath) return false;
  return !RBSystemSetting::HideNPC();
}

void Monster::Play(MonsterActionType action, float duration, std::int32_t repeatCount, bool continueFromCurrentFrame,
                   std::function<void()> done) {
  MonsterAnimation2D* animator = animation.get();
  if (!animator) return;
  // The sequence runs on the animator, not on this view, so it is stopped there too. Stopping it
  // first keeps two actions from driving the same body.
  if (actionSequence) animator->StopSequence(actionSequence);
  actionSequence = animator->StartSequence(
      animator->DoActionAsync(action, _Direction, duration, repeatCount, 0, continueFromCurrentFrame, std::move(done)));
}

void Monster::Stand() {
  // Comes before the check so that the trail ends even when the action may not play; the other
  // actions do the same.
  ActivateTrailEffect(false);
  if (!Playable(false)) return;
  currentActionFrameSpeed = 0;
  Play(MonsterActionType::NormalStand, 1.0f, kEndless, false);
}

void Monster::FightStand() {
  ActivateTrailEffect(false);
  if (!Playable(false)) return;
  currentActionFrameSpeed = 0;
  Play(MonsterActionType::FightStand, 1.0f, kEndless, false);
}

void Monster::Run() {
  ActivateTrailEffect(false);
  if (!Playable(false)) return;
  currentActionFrameSpeed = 0;
  std::shared_ptr<GSprite> sprite = RefObject.lock();
  float duration = RBGlobal::MoveSpeedToFrameDuration(sprite ? sprite->MoveSpeed() : 0);
  Play(MonsterActionType::Run, duration, kEndless, false);
}

void Monster::Attack(float duration) {
  ActivateTrailEffect(false);
  if (!Playable(false)) return;
  // Duration and count are kept so that ResumeCurrentAction can replay the attack in a new
  // direction: Attack(0.4) leaves 0.4 here, and a turn calls Attack(0.4) again. The true passed
  // below asks to go on from the current frame instead of starting over.
  currentActionFrameSpeed = duration;
  otherParam = 0;
  Play(MonsterActionType::NormalAttack, duration, kEndless, true);
}

void Monster::SpecialAttack(float duration) {
  ActivateTrailEffect(false);
  if (!Playable(false)) return;
  currentActionFrameSpeed = duration;
  otherParam = 0;
  Play(MonsterActionType::CritAttack, duration, kEndless, true);
}

void Monster::AttackMultipleTimes(float duration, int times) {
  ActivateTrailEffect(false);
  if (!Playable(false)) return;
  currentActionFrameSpeed = duration;
  otherParam = times;
  Play(MonsterActionType::NormalAttack, duration, kEndless, true);
}

void Monster::SpecialAttackMultipleTimes(float duration, int times) {
  ActivateTrailEffect(false);
  if (!Playable(false)) return;
  currentActionFrameSpeed = duration;
  otherParam = times;
  Play(MonsterActionType::CritAttack, duration, kEndless, true);
}

void Monster::RunAttack(float duration) {
  ActivateTrailEffect(false);
  if (!Playable(false)) return;
  currentActionFrameSpeed = duration;
  otherParam = 0;
  Play(MonsterActionType::RunAttack, duration, kEndless, false);
}

void Monster::Hurt(float duration) {
  ActivateTrailEffect(false);
  if (!Playable(false)) return;
  currentActionFrameSpeed = duration;
  otherParam = 0;
  Play(MonsterActionType::Wound, duration, kEndless, false);
}

void Monster::Die() {
  ActivateTrailEffect(false);
  // The ordinary check would refuse a sprite already marked dead. The repeat count below is 0,
  // where the other actions pass kEndless.
  if (!Playable(true)) return;
  currentActionFrameSpeed = 0;
  Play(MonsterActionType::Die, 0.5f, 0, false);
}

void Monster::ResumeCurrentAction() {
  // Brings lastHideRole up to date before it is read. If the view has just been unhidden,
  // ExecuteSetting calls back into this method; that inner call finds the setting unchanged, so it
  // goes no deeper.
  ExecuteSetting();
  if (lastHideRole) return;
  std::shared_ptr<GSprite> sprite = RefObject.lock();
  if (!sprite) return;
  const float d = currentActionFrameSpeed;
  switch (sprite->CurrentAction()) {
    case KE_NPC_DOING::do_none:
    case KE_NPC_DOING::do_stand:
      Stand();
      break;
    // The action queue shows a walking monster running.
    case KE_NPC_DOING::do_walk:
    case KE_NPC_DOING::do_run:
      Run();
      break;
    case KE_NPC_DOING::do_attack:
      Attack(d);
      break;
    case KE_NPC_DOING::do_hurt:
      Hurt(d);
      break;
    case KE_NPC_DOING::do_death:
      Die();
      break;
    case KE_NPC_DOING::do_runattack:
      RunAttack(d);
      break;
    case KE_NPC_DOING::do_manyattack:
      AttackMultipleTimes(d, otherParam);
      break;
    case KE_NPC_DOING::do_rushattack:
      SpecialAttack(d);
      break;
    case KE_NPC_DOING::do_runattackmany:
      SpecialAttackMultipleTimes(d, otherParam);
      break;
    default:
      break;
  }
  if (MonsterAnimation2D* animator = animation.get(); animator && animator->IsPausing) animator->Resume();
}

void Monster::UpdateData() {
  if (MonsterAnimation2D* animator = animation.get()) animator->SetResID(ResID);
}

void Monster::PauseAllActions() {
  if (MonsterAnimation2D* animator = animation.get()) animator->Pause();
}

void Monster::ResumeActions() {
  // While NPCs are hidden the animation stays paused; ExecuteSetting resumes it when the setting
  // goes off.
  if (RBSystemSetting::HideNPC()) return;
  if (MonsterAnimation2D* animator = animation.get()) animator->Resume();
}

void Monster::MixColor(float r, float g, float b, float a) {
  if (GroupColor* group = groupColor.get()) group->SetColor({r, g, b, a});
}

float Monster::CurrentAlpha() const {
  const GroupColor* group = groupColor.get();
  return group ? group->Alpha() : MaxAlpha;
}

void Monster::SetModelVisible(bool visible) {
  if (engine::SceneObject* body = Body.get()) body->SetActive(visible);
}

void Monster::ActivateTrailEffect(bool on) {
  SpriteTrailRenderer* trail = Trail_Body.get();
  if (!trail) return;
  MainGame* game = MainGame::Instance();
  bool high = game && game->mRenderQuality == RenderQuality::High;
  trail->SetEnable(on && high && !RBSystemSetting::DisableTrailEffect());
}

// ---- head widget and marker

void Monster::UpdateHP() {
  ++HPRefreshes;
  UIMonsterHeader* header = UIHeader.get();
  std::shared_ptr<GSprite> sprite = RefObject.lock();
  if (!header || !sprite) return;
  // Clamped to 0..HPMax in 64 bits; no maximum leaves the bar.
  header->SetLife(sprite->HP(), sprite->HPMax());
}

void Monster::UpdateName() {
  UIMonsterHeader* header = UIHeader.get();
  std::shared_ptr<GSprite> sprite = RefObject.lock();
  if (header && sprite) header->SetName(sprite->RoleName());
}

void Monster::UpdateTitle() {
  UIMonsterHeader* header = UIHeader.get();
  std::shared_ptr<GSprite> sprite = RefObject.lock();
  if (header && sprite) header->SetTitle(sprite->Title());
}

void Monster::UpdateMinimapNPCTaskState(int state) {
  MinimapNPCTaskState = state;
  if (game::UIMinimapReference* marker = UIMinimapReference.get()) marker->SetNPCTaskState(state);
}

bool Monster::IsBoss(const GSprite& sprite) {
  // Pets and carriages are settled first, because the next line takes a sprite without monster
  // data for a boss.
  if (sprite.PetData || sprite.TraderCarriageData) return false;
  if (!sprite.MonsterData) return true;
  switch (sprite.MonsterData->monstertype()) {
    case 0:  // Normal
    case 5:  // Hater
    case 6:  // Special_Normal
    case 8:  // Static
    case 9:  // Static_ImmuneAll
    case kDynamicNPC:
      return false;
    // Types not listed count as bosses, so a new ordinary type needs its own case above.
    default:
      return true;
  }
}

std::string Monster::MinimapIcon(GSpriteTypes kind, int monsterType) {
  switch (kind) {
    case GSpriteTypes::NPC:
      return "NPC Minimap";
    case GSpriteTypes::Monster:
      return monsterType == kDynamicNPC ? "NPC Minimap" : "Monster Icon";
    case GSpriteTypes::GrowPoint:
    case GSpriteTypes::TraderCarriage:
      return "GrowPoint Icon";
    // Pets end up here with no icon; UpdateUIHeaderColor can give them one from their hostility.
    default:
      return "";
  }
}

void Monster::DisplayUI() {
  std::shared_ptr<GSprite> sprite = RefObject.lock();
  RBUIElementPoolManager* pool = RBUIElementPoolManager::Instance();
  // Taken when none is held, so calling this again refreshes the present widgets instead of taking
  // more.
  if (!UIHeader && pool) {
    if (auto* header = pool->Instantiate<UIMonsterHeader>("UIMonsterHeader")) {
      header->SetReferenceObject(&gameObject());
      if (CanvasManager* canvas = CanvasManager::Instance()) canvas->AddUnderLayerUI(header);
      header->gameObject().SetActive(true);
      UIHeader = header;
    }
  }
  if (!UIMinimapReference && pool) {
    if (auto* marker = pool->Instantiate<game::UIMinimapReference>("UIMinimapReference")) {
      marker->SetReferenceObject(&gameObject());
      if (MinimapCanvasManager* minimap = MinimapCanvasManager::Instance()) minimap->AddUI(marker);
      marker->gameObject().SetActive(true);
      UIMinimapReference = marker;
    }
  }
  if (!sprite) return;
  if (UIMonsterHeader* header = UIHeader.get()) {
    header->SetShowHPBar(Settings.ShowHPBar);
    header->SetShowElemental(Settings.ShowElemental);
    header->SetName(sprite->RoleName());
    header->SetNameColor(HtmlColor(Settings.NameColor));
    header->SetTitle(sprite->Title());
    header->SetElemental(sprite->Elemental());
    header->SetOffset(_UIHeaderOffset);
    header->SetIsBoss(IsBoss(*sprite));
  }
  if (game::UIMinimapReference* marker = UIMinimapReference.get()) {
    marker->SetShowIcon(Settings.ShowMinimapIcon);
    marker->SetShowName(Settings.ShowMinimapName);
    marker->SetName(sprite->RoleName());
    marker->SetNameColor(HtmlColor(Settings.MinimapNameColor));
    marker->SetBundleDir("MainGame/MainUI.rpk");
    marker->SetAtlasName("MainUI");
    int monsterType = sprite->MonsterData ? sprite->MonsterData->monstertype() : -1;
    marker->SetSpriteName(MinimapIcon(sprite->SpriteType(), monsterType));
    auto size = static_cast<float>(Settings.MinimapIconSize);
    marker->SetIconSize({size, size});
  }
  UpdateHP();
  UpdateTitle();
}

// ---- settings and background work

void Monster::ExecuteSetting() {
  if (RBSystemSetting::SkillVolume() != lastVolume) {
    if (AudioPlayer* player = audioPlayer.get()) player->Volume = static_cast<float>(RBSystemSetting::SkillVolume()) / 100.0f;
    lastVolume = RBSystemSetting::SkillVolume();
  }
  bool hide = RBSystemSetting::HideNPC();
  if (hide != lastHideRole) {
    // Stored before the branches because ResumeCurrentAction calls this method again; with the old
    // value still there, the two would call each other without end.
    lastHideRole = hide;
    if (hide) {
      if (MonsterAnimation2D* animator = animation.get()) animator->Pause();
      SetModelVisible(false);
      // The body is switched off, so the header takes a fixed offset of 100 instead of one from
      // Height.
      StartSequence([](Monster* self) -> engine::Sequence {
        co_await engine::NextFrame{};
        self->SetUIHeaderOffset({0, 100});
        self->ShowHeader(true);
      }(this));
    } else {
      ResumeActions();
      SetModelVisible(true);
      ResumeCurrentAction();
      // Lets the next frame change measure the body again and replace the fixed 100.
      uiHeaderOffsetChanged = false;
    }
  }
  std::shared_ptr<GSprite> sprite = RefObject.lock();
  UIMonsterHeader* header = UIHeader.get();
  if (header && sprite && !sprite->IsLeader()) {
    header->SetSystemSettingShowHPBar(!RBSystemSetting::HideOtherHPBar());
    header->SetSystemSettingShowName(!RBSystemSetting::HideOtherName());
  }
}

void Monster::ExecuteBackgroundWork() {
  SynsLocation(groupColor.get(), MaxAlpha);
  UpdateUIHeaderColor();
  SortingOrderHandler();
}

void Monster::UpdateUIHeaderColor() {
  std::shared_ptr<GSprite> sprite = RefObject.lock();
  if (!sprite) return;
  const GSpriteTypes kind = sprite->SpriteType();
  // LookOf is asked again every 0.2 s for these two kinds, so a change of hostility shows up soon
  // after; the other kinds keep the name colour DisplayUI gave them.
  if (kind != GSpriteTypes::Pet && kind != GSpriteTypes::TraderCarriage) return;
  const HostilityLook look = LookOf(*sprite);
  if (UIMonsterHeader* header = UIHeader.get()) {
    if (look.color) {
      header->SetNameColor(*look.color);
    } else {
      header->RestoreColor();
    }
  }
  game::UIMinimapReference* marker = UIMinimapReference.get();
  // An empty icon name leaves the marker as it is, and the comparison avoids setting the same
  // sprite again on every pass.
  if (marker && *look.icon && marker->SpriteName() != look.icon) marker->SetSpriteName(look.icon);
}


// ---- clicks

void Monster::OnClick() {
  std::shared_ptr<GSprite> sprite = RefObject.lock();
  if (!sprite) return;
  GScene* scene = CurrentScene();
  switch (sprite->SpriteType()) {
    case GSpriteTypes::Monster:
      if (sprite->MonsterData && sprite->MonsterData->monstertype() == kDynamicNPC) return;
      SkillManager::SelectedTarget = sprite;
      RBAutoFightManager::ChangeAutoFightTarget(sprite);
      if (scene) scene->MonsterClick(sprite);
      break;
    case GSpriteTypes::NPC:
      // The scene's click sends the NPC held here, so it must be this one.
      if (Global::Data) Global::Data->TargetNpcID = sprite->RoleID - GScene::kNPCBaseID;
      if (scene) scene->NPCClick(sprite);
      break;
    case GSpriteTypes::GrowPoint:
      if (scene) scene->GrowPointClick(sprite);
      break;
    case GSpriteTypes::Pet:
      SkillManager::SelectedTarget = sprite;
      if (scene) scene->PetClick(sprite);
      break;
    case GSpriteTypes::TraderCarriage:
      SkillManager::SelectedTarget = sprite;
      if (scene) scene->MonsterClick(sprite);
      break;
    default:
      break;
  }
}

// ---- tear-down

void Monster::Destroy() { PoolTearDown(); }

void Monster::PoolTearDown() {
  RemoveAllEffects();
  // Both widgets are given back while the handles still reach them; the handles are emptied
  // further down.
  if (UIMonsterHeader* header = UIHeader.get()) header->Destroy();
  if (game::UIMinimapReference* marker = UIMinimapReference.get()) marker->Destroy();
  StopAllSequences();
  if (MonsterAnimation2D* animator = animation.get()) {
    // StopAllSequences covers the view's own sequences; the action runs on the animator and needs
    // its own stop.
    if (actionSequence) animator->StopSequence(actionSequence);
  }
  RefObject.reset();
  ResID.clear();
  UIHeader.Reset();
  UIMinimapReference.Reset();
  currentActionFrameSpeed = 0;
  // Zero means no sequence. A stale number would make the next Play or OnEnable try to stop one
  // that has already ended.
  actionSequence = 0;
  backgroundSequence_ = 0;
  // HideNPC may have switched the body off, and the next use of the view needs it on.
  SetModelVisible(true);
  uiHeaderOffsetChanged = false;
  // Kept started: a view taken from the pool again shows its widgets on enable, its start having run.
  TaskState = 0;
  // Moved out and cleared before the call, so the callback runs once even if it reaches this
  // method again or sets a new Destroyed.
  auto destroyed = std::move(Destroyed);
  Destroyed = nullptr;
  if (destroyed) destroyed();
  if (AudioPlayer* player = audioPlayer.get()) player->Sound.Reset();
  // Comes last, since the view may be destroyed by it, and a pooled one must be cleared by then.
  ReturnToPoolOrDestroy();
}

}  // namespace game
