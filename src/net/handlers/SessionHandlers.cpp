#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of entering the game and the session clock.
void RegisterSessionHandlers(CommandRegistry&) {}

}  // namespace game
