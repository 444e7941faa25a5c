#include <utility>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/WorldRecords.pb.h"
#include "ui/screen/PlayZone.h"

namespace game {

// Object batches run as sequences of the routing game screen: the first entry in the frame the
// batch arrives, and they end with the screen.
void RegisterObjectStreamHandlers(CommandRegistry& registry) {
  registry.OnRecord<AddNewObjects>(TCPGameServerCmds::CMD_NEW_OBJECTS, [](PlayZone& zone, AddNewObjects& batch) {
    zone.StartSequence(RB_TCPHandler::ReceiveNewObjects(std::move(batch)));
  });
  registry.OnRecord<RemoveObjects>(TCPGameServerCmds::CMD_REMOVE_OBJECTS, [](PlayZone& zone, RemoveObjects& batch) {
    zone.StartSequence(RB_TCPHandler::ReceiveRemoveObjects(std::move(batch)));
  });
}

}  // namespace game
