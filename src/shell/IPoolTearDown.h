#pragma once

namespace game {

// A view on a pooled world object that gives its object back itself (tearing its own state down)
// when the pool is cleared at a map change. Of the views an object carries, the pool asks the one
// of the lowest order; an object without one is simply returned.
class IPoolTearDown {
 public:
  enum class Order { Character, Monster, Effect, Item, Bullet, ExplodeEffect, Teleport };

  virtual ~IPoolTearDown() = default;
  virtual Order PoolTearDownOrder() const = 0;
  // Expected to end with the object's ReturnToPool.
  virtual void PoolTearDown() = 0;
};

}  // namespace game
