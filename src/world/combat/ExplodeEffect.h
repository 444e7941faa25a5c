#pragma once

#include <cstdint>
#include <functional>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "shell/IPoolTearDown.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class BulletExplodeEffectAnimation2D;
class GroupColor;

// Where a bullet hits: waits its delay, plays the resource's explosion once, lingers 0.5 s and goes
// back to its pool. With a target it follows the target every frame. Main thread only.
class ExplodeEffect : public NXBehaviour, public IPoolTearDown {
 public:
  static constexpr const char* kPoolName = "ExplodeEffect";
  // Root: the animator, the colour group and the explosion; "Model" (the resource's offset)
  // holds "Body" with its renderer.
  static void BuildTemplate(engine::SceneObject& root);

  // Global::GetMyTimer milliseconds (the monotonic clock) at creation.
  std::int64_t CreateTick = 0;
  std::int32_t ResID = -1;
  engine::Vector2 Position;
  engine::Handle<engine::SceneObject> Target;
  float Delay = 0;
  std::function<void()> Destroyed;

  void RefreshAction();
  void Play();
  // Back to the defaults and into the pool; `Destroyed` runs once. Nothing on a pooled explosion.
  void Destroy();
  void PauseAllActions();
  void ResumeActions();
  void ContinueCurrentState();

  bool IsReady() const { return isReady_; }
  // Bumped by every Destroy, so a delayed step can tell its own explosion from a later use.
  std::uint64_t Use() const { return use_; }

  Order PoolTearDownOrder() const override { return Order::ExplodeEffect; }
  void PoolTearDown() override { Destroy(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Sequence Run();
  engine::Sequence Upkeep();

  bool isReady_ = false;
  std::uint64_t use_ = 0;
  engine::Handle<engine::SceneObject> model_;
  engine::Handle<BulletExplodeEffectAnimation2D> animation_;
  engine::Handle<GroupColor> group_;
  engine::SequenceId sequence_ = 0;
};

}  // namespace game
