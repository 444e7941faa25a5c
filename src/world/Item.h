#pragma once

#include <memory>
#include <string>

#include "net/proto/RoleRecords.pb.h"
#include "shell/IPoolTearDown.h"
#include "shell/NXBehaviour.h"

namespace game {

class GGoodsPack;

// The view of a dropped item. Only what the scene sets is here; its picture, name label and drop
// animation come with the dropped items' display.
class Item : public NXBehaviour, public IPoolTearDown {
 public:
  std::weak_ptr<GGoodsPack> RefObject;
  std::string NameColor;
  GoodsData Data;
  int DataRefreshes = 0;
  int DropAnimations = 0;

  void RefreshData() { ++DataRefreshes; }
  void PlayDropAnimation() { ++DropAnimations; }
  // Back to the pool that handed it out; destroyed when no pool did.
  void Destroy();
  Order PoolTearDownOrder() const override { return Order::Item; }
  void PoolTearDown() override { Destroy(); }
};

}  // namespace game
