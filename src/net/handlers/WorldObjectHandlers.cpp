#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of single world objects appearing, moving, changing and leaving.
void RegisterWorldObjectHandlers(CommandRegistry&) {}

}  // namespace game
