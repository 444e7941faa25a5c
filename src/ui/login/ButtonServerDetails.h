#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "net/proto/LoginRecords.pb.h"

namespace game {

// One entry slot of the server list: the server's name, its status picture and description, and a
// button that chooses it.
class ButtonServerDetails : public engine::Component {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton_Server;
  engine::Handle<engine::Label> UIText_ServerName;
  engine::Handle<engine::Image> UIImage_Status;
  engine::Handle<engine::Label> UIText_Description;
  // The status pictures.
  std::string BundleDir;
  std::string AtlasName;
  std::string SpriteMaintenance;
  std::string SpriteGood;
  std::string SpriteBusy;
  std::string SpriteFull;

  // The status picture shown now (its name in the atlas).
  std::string StatusSprite;
  // The server the slot shows.
  BuffServerInfo Data;
  // A press of the button, with the slot's server.
  std::function<void(const BuffServerInfo&)> Click;

  // Shows the server: name, status picture by nStatus, Msg as the description.
  void SetData(const BuffServerInfo& server);

 protected:
  void Awake() override;
};

}  // namespace game
