#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the role's attributes and appearance.
void RegisterRoleAppearanceHandlers(CommandRegistry&) {}

}  // namespace game
