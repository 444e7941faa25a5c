/*
 * Fills a server slot from its record and hands that record to Click when the button is pressed.
 */
#include "ui/login/ButtonServerDetails.h"

namespace game {

void ButtonServerDetails::Awake() {
  if (!UIButton_Server) return;
  engine::Handle<ButtonServerDetails> self(this);
  UIButton_Server->onClick.Subscribe([self] {
    ButtonServerDetails* slot = self.get();
    if (!slot || !slot->Click) return;
    auto click = slot->Click;  // the click may refill the slot
    // Click takes a reference, so it gets a copy that a SetData during the call cannot change.
    BuffServerInfo server = slot->Data;
    click(server);
  });
}

void ButtonServerDetails::SetData(const BuffServerInfo& server) {
  Data = server;
  if (UIText_ServerName) UIText_ServerName->SetText(server.strservername());
  if (UIText_Description) UIText_Description->SetText(server.msg());
  switch (server.nstatus()) {
    case 4:
      StatusSprite = SpriteGood;
      break;
    case 3:
      StatusSprite = SpriteBusy;
      break;
    case 2:
      StatusSprite = SpriteFull;
      break;
    // Every status other than 2, 3 and 4 shows as maintenance.
    default:
      StatusSprite = SpriteMaintenance;
      break;
  }
}

}  // namespace game
