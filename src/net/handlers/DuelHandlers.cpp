#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the duel, the free fight and the revive frame.
void RegisterDuelHandlers(CommandRegistry&) {}

}  // namespace game
