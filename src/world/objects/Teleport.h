#pragma once

#include <functional>

#include "data/MapRecords.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SequenceRunner.h"
#include "shell/IPoolTearDown.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class GroupColor;
class MonsterAnimation2D;
class UIMinimapReference;
class UIMonsterHeader;

// The view of a gate: its standing model, its name over it and on the minimap, and the check that
// asks for the map change while the leader stands within its radius.
class Teleport : public NXBehaviour, public IPoolTearDown {
 public:
  static constexpr const char* kPoolName = "Teleport";
  static constexpr const char* kNameColor = "#60ff38";
  static constexpr float kBackgroundPeriod = 0.2f;
  static constexpr float kProximityPeriod = 2.0f;

  TeleportData Data;
  engine::Vector2 MinimapIconSize;
  std::function<void()> Destroyed;
  engine::Handle<GroupColor> groupColor;
  engine::Handle<MonsterAnimation2D> animation;
  engine::SequenceId actionSequence = 0;
  engine::Handle<UIMonsterHeader> UIHeader;
  engine::Handle<::game::UIMinimapReference> UIMinimapReference;
  bool isStarted = false;
  // The leader inside the radius was told its level is too low; cleared on leaving the radius.
  bool warned = false;

  // Hands the model to the animator and stands.
  void ResumeCurrentAction();
  void Stand();
  // The head widget and the minimap marker from the interface pool, filled from Data.
  void DisplayUI();
  // One pass of the proximity check.
  void CheckLeader();
  // The sprite moved the view: its cover and depth follow at once rather than at the next pass.
  void OnPositionChanged();

  // Back to the pool that handed it out; destroyed when no pool did.
  void Destroy();
  Order PoolTearDownOrder() const override { return Order::Teleport; }
  void PoolTearDown() override;

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void ShowWidgets(bool shown);
  void ExecuteBackgroundWork();
};

}  // namespace game
