/*
 * Registers all social window templates by calling each group's register function in turn.
 */
#include "ui/social/SocialTemplates.h"

namespace game {

void RegisterSocialTemplates() {
  RegisterChatTemplates();
  RegisterTeamTemplates();
  RegisterFriendTemplates();
  RegisterGuildTemplates();
  RegisterFamilyTemplates();
}

}  // namespace game
