#include "ui/social/SocialTemplates.h"

namespace game {

void RegisterTeamTemplates() {}

}  // namespace game
