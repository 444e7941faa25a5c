#include "ui/social/SocialTemplates.h"

namespace game {

void RegisterChatTemplates() {}

}  // namespace game
