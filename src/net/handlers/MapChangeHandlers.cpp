#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of map change and the cross-server switch.
void RegisterMapChangeHandlers(CommandRegistry&) {}

}  // namespace game
