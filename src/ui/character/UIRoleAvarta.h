#pragma once

#include <cstdint>
#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;

// A role's portrait picture; it follows that role's portrait changes through UIRoleAvartaManager.
class UIRoleAvarta : public NXBehaviour {
 public:
  // A portrait on its own, as lists of portraits make them.
  static constexpr const char* kTemplate = "MainGame/UIRoleAvarta";

  engine::Handle<engine::Button> UIButton;
  engine::Handle<SpriteFromArchive> UIImage_Avarta;
  std::int32_t RoleID = 0;
  std::function<void()> Click;

  std::int32_t AvartaID() const { return avartaID_; }
  // Stores the id and loads its picture; an id the portrait table lacks leaves the picture as it was.
  void SetAvartaID(std::int32_t id);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::int32_t avartaID_ = -1;
};

}  // namespace game
