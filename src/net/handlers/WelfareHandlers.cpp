#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the welfare rewards.
void RegisterWelfareHandlers(CommandRegistry&) {}

}  // namespace game
