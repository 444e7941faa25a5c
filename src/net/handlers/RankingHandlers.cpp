#include "net/handlers/CommandRegistry.h"

namespace game {

// The cases of the rankings, the battle boards, the cargo escort and the captcha.
void RegisterRankingHandlers(CommandRegistry&) {}

}  // namespace game
