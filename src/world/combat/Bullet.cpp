/*
 * Moves a projectile along one of three motions, picked when it launches: a straight flight, a
 * stay or fall on one spot, or a chase. Fly waits out the delay, and DoFly starts the motion as a
 * sequence that ends in Destroy, directly or through FadeOut. Destroy stops both sequences, resets
 * the settings, calls Destroyed and gives the object back. Each of those sequences clears its own
 * id before it goes on to Destroy, so that StopMotion doesn't stop the sequence it is called from.
 */
#include "world/combat/Bullet.h"

#include <algorithm>
#include <cmath>

#include "autoplay/RBSystemSetting.h"
#include "data/ActionSets.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectPoolManager.h"
#include "world/GMapData.h"
#include "world/GroupColor.h"
#include "world/RBMath.h"
#include "world/objects/BulletAnimation2D.h"

namespace game {

namespace {

engine::Vector2 Lerp(engine::Vector2 from, engine::Vector2 to, float f) {
  return {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
}
float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
float SquaredDistance(engine::Vector2 a, engine::Vector2 b) {
  return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
}
Enum::Direction16 DirectionOf(engine::Vector2 from, engine::Vector2 to) {
  return RBMath::GetDirection16ByAngle360(RBMath::GetAngle360WithXAxis({to.x - from.x, to.y - from.y}));
}

}  // namespace

void ApplyCoverAndDepth(engine::SceneObject& object, GroupColor* group) {
  engine::Vector3& at = object.transform().localPosition;
  if (group) {
    bool covered = false;
    if (const GMapData* map = Global::CurrentMapData.get()) {
      engine::Vector2 cell = RBGlobal::WorldPositionToGridPosition(at.x, at.y);
      const int x = static_cast<int>(std::floor(cell.x));
      const int y = static_cast<int>(std::floor(cell.y));
      // Contains comes before Get, so a cell outside the grid counts as uncovered. Only bit 0
      // matters: a value of 3 covers, a value of 2 doesn't.
      covered = map->BlurPositions.Contains(x, y) && (map->BlurPositions.Get(x, y) & 1) != 0;
    }
    group->SetAlpha(covered ? 0.5f : 1.0f);
  }
  // The reference writes straight into the transform; a y of 300 gives a depth of 0.03.
  at.z = at.y / 10000.0f;
}

void Bullet::BuildTemplate(engine::SceneObject& root) {
  engine::Scene& scene = root.scene();
  engine::SceneObject* model = scene.CreateObject("Model", &root);
  engine::SceneObject* body = scene.CreateObject("Body", model);
  auto* renderer = body->AddComponent<engine::SpriteRenderer>();
  root.AddComponent<BulletAnimation2D>()->Body = renderer;
  root.AddComponent<GroupColor>()->TargetObjects = {engine::Handle<engine::SceneObject>(body)};
  root.AddComponent<Bullet>();
}

void Bullet::Awake() {
  // The name must match the child made in BuildTemplate; the other two components sit on the root
  // itself.
  if (engine::Transform* model = transform().Find("Model")) model_ = &model->gameObject();
  animation_ = gameObject().GetComponent<BulletAnimation2D>();
  group_ = gameObject().GetComponent<GroupColor>();
}

void Bullet::OnEnable() { StartSequence(Upkeep()); }

engine::Sequence Bullet::Upkeep() {
  for (;;) {
    ApplyCoverAndDepth(gameObject(), group_.get());
    co_await engine::WaitForSeconds{0.2f};
  }
}

void Bullet::SetPosition(engine::Vector2 p) { transform().localPosition = {p.x, p.y, 0}; }

engine::Vector2 Bullet::Position() const {
  const engine::Vector3& at = transform().localPosition;
  return {at.x, at.y};
}

void Bullet::RefreshAction() {
  if (BulletAnimation2D* a = animation_.get()) a->ResID = ResID;
  // Stays zero when the resource has no entry, so a reused bullet loses the offset of its previous
  // resource.
  engine::Vector3 offset;
  if (Loader::BulletActionSetXML) {
    auto it = Loader::BulletActionSetXML->ResDatas.find(ResID);
    if (it != Loader::BulletActionSetXML->ResDatas.end()) offset = {static_cast<float>(it->second.PosX), static_cast<float>(it->second.PosY), 0};
  }
  if (engine::SceneObject* model = model_.get()) model->transform().localPosition = offset;
}

void Bullet::PauseAllActions() {
  if (BulletAnimation2D* a = animation_.get()) a->Pause();
}

void Bullet::ResumeActions() {
  if (RBSystemSetting::HideSkillBullet()) return;
  if (BulletAnimation2D* a = animation_.get()) a->Resume();
}

void Bullet::PlayFly() {
  BulletAnimation2D* a = animation_.get();
  // A paused animation isn't started, but the motion sequences don't look at the pause and carry
  // on moving the bullet.
  if (!a || a->IsPausing) return;
  a->DoFlyAsync(Direction, AnimationLifeTime, RepeatAnimation, false, 0, nullptr);
}

void Bullet::StopMotion() {
  if (BulletAnimation2D* a = animation_.get()) a->Stop();
  if (motionSequence_) StopSequence(motionSequence_);
  motionSequence_ = 0;
}

void Bullet::Fly(bool isChangePos) {
  State = BulletState::Flying;
  // Decided here, before the delay: if the target is freed meanwhile, DoFly still picks
  // ChaseMotion, which then ends at once instead of turning into a straight flight.
  chasing_ = static_cast<bool>(ChaseTarget);
  if (!gameObject().activeInHierarchy()) return;
  if (delaySequence_) StopSequence(delaySequence_);
  delaySequence_ = 0;
  // Zero and negative delays launch within this call; written as a negation, the test sends NaN
  // the same way.
  if (!(Delay > 0)) {
    isReady_ = true;
    DoFly(isChangePos);
    return;
  }
  isReady_ = false;
  delaySequence_ = StartSequence(WaitForDelay(isChangePos));
}

engine::Sequence Bullet::WaitForDelay(bool isChangePos) {
  co_await engine::WaitForSeconds{Delay};
  isReady_ = true;
  delaySequence_ = 0;
  DoFly(isChangePos);
}

void Bullet::DoFly(bool isChangeDir) {
  StopMotion();
  if (chasing_) {
    motionSequence_ = StartSequence(ChaseMotion());
    return;
  }
  if (isChangeDir) {
    Destroy();
    return;
  }
  // Ends closer than 0.00001 units or a speed that isn't positive mean standing still, which also
  // keeps LinearMotion from dividing by zero.
  if (SquaredDistance(FromPos, ToPos) < 1e-10f || Velocity <= 0) {
    motionSequence_ = StartSequence(StaticMotion());
  } else {
    motionSequence_ = StartSequence(LinearMotion());
  }
}

engine::Sequence Bullet::Move(engine::Vector2 from, engine::Vector2 to, float duration) {
  if (!(duration > 0)) {
    SetPosition(to);
    co_return;
  }
  float t = 0;
  for (;;) {
    SetPosition(Lerp(from, to, std::clamp(t / duration, 0.0f, 1.0f)));
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    // The end is set exactly once the time has passed it: 0.1 s in frames of 0.04 s shows 0, 40
    // and 80 percent, then the end at 0.12 s.
    if (t > duration) {
      SetPosition(to);
      co_return;
    }
  }
}

engine::Sequence Bullet::LinearMotion() {
  const engine::Vector2 from = FromPos, to = ToPos;
  Direction = DirectionOf(from, to);
  // The lower bound is applied last and wins: 50 units at 1000 a second take 0.1 s, not 0.05. With
  // a MaxLifeTime of 20, 30000 units take 20 s, not 30, so the bullet flies faster than Velocity.
  const float duration = std::max(std::min(Distance(from, to) / Velocity, MaxLifeTime), 0.1f);
  PlayFly();
  co_await Move(from, to, duration);
  if (Comeback) co_await Move(to, from, duration);
  motionSequence_ = 0;
  if (BulletAnimation2D* a = animation_.get()) a->Stop();
  Destroy();
}

engine::Sequence Bullet::StaticMotion() {
  const BulletConfig* config = Loader::BulletConfigs.Find(ResID);
  const float height = config ? static_cast<float>(config->StartHeight - 10) : 0;
  Direction = Enum::Direction16::Down;
  PlayFly();
  // A StartHeight of 30 starts the fall 20 units up, and a LifeTime of 18 makes it last 1 s.
  // Heights below 1 stay in place instead, and a negative LifeTime counts as 0.
  if (config && height >= 1) {
    const engine::Vector2 ground = FromPos;
    co_await Move({ground.x, ground.y + height}, ground, std::max(config->LifeTime, 0) / 18.0f);
  } else {
    SetPosition(FromPos);
    co_await engine::WaitForSeconds{RepeatAnimation ? MaxLifeTime : AnimationLifeTime};
  }
  motionSequence_ = 0;
  FadeOut();
}

engine::Sequence Bullet::ChaseMotion() {
  SetPosition(FromPos);
  for (;;) {
    // Looked up again in each frame, so a target that is freed or hidden ends the chase.
    engine::SceneObject* target = ChaseTarget.get();
    if (!target || !target->activeInHierarchy()) break;
    const engine::Vector3& at = target->transform().localPosition;
    const engine::Vector2 goal{at.x, at.y};
    const Enum::Direction16 direction = DirectionOf(FromPos, goal);
    if (direction != Direction) {
      Direction = direction;
      PlayFly();
    }
    const engine::Vector2 here = Position();
    const float distance = Distance(here, goal);
    const float step = std::min(distance, Velocity * engine::Time::deltaTime());
    // Reaching the goal is handled apart, so there is no overshoot and no division by a zero
    // distance. At 200 units a second a frame of 0.05 s moves 10 units.
    if (distance <= 0 || step >= distance) {
      SetPosition(goal);
    } else {
      SetPosition(Lerp(here, goal, step / distance));
    }
    if (Distance(Position(), goal) <= 10) break;
    co_await engine::NextFrame{};
  }
  motionSequence_ = 0;
  if (BulletAnimation2D* a = animation_.get()) a->Stop();
  Destroy();
}

void Bullet::FadeOut() {
  BulletAnimation2D* a = animation_.get();
  if (!a) {
    Destroy();
    return;
  }
  a->Stop();
  engine::Handle<Bullet> self(this);
  // The end of the fade may come after this bullet went back to the pool and flew again. The
  // handle covers a freed bullet, the use count a reused one.
  const std::uint64_t use = use_;
  a->DoFadeOutAsync(Direction, AnimationLifeTime, false, false, 0, [self, use] {
    Bullet* b = self.get();
    if (!b || b->use_ != use) return;
    if (BulletAnimation2D* animation = b->animation_.get()) animation->Stop();
    b->Destroy();
  });
}

void Bullet::Destroy() {
  // An inactive object counts as already given back, so a repeated call neither runs the callback
  // nor returns the object twice.
  if (!gameObject().activeSelf()) return;
  if (delaySequence_) StopSequence(delaySequence_);
  delaySequence_ = 0;
  StopMotion();
  IsThrowing = FlyToStartPosFirst = IsTrap = false;
  State = BulletState::None;
  ResID = 0;
  FromPos = ToPos = {};
  ChaseTarget.Reset();
  Caster.reset();
  MaxLifeTime = 20;
  AnimationLifeTime = 0.5f;
  Direction = Enum::Direction16::None;
  Velocity = 0;
  Delay = 0;
  RepeatAnimation = false;
  isReady_ = false;
  chasing_ = false;
  ++use_;
  // Moved out before the call, so the member is already empty while the callback runs.
  std::function<void()> destroyed = std::move(Destroyed);
  Destroyed = nullptr;
  if (destroyed) destroyed();
  Comeback = false;
  RBObjectPoolManager::ReturnToPoolOrDestroy(gameObject());
}

}  // namespace game
