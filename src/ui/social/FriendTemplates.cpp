#include "ui/social/SocialTemplates.h"

namespace game {

void RegisterFriendTemplates() {}

}  // namespace game
