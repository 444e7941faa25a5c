#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "world/objects/IObject.h"

namespace game {

class Item;

// A dropped item lying on the map: registered under kind GoodsPack, drawn by an Item view.
class GGoodsPack : public IObject {
 public:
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
  // Registers the pack.
  void Start() override;
  // Unregisters it and gives its view back.
  void Destroy() override;
  void OnFrameRender() override {}
  GSpriteTypes SpriteType() const override { return GSpriteTypes::GoodsPack; }
  void SetSpriteType(GSpriteTypes) override {}
  Enum::KE_NPC_DOING CurrentAction() const override { return Enum::KE_NPC_DOING::do_none; }
  Enum::Direction Direction() const override { return Enum::Direction::DOWN; }
  void SetDirection(Enum::Direction) override {}

  Item* View() const { return _Item.get(); }

 private:
  int _BaseID = 0;
  std::string _Name;
  bool _InitStatus = false;
  int _PosX = 0;
  int _PosY = 0;
  engine::Handle<engine::SceneObject> _Role2D;
  engine::Handle<Item> _Item;
};

}  // namespace game
