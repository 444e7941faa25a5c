/*
 * Opens the chat window and routes its events: text lines go to the game connection, recorded
 * clips to the voice manager, clearing to the mini chat box and map links to path finding.
 */
#include "ui/screen/PlayZone.h"

#include <cstdint>
#include <span>
#include <string>

#include "audio/RBVoiceChatManager.h"
#include "data/Enum.h"
#include "engine/Handle.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/social/UIChat.h"

namespace game {

// ---- the chat window

void PlayZone::ShowUIChat() {
  ::game::UIChat* chat = UIChat.Open();
  if (!chat) return;
  engine::Handle<PlayZone> self(this);
  chat->SendChat = [](const SpriteChat& line) {
    if (GameInstance::Game)
      GameInstance::Game->SpriteSendChat(line.fromrolename(), line.torolename(), line.content(), line.channel());
  };
  chat->ClearChat = [self] {
    if (!self) return;
    if (::game::UIChatBoxMini* mini = self->UIChatBoxMini.Get()) mini->ClearChat();
  };
  // The clip is raw bytes carried in a string. The span only views them, so it is valid no longer
  // than the string itself.
  chat->SendVoiceChat = [](const std::string& to, Enum::ChatChannel channel, const std::string& clip) {
    if (RBVoiceChatManager* voice = RBVoiceChatManager::Instance())
      voice->SendVoiceChat(to, channel,
                           std::span(reinterpret_cast<const std::uint8_t*>(clip.data()), clip.size()));
  };
  // The same gate as the mini chat's walk links.
  chat->GoTo = [self](std::int32_t map, std::int32_t x, std::int32_t y) {
    // A link is ignored, not queued, while click movement is refused.
    if (!self || !self->AcceptClickMove()) return;
    RBGlobal::QuestAutoFindPath(map, x, y, nullptr);
  };
}

// ---- end of the chat window

}  // namespace game
