#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/ChatRecords.pb.h"
#include "ui/screen/PlayZone.h"

namespace game {

// The cases of the battle sign-up board.
void RegisterEventHandlers(CommandRegistry& registry) {
  // The board's record rides in a chat line; the game screen opens and fills the board.
  registry.OnRecord<SpriteChat>(TCPGameServerCmds::CMD_RB_GOITK,
                                [](PlayZone& zone, SpriteChat& status) { zone.RefreshActivityTongKim(status); });
}

}  // namespace game
