#pragma once

#include <memory>
#include <string>

#include "data/Enum.h"
#include "shell/Point.h"
#include "world/objects/GSpriteTypes.h"

namespace engine {
class SceneObject;
}

namespace game {

// What every registered world object offers (sprites, dropped items, teleports). World objects are
// shared: the registry holds them, and whatever outlives a frame (sequences, callbacks) keeps a
// weak reference.
class IObject : public std::enable_shared_from_this<IObject> {
 public:
  virtual ~IObject() = default;

  // The registry's key within the kind.
  virtual int BaseID() const = 0;
  virtual void SetBaseID(int id) = 0;
  // The scene object's name, unique in the scene.
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;
  // True once Start has run.
  virtual bool InitStatus() const = 0;
  // The scene object that carries the view; null without one.
  virtual engine::SceneObject* Role2D() const = 0;
  virtual void SetRole2D(engine::SceneObject* object) = 0;
  // World position in map units.
  virtual void SetCoordinate(Point p) = 0;
  virtual Point Coordinate() const = 0;
  virtual int PosX() const = 0;
  virtual void SetPosX(int x) = 0;
  virtual int PosY() const = 0;
  virtual void SetPosY(int y) = 0;
  // Registers the object and marks it started.
  virtual void Start() = 0;
  // Tears the object and its view down.
  virtual void Destroy() = 0;
  // The per-frame update, called by the registry.
  virtual void OnFrameRender() = 0;
  virtual GSpriteTypes SpriteType() const = 0;
  virtual void SetSpriteType(GSpriteTypes type) = 0;
  virtual Enum::KE_NPC_DOING CurrentAction() const = 0;
  virtual Enum::Direction Direction() const = 0;
  virtual void SetDirection(Enum::Direction direction) = 0;
};

}  // namespace game
