#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "world/objects/ObjectBase.h"

namespace game {

class Item;

// A dropped item lying on the map: registered under kind GoodsPack, drawn by an Item view.
class GGoodsPack : public ObjectBase {
 public:
  // A pile goes by itself this long after it was shown.
  static constexpr std::int64_t AutoRemoveTick = 60000;

  int AutoID = 0;
  int GoodsID = 0;
  int OwnerID = 0;
  int TeamID = 0;
  int Stars = 0;
  int EnhanceLevel = 0;

  void SetRole2D(engine::SceneObject* object) override;
  void SetCoordinate(Point p) override;
  // Once: marks it started, takes its view, notes the start and registers it.
  void Start() override;
  // Unregisters it and gives its view back.
  void Destroy() override;
  // Removes the pile once AutoRemoveTick has passed since its start.
  void OnFrameRender() override;
  GSpriteTypes SpriteType() const override { return GSpriteTypes::GoodsPack; }
  void SetSpriteType(GSpriteTypes) override {}
  Enum::KE_NPC_DOING CurrentAction() const override { return Enum::KE_NPC_DOING::do_none; }
  Enum::Direction Direction() const override { return Enum::Direction::DOWN; }
  void SetDirection(Enum::Direction) override {}

  Item* View() const { return _Item.get(); }
  Item* ComponentItem() const { return _Item.get(); }
  // Global::GetMyTimer milliseconds at the start. Both ends of the lifetime read the monotonic
  // clock: the server's offset says nothing about how long the pile has lain here.
  std::int64_t StartTick = 0;

 private:
  bool _Started = false;
  engine::Handle<Item> _Item;
};

}  // namespace game
