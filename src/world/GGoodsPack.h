#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "world/objects/IObject.h"

namespace game {

class Item;

// A dropped item lying on the map: registered under kind GoodsPack, drawn by an Item view.
class GGoodsPack : public IObject {
 public:
  // A pile goes by itself this long after it was shown.
  static constexpr std::int64_t AutoRemoveTick = 60000;

  int AutoID = 0;
  int GoodsID = 0;
  int OwnerID = 0;
  int TeamID = 0;
  int Stars = 0;
  int EnhanceLevel = 0;

  int BaseID() const override { return _BaseID; }
  void SetBaseID(int id) override { _BaseID = id; }
  const std::string& Name() const override { return _Name; }
  void SetName(std::string name) override { _Name = std::move(name); }
  bool InitStatus() const override { return _InitStatus; }
  engine::SceneObject* Role2D() const override;
  void SetRole2D(engine::SceneObject* object) override;
  void SetCoordinate(Point p) override;
  Point Coordinate() const override { return Point(_PosX, _PosY); }
  int PosX() const override { return _PosX; }
  void SetPosX(int x) override { _PosX = x; }
  int PosY() const override { return _PosY; }
  void SetPosY(int y) override { _PosY = y; }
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
  engine::Vector2 PositionInVector2() const { return {static_cast<float>(_PosX), static_cast<float>(_PosY)}; }
  // Global::GetMyTimer milliseconds at the start. Both ends of the lifetime read the monotonic
  // clock: the server's offset says nothing about how long the pile has lain here.
  std::int64_t StartTick = 0;

 private:
  int _BaseID = 0;
  std::string _Name;
  bool _InitStatus = false;
  bool _Started = false;
  int _PosX = 0;
  int _PosY = 0;
  engine::Handle<engine::SceneObject> _Role2D;
  engine::Handle<Item> _Item;
};

}  // namespace game
