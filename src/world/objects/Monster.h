#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/IPoolTearDown.h"
#include "world/objects/SpriteView.h"
#include "world/objects/SpriteViewSettings.h"

namespace game {

class GSprite;

// The monster view of monsters, NPCs, grow points, dynamic areas, companions and trader
// carriages. Only what the scene sets is here; drawing comes with the monster's animation.
class Monster : public SpriteView, public IPoolTearDown {
 public:
  ViewKind Kind() const override { return ViewKind::Monster; }

  std::weak_ptr<GSprite> RefObject;
  SpriteViewSettings Settings;
  // The template id (a monster's ExtensionID, an NPC's ResID) and its resource name.
  int StaticID = 0;
  std::string ResID;
  // The quest mark above an NPC (0: hidden) and on its minimap mark.
  int TaskState = 0;
  int MinimapNPCTaskState = 0;
  // State effects shown, in the order added.
  std::vector<int> Effects;
  int HPRefreshes = 0;

  void UpdateMinimapNPCTaskState(int state) { MinimapNPCTaskState = state; }
  void AddEffect(int id, Enum::EffectType) override { Effects.push_back(id); }
  void RemoveEffect(int id) override { std::erase(Effects, id); }
  void UpdateHP() override { ++HPRefreshes; }
  // Back to the pool that handed it out; destroyed when no pool did.
  void Destroy() override;
  Order PoolTearDownOrder() const override { return Order::Monster; }
  void PoolTearDown() override;
};

}  // namespace game
