#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the windows the server opens and closes, its input requests and markers.
void RegisterServerWindowHandlers(CommandRegistry&) {}

}  // namespace game
