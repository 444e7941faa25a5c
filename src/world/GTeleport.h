#pragma once

#include <cstdint>
#include <string>

#include "data/Enum.h"
#include "engine/Handle.h"
#include "world/objects/ObjectBase.h"

namespace engine {
class SceneObject;
}

namespace game {

// A gate of the map: made from the map's teleport list, registered under kind Teleport, it takes
// the leader to another map. Its view comes with the map view.
class GTeleport : public ObjectBase {
 public:
  static constexpr const char* kDefaultResID = "passerby164";

  // IObject.
  void SetRole2D(engine::SceneObject* object) override { _Role2D = object; }
  void SetCoordinate(Point p) override {
    _PosX = p.X;
    _PosY = p.Y;
  }
  // Once: marks it started, registers it (RBObjectsManager) and takes a standing "Teleport" view
  // from the object pool, placed and given the gate's data.
  void Start() override;
  // Unregisters it and gives its view back.
  void Destroy() override;
  // The view at (PosX, PosY, 0).
  void ApplyXYPos();
  // A gate does nothing per frame.
  void OnFrameRender() override {}
  GSpriteTypes SpriteType() const override { return _SpriteType; }
  void SetSpriteType(GSpriteTypes type) override { _SpriteType = type; }
  Enum::KE_NPC_DOING CurrentAction() const override { return _CurrentAction; }
  Enum::Direction Direction() const override { return _Direction; }
  void SetDirection(Enum::Direction direction) override { _Direction = direction; }

  int MoveSpeed = 0;
  std::string ResID = kDefaultResID;
  // Shown over the gate.
  std::string Tip;
  // The gate's number on its map.
  std::uint8_t Key = 0;
  // The destination map and point.
  int To = 0;
  int ToX = 0;
  int ToY = 0;
  Enum::MapType ToType = Enum::MapType::City;
  // The level the destination asks for.
  int ToLevel = 0;
  // Trigger distance in world units.
  int Radius = 0;

 private:
  GSpriteTypes _SpriteType = GSpriteTypes::Teleport;
  Enum::KE_NPC_DOING _CurrentAction = Enum::KE_NPC_DOING::do_none;
  Enum::Direction _Direction = Enum::Direction::DOWN;
  bool _Started = false;
};

}  // namespace game
