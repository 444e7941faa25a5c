#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/ItemData.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/IPoolTearDown.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class AudioPlayer;
class DropItemAnimation2D;
class GGoodsPack;
class GroupColor;
class UIItemHeader;

// The view of a dropped item: its ground picture thrown onto the map, its name over it, its cover
// and depth, and its click.
class Item : public NXBehaviour, public IPoolTearDown {
 public:
  static constexpr const char* kPoolName = "Item";
  // The throw: seconds, then heights above the rest position in pixels.
  static constexpr float kThrowDuration = 0.5f;
  static constexpr float kThrowStart = 70;
  static constexpr float kThrowTop = 100;
  static constexpr float kThrowGround = 0;
  static constexpr float kBackgroundPeriod = 0.2f;

  // The item's template; none when the catalogue does not know the goods.
  std::optional<::game::ItemData> ItemData;
  float Scale = 1;
  std::function<void()> Destroyed;
  float MaxAlpha = 1;
  // Passed on to the head widget.
  std::string NameColor;
  std::weak_ptr<GGoodsPack> RefObject;
  engine::Handle<GroupColor> groupColor;
  engine::Handle<AudioPlayer> audioPlayer;
  engine::Handle<engine::SceneObject> Model;
  engine::Handle<DropItemAnimation2D> animation;
  engine::SequenceId actionSequence = 0;
  engine::SequenceId rotateSequence = 0;
  engine::SequenceId throwSequence = 0;
  std::int32_t lastVolume = -1;
  engine::Handle<UIItemHeader> UIHeader;
  bool isStarted = false;

  const GoodsData& Data() const { return _Data; }
  // Looks the template up by GoodsID.
  void SetData(const GoodsData& data);
  // Hands the template to the animator.
  void UpdateData();
  // Restarts the ground picture, the landing turn and the throw, when the view is active.
  void Play();
  // The model's height above its rest position.
  float Height() const;
  // The head widget from the interface pool, named after the pile's item.
  void DisplayUI();
  void OnClick();

  // Back to the pool that handed it out; destroyed when no pool did.
  void Destroy();
  Order PoolTearDownOrder() const override { return Order::Item; }
  void PoolTearDown() override { Destroy(); }

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  engine::Sequence Throw(float duration, float start, float top, float ground);
  void SetHeight(float height);
  void ExecuteBackgroundWork();

  GoodsData _Data;
};

}  // namespace game
