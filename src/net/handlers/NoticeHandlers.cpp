#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of notices, the server's boxes and the event board.
void RegisterNoticeHandlers(CommandRegistry&) {}

}  // namespace game
