#include "ui/social/SocialTemplates.h"

namespace game {

void RegisterGuildTemplates() {}

}  // namespace game
