#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of other players' queries.
void RegisterOtherPlayerHandlers(CommandRegistry&) {}

}  // namespace game
