#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the battle sign-up board.
void RegisterEventHandlers(CommandRegistry&) {}

}  // namespace game
