#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "world/objects/IObject.h"

namespace engine {
class SceneObject;
}

namespace game {

// The state every kind of world object keeps alike (its key, name, start flag, view object and
// position) with its accessors; each kind says how a view and a position are taken.
class ObjectBase : public IObject {
 public:
  int BaseID() const override { return _BaseID; }
  void SetBaseID(int id) override { _BaseID = id; }
  const std::string& Name() const override { return _Name; }
  void SetName(std::string name) override { _Name = std::move(name); }
  bool InitStatus() const override { return _InitStatus; }
  engine::SceneObject* Role2D() const override { return _Role2D.get(); }
  Point Coordinate() const override { return Point(_PosX, _PosY); }
  int PosX() const override { return _PosX; }
  void SetPosX(int x) override { _PosX = x; }
  int PosY() const override { return _PosY; }
  void SetPosY(int y) override { _PosY = y; }
  engine::Vector2 PositionInVector2() const { return {static_cast<float>(_PosX), static_cast<float>(_PosY)}; }

 protected:
  engine::Handle<engine::SceneObject> _Role2D;
  int _BaseID = 0;
  std::string _Name;
  bool _InitStatus = false;
  int _PosX = 0;
  int _PosY = 0;
};

}  // namespace game
