#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/Enum.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "shell/IPoolTearDown.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class BulletAnimation2D;
class GroupColor;
class GSprite;

enum class BulletState { None = -1, Flying = 0, FadingOut = 1 };

// Cover transparency (half on a cell whose blur value has bit 0 set) and depth by height on the
// map, the upkeep bullets and explosions share.
void ApplyCoverAndDepth(engine::SceneObject& object, GroupColor* group);

// A skill projectile on the map: purely visual, it flies, stays, falls or chases as the server
// said, then fades out and goes back to its pool. Main thread only.
class Bullet : public NXBehaviour, public IPoolTearDown {
 public:
  static constexpr const char* kPoolName = "Bullet";
  // Root: the animator, the colour group and the bullet; "Model" (the resource's offset) holds
  // "Body" with its renderer.
  static void BuildTemplate(engine::SceneObject& root);

  BulletState State = BulletState::None;
  std::int32_t ResID = 0;
  // Global::GetMyTimer milliseconds (the monotonic clock) at creation.
  std::int64_t CreateTick = 0;
  engine::Vector2 FromPos;
  engine::Vector2 ToPos;
  engine::Handle<engine::SceneObject> ChaseTarget;
  float Velocity = 0;
  float MaxLifeTime = 20;
  float AnimationLifeTime = 0.5f;
  Enum::Direction16 Direction = Enum::Direction16::None;
  bool RepeatAnimation = false;
  float Delay = 0;
  std::function<void()> Destroyed;
  std::weak_ptr<GSprite> Caster;
  bool IsThrowing = false;
  bool FlyToStartPosFirst = false;
  bool IsTrap = false;
  bool Comeback = false;

  void Fly(bool isChangePos);
  // Back to the defaults and into the pool; `Destroyed` runs once. Nothing on a pooled bullet.
  void Destroy();
  void RefreshAction();
  void PauseAllActions();
  void ResumeActions();

  bool IsReady() const { return isReady_; }
  // Bumped by every Destroy, so a delayed step can tell its own flight from a later use.
  std::uint64_t Use() const { return use_; }
  BulletAnimation2D* Animation() const { return animation_.get(); }

  Order PoolTearDownOrder() const override { return Order::Bullet; }
  void PoolTearDown() override { Destroy(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void DoFly(bool isChangeDir);
  void PlayFly();
  void SetPosition(engine::Vector2 p);
  engine::Vector2 Position() const;
  void StopMotion();
  engine::Sequence WaitForDelay(bool isChangePos);
  engine::Sequence LinearMotion();
  engine::Sequence StaticMotion();
  engine::Sequence ChaseMotion();
  // Over `duration` seconds of game time; at once when it is 0.
  engine::Sequence Move(engine::Vector2 from, engine::Vector2 to, float duration);
  void FadeOut();
  engine::Sequence Upkeep();

  bool isReady_ = false;
  bool chasing_ = false;  // launched with a chase target, kept when the target is freed
  std::uint64_t use_ = 0;
  engine::Handle<engine::SceneObject> model_;
  engine::Handle<BulletAnimation2D> animation_;
  engine::Handle<GroupColor> group_;
  engine::SequenceId delaySequence_ = 0;
  engine::SequenceId motionSequence_ = 0;
};

}  // namespace game
