#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the family.
void RegisterFamilyHandlers(CommandRegistry&) {}

}  // namespace game
