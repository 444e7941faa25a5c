#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the team.
void RegisterTeamHandlers(CommandRegistry&) {}

}  // namespace game
