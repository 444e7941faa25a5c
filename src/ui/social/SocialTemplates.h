#pragma once

namespace game {

// The window templates of the chat and social windows.
void RegisterSocialTemplates();
void RegisterChatTemplates();
void RegisterTeamTemplates();
void RegisterFriendTemplates();
void RegisterGuildTemplates();
void RegisterFamilyTemplates();

}  // namespace game
