#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "shell/NXBehaviour.h"

namespace game {

// Asks the name of the leader's new stall.
class UIPlayerShop_SetShopName : public NXBehaviour {
 public:
  engine::Handle<engine::InputField> UIInput_ShopName;
  engine::Handle<engine::Button> UIButton_Accept;
  engine::Handle<engine::Button> UIButton_Close;

  std::function<void()> Close;
  // With the name normalised; never empty nor holding ':'.
  std::function<void(const std::string&)> Accept;

  void ClickAccept();

 protected:
  void Start() override;
};

}  // namespace game
