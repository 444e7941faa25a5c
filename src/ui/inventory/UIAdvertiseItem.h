#pragma once

#include <functional>
#include <string>

#include "data/Enum.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

// Shows one item in chat: the player types a line and sends it with the item attached.
class UIAdvertiseItem : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Label> UIText_ItemName;
  engine::Handle<engine::InputField> UIInput_Content;
  engine::Handle<engine::Button> UIButton_Send;
  engine::Handle<engine::Button> UIButton_Close;

  // The item advertised, a copy of the record the opener gave.
  GoodsData Item;
  // The channel the line goes to; the nearby chat unless the opener says otherwise.
  Enum::ChatChannel Channel = Enum::ChatChannel::Near;

  std::function<void()> Close;
  // (channel, content, addressee); the addressee is empty outside private chat.
  std::function<void(Enum::ChatChannel, const std::string&, const std::string&)> Send;

  void SetItem(const GoodsData& item);

 protected:
  void Start() override;
};

}  // namespace game
