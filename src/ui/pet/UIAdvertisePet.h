#pragma once

#include <functional>
#include <string>

#include "data/Enum.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "net/proto/CompanionRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

// Shows one companion in chat: its members and a close button.
class UIAdvertisePet : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Pet/UIAdvertisePet";

  engine::Handle<engine::Button> UIButton_Close;
  // The companion advertised, a copy of the record the opener gave.
  PetData ItemGD;
  std::function<void()> Close;
  // (channel, content, addressee).
  std::function<void(Enum::ChatChannel, const std::string&, const std::string&)> Send;

 protected:
  void Start() override;
};

}  // namespace game
