#pragma once

#include <cstdint>
#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

// The companion chooser: its members and a close button.
class UISelectPet : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Pet/UISelectPet";

  engine::Handle<engine::Button> UIButton_Close;
  std::function<void()> Close;
  // The chosen companion's id.
  std::function<void(std::int32_t)> Select;

 protected:
  void Start() override;
};

}  // namespace game
