#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of names, titles and ranks.
void RegisterNameAndTitleHandlers(CommandRegistry&) {}

}  // namespace game
