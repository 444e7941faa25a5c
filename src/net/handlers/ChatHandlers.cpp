#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/screen/PlayZone.h"

namespace game {

namespace {

constexpr int kSystemChannel = 1;

// The content goes on as it came: other clients' link tags live in it.
void OnChat(PlayZone& zone, SpriteChat& chat) {
  chat.set_ticktime(RBGlobal::GetCurrentTimeMilis());
  if (chat.channel() == kSystemChannel) zone.AddSystemNotification(chat.content());
}

}  // namespace

// The cases of chat.
void RegisterChatHandlers(CommandRegistry& registry) {
  registry.OnRecord<SpriteChat>(TCPGameServerCmds::CMD_SPR_CHAT, OnChat);
}

}  // namespace game
