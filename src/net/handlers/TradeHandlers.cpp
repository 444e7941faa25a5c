#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of trade and the stalls.
void RegisterTradeHandlers(CommandRegistry&) {}

}  // namespace game
