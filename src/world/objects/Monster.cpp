#include "world/objects/Monster.h"

namespace game {

void Monster::Destroy() { PoolTearDown(); }

void Monster::PoolTearDown() {
  RefObject.reset();
  Effects.clear();
  TaskState = 0;
  ReturnToPoolOrDestroy();
}

}  // namespace game
