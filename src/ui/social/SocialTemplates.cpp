#include "ui/social/SocialTemplates.h"

namespace game {

void RegisterSocialTemplates() { RegisterChatTemplates(); }

}  // namespace game
