#pragma once

#include <functional>

#include "engine/Handle.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace engine {
class Camera;
}

namespace game {

// A character model standing still in a window, framed by its own camera.
class CharacterPreview : public NXBehaviour {
 public:
  // The appearance shown.
  RoleDataMini Data;
  // The facing.
  int Direction = 0;
  // Made when the object starts, drawing into a texture of its own.
  engine::Handle<engine::Camera> ReferenceCamera;
  // Raised when the object starts, once its camera exists.
  std::function<void()> OnStart;

  // Hands Data to the layered animation, which comes with the character views; until then the
  // preview only keeps it.
  void UpdateRoleData() {}

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
